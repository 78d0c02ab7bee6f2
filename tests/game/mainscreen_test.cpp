/*
 * Runs the title screen in a simulator and checks its bubbles, its play, music and share buttons,
 * the hold-to-pass gate in front of sharing, and the exit dialog behind the back key. The base
 * fixture starts the simulator and runs one frame; derived fixtures hand it other options or open
 * the gate first. Most tests take a mark in the event list, send input, let time pass and then
 * look at what was recorded after the mark: sounds, host calls, gate steps or scene changes. Much
 * of the timing is checked from both sides, just before and just after something is due.
 */
#include "menus/MainScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

#include "app/Globals.h"
#include "app/RandomSource.h"
#include "menus/LevelScene.h"
#include "tests/game/GameFixture.h"

using game::cuesSince;
using game::filesOf;
using game::mark;
using game::onScreen;

class MainScreenTest : public ::testing::Test {
protected:
    // The options have to arrive here because the simulator is a member and starts up before a
    // derived fixture's own body runs. The first frame therefore counts as already spent in tests
    // that count frames.
    explicit MainScreenTest(SimulatorOptions options = {}) : sim(options) { sim.frames(1); }

    MainScreen* screen() const { return sim.layerAs<MainScreen>(); }
    zv::Node* node(const std::string& name) const {
        zv::Node* n = sim.find(name);
        EXPECT_NE(n, nullptr) << name;
        return n;
    }
    zv::Vec2 at(const std::string& name) const { return onScreen(node(name)); }
    // A mark serves as an index into the event list, so the scan starts with the first event
    // recorded after it was taken; 0 covers the whole run.
    std::vector<std::string> hostCalls(game::Mark since) const {
        std::vector<std::string> out;
        for (size_t i = since; i < sim.events().size(); ++i)
            if (sim.events()[i].event.type == "host") out.push_back(sim.events()[i].event.text("method"));
        return out;
    }
    // Holds a bubble still at a layer position.
    zv::Node* parkBubble(int index, zv::Vec2 layerPoint) {
        zv::Node* bubble = node("bubble" + std::to_string(index));
        // Without this the bubble's running movement would carry it away from the given place on
        // the next frame.
        bubble->stopAllActions();
        bubble->setPosition(layerPoint);
        return bubble;
    }
    std::string lastSceneClass() const { return sim.eventsOfType("scene").back().event.text("class"); }

    Simulator sim;
};

TEST_F(MainScreenTest, ABubbleOverAButtonTakesTheTap) {
    // The button's position can be used unchanged because parkBubble expects layer coordinates,
    // whereas taps need the window point from at().
    parkBubble(5, node("playButton")->getPosition());
    const game::Mark before = mark(sim);
    sim.tap(at("playButton"));
    // The bubble's pop is the sole sound, so the tap did not reach the button underneath as well.
    EXPECT_EQ(filesOf(cuesSince(sim, before)), (std::vector<std::string>{"bullet.mp3"}));
    EXPECT_TRUE(screen()->isTouchOn()) << "the play button did nothing";
}

TEST_F(MainScreenTest, APoppedBubblePopsAgainOnlyOnceBackToFullOpacity) {
    zv::Node* bubble = parkBubble(1, screen()->bubbleStart(1));
    const zv::Vec2 place = at("bubble1");
    game::Mark before = mark(sim);
    sim.tap(place);
    // A pop takes the opacity just below full at once, and while it is below 255 further taps on
    // the bubble do nothing.
    EXPECT_EQ(bubble->getOpacity(), 254);
    sim.advance(0.2);
    sim.tap(place);
    sim.advance(1.1);  // 1.35 s after the pop
    sim.tap(place);
    // The mark is never renewed, so the list covers three taps: the first popped the bubble, the
    // other two came too early. The fourth, at full opacity, adds the second entry below.
    EXPECT_EQ(filesOf(cuesSince(sim, before)), (std::vector<std::string>{"bullet.mp3"}));
    sim.advance(0.1);
    EXPECT_EQ(bubble->getOpacity(), 255);
    sim.tap(place);
    EXPECT_EQ(filesOf(cuesSince(sim, before)), (std::vector<std::string>{"bullet.mp3", "bullet.mp3"}));
}

class SeededMainScreenTest : public MainScreenTest {
protected:
    // Static, because it is called for the base class's argument, before this object's own part
    // exists.
    static SimulatorOptions seeded() {
        SimulatorOptions options;
        options.seed = 2026;
        return options;
    }
    SeededMainScreenTest() : MainScreenTest(seeded()) {}
};

// With the same seed the drift paths can be drawn again in the same order:
// d1, first target, d2, second target for bubbles 2 to 19.
TEST_F(SeededMainScreenTest, DriftTargetsAreStartPositionsTwoToNineteen) {
    struct Path {
        int d1, first, d2, second;
    };
    // The fixture has already built the screen, so its bubbles have drawn their paths. Seeding
    // again restarts the same sequence for the test without disturbing them.
    seedRandomSource(2026);
    std::vector<Path> paths;
    for (int i = 2; i < MainScreen::kBubbleCount; ++i) {
        Path p{};
        // The four draws must keep this order, since each one takes the next number of the shared
        // sequence; swapping two would shift every later path.
        p.d1 = MainScreen::randrange(15, 25);
        p.first = MainScreen::randrange(2, 19);
        p.d2 = MainScreen::randrange(15, 25);
        p.second = MainScreen::randrange(2, 19);
        paths.push_back(p);
    }
    std::map<int, std::vector<std::pair<int, int>>> checks;  // frame -> (bubble, start index)
    for (int i = 2; i < MainScreen::kBubbleCount; ++i) {
        const Path& p = paths[static_cast<size_t>(i - 2)];
        EXPECT_GE(p.first, 2);
        EXPECT_LE(p.second, 19);
        checks[p.d1 * 60].push_back({i, p.first});
        checks[(p.d1 + p.d2) * 60].push_back({i, p.second});
        // After the second target the bubble heads back to the first, taking d1 again. With d1 =
        // 15 and d2 = 20 the arrivals are at 15, 35 and 50 s, which is frames 900, 2100 and 3000.
        checks[(2 * p.d1 + p.d2) * 60].push_back({i, p.first});
    }
    int frame = 2;  // the fixture ran frame 1, the drift's first step
    // The map hands out the frames in ascending order, so the clock only has to move forward, and
    // bubbles due on the same frame share one entry.
    for (const auto& [due, expected] : checks) {
        // The variable frame holds the next frame to run. For a first arrival at 900 this runs 899
        // frames on top of the fixture's one; for 2100 after that it runs 2100 - 901 + 1 = 1200.
        sim.frames(due - frame + 1);
        frame = due + 1;
        for (auto [bubble, start] : expected) {
            const zv::Vec2 got = node("bubble" + std::to_string(bubble))->getPosition();
            EXPECT_NEAR(got.x, screen()->bubbleStart(start).x, 1e-3) << bubble;
            EXPECT_NEAR(got.y, screen()->bubbleStart(start).y, 1e-3) << bubble;
        }
    }
}

TEST_F(MainScreenTest, TheFirstTwoBubblesRiseAndRestartEveryFiveSeconds) {
    // The fixture ran the first frame: 150 more make 2.5 s, 300 make 5 s.
    sim.frames(149);
    EXPECT_NEAR(node("bubble1")->getPositionY(), screen()->bubbleStart(1).y + 135, 1e-3);
    EXPECT_NEAR(node("bubble0")->getPositionX(), screen()->bubbleStart(0).x + 50, 1e-3);
    sim.frames(150);
    EXPECT_EQ(node("bubble0")->getPosition(), screen()->bubbleStart(0));
    EXPECT_EQ(node("bubble0")->getOpacity(), 255);
}

TEST_F(MainScreenTest, TheFirstPlayShowsTheNoticeForThreeSecondsAndLaterOnesLeaveAfterAQuarterSecond) {
    ASSERT_FALSE(warningPopup);
    sim.tap(at("playButton"));
    EXPECT_TRUE(warningPopup);
    EXPECT_FALSE(screen()->isTouchOn());
    EXPECT_FLOAT_EQ(node("noticePanel")->getScaleX(), 1.3f);
    EXPECT_FLOAT_EQ(node("noticeLabel")->getScaleX(), scaleX);
    EXPECT_EQ(node("noticeLabel")->describeText(), "Kids don't perform any expirement without adult administration.");
    sim.advance(2.95);
    EXPECT_EQ(lastSceneClass(), "MainScreen");
    sim.advance(0.05);
    EXPECT_EQ(lastSceneClass(), "LevelScene");

    // Lets the change to the level picker finish before the back key is pressed there.
    sim.advance(1.1);
    sim.backKey();
    sim.frames(1);
    ASSERT_NE(screen(), nullptr);
    // The global warningPopup outlives the screen, so the rebuilt title screen skips the notice
    // and its three-second wait.
    EXPECT_EQ(sim.find("noticePanel"), nullptr) << "shown once per run";
    sim.tap(at("playButton"));
    sim.advance(0.25);
    EXPECT_EQ(lastSceneClass(), "MainScreen");
    sim.advance(0.05);
    EXPECT_EQ(lastSceneClass(), "LevelScene");
}

TEST_F(MainScreenTest, SoundSwitchedOffSurvivesTheTripToLevelSelectAndBack) {
    game::Mark before = mark(sim);
    sim.tap(at("musicButton"));
    EXPECT_FALSE(isMusicRunning);
    EXPECT_EQ(node("musicButton")->describeTexture(), "music_off_button.png");
    EXPECT_TRUE(cuesSince(sim, before).empty()) << "switching off plays no click";
    sim.tap(at("playButton"));
    // Long enough for the three-second notice of a first play and the scene change after it.
    sim.advance(4.2);
    // A new mark, so that just the events of the return trip are searched for a music start.
    before = mark(sim);
    sim.backKey();
    sim.frames(1);
    EXPECT_EQ(node("musicButton")->describeTexture(), "music_off_button.png");
    for (size_t i = before; i < sim.events().size(); ++i)
        EXPECT_NE(sim.events()[i].event.text("op"), "play") << "no music starts";

    sim.tap(at("musicButton"));
    EXPECT_TRUE(isMusicRunning);
    EXPECT_EQ(node("musicButton")->describeTexture(), "music_on_button.png");
}

TEST_F(MainScreenTest, LaterVisitsPlayTheTitleMusicAndTheShareButtonOpensTheGrownUpsGate) {
    // Replacing the title screen with a new one stands for coming back to it within the same run.
    zv::Director::getInstance().replaceScene(MainScreen::createScene());
    sim.frames(1);
    const auto music = sim.eventsOfType("music");
    EXPECT_TRUE(std::any_of(music.begin(), music.end(), [](const RecordedEvent& e) {
        return e.event.text("op") == "play" && e.event.text("file") == "bg_sound.mp3";
    }));
    const game::Mark before = mark(sim);
    sim.tap(at("shareButton"));
    EXPECT_TRUE(hostCalls(before).empty()) << "not before a grown-up has opened the gate";
    EXPECT_TRUE(cuesSince(sim, before).empty());
    EXPECT_NE(screen()->getChildByTag(MainScreen::kShareGateTag), nullptr);
    sim.tap(at("shareButton"));
    int gates = 0;
    // The comparison counts as 1 or 0, so the sum is the number of gates among the screen's
    // children.
    for (zv::Node* child : screen()->getChildren()) gates += child->getTag() == MainScreen::kShareGateTag;
    EXPECT_EQ(gates, 1) << "the gate takes the second tap; one gate";
}

// --- the grown-ups' gate on share ---

class ShareGateTest : public MainScreenTest {
protected:
    ShareGateTest() {
        sim.tap(at("shareButton"));
        sim.frames(1);
        // Taken after the gate is up, so its "open" step is left out of whatever a test reads from
        // this mark on.
        gateOpened = mark(sim);
    }
    std::vector<std::string> gateOps(game::Mark since) const {
        std::vector<std::string> out;
        for (size_t i = since; i < sim.events().size(); ++i)
            if (sim.events()[i].event.type == "gate") out.push_back(sim.events()[i].event.text("op"));
        return out;
    }
    // The gate closes in a moment after it is passed or cancelled.
    bool gateShown() {
        sim.advance(0.3);
        return screen()->getChildByTag(MainScreen::kShareGateTag) != nullptr;
    }
    game::Mark gateOpened = 0;
};

TEST_F(ShareGateTest, HoldingTheButtonThreeSecondsSharesAndClosesTheGate) {
    EXPECT_EQ(gateOps(0), (std::vector<std::string>{"open"}));
    zv::Node* fill = node("shareGateFill");
    sim.down(at("shareGateHold"));
    sim.advance(1.5);
    // Half of the three seconds gives half the width; the tolerance allows for the frame the hold
    // begins on.
    EXPECT_NEAR(fill->getScaleX(), 0.5f, 0.01f) << "the groove fills as the hold goes on";
    EXPECT_TRUE(hostCalls(gateOpened).empty());
    sim.advance(1.5);
    // Sharing happens when the three seconds are up, with the finger still down, not when it is
    // lifted.
    EXPECT_EQ(hostCalls(gateOpened), (std::vector<std::string>{"ShareControl"}));
    EXPECT_EQ(gateOps(gateOpened), (std::vector<std::string>{"passed"}));
    sim.up(at("shareGateHold"));
    EXPECT_FALSE(gateShown());
    EXPECT_TRUE(screen()->isTouchOn());
}

TEST_F(ShareGateTest, LettingGoEarlySharesNothingAndAFreshHoldNeedsThreeSecondsWhole) {
    zv::Node* fill = node("shareGateFill");
    sim.down(at("shareGateHold"));
    sim.advance(2.9);
    sim.up(at("shareGateHold"));
    sim.advance(0.3);
    EXPECT_EQ(fill->getScaleX(), 0) << "the groove empties";
    sim.down(at("shareGateHold"));
    sim.advance(2.9);
    // The two holds add up to 5.8 s, so the time of the broken one was not carried over.
    EXPECT_TRUE(hostCalls(gateOpened).empty());
    // A finger that slides off the button lets go too.
    sim.move(at("shareGateHold") + zv::Vec2{0, 150});
    // The finger is still down and 3.9 s have passed since it touched, yet the slide off the
    // button ended the hold.
    sim.advance(1);
    sim.up(at("shareGateHold") + zv::Vec2{0, 150});
    EXPECT_TRUE(hostCalls(gateOpened).empty());
    // Letting go is neither a pass nor a cancel: no step is recorded and the gate stays for
    // another try.
    EXPECT_TRUE(gateOps(gateOpened).empty());
    EXPECT_TRUE(gateShown());
}

TEST_F(ShareGateTest, TheCrossATapBesideTheCardOrTheBackKeyGoBackToTheTitleScreen) {
    struct Case {
        const char* name;
        std::function<void()> cancel;
    };
    const Case cases[] = {
        {"the cross", [this] { sim.tap(at("shareGateClose")); }},
        {"beside the card",
         [this] {
             sim.tap({40, 40});
         }},
        {"the back key", [this] { sim.backKey(); }},
    };
    for (const Case& c : cases) {
        // The fixture opened the gate for the first case; later ones must open it again, before
        // the mark, so that "cancelled" is the one step recorded after it.
        if (!screen()->getChildByTag(MainScreen::kShareGateTag)) sim.tap(at("shareButton"));
        const game::Mark before = mark(sim);
        c.cancel();
        EXPECT_EQ(gateOps(before), (std::vector<std::string>{"cancelled"})) << c.name;
        EXPECT_FALSE(gateShown()) << c.name;
        EXPECT_TRUE(hostCalls(before).empty()) << c.name;
        // The back key is used up by the gate. Without a gate on screen the same key opens the
        // exit dialog.
        EXPECT_EQ(screen()->getChildByTag(MainScreen::kExitTag), nullptr) << c.name << ": no exit dialog";
    }
    // Back on the title screen, the buttons answer again.
    sim.tap(at("musicButton"));
    EXPECT_FALSE(isMusicRunning);
}

TEST_F(ShareGateTest, WhileItShowsTheTitleScreenUnderItHearsNothing) {
    sim.tap(at("musicButton"));
    EXPECT_TRUE(isMusicRunning);
    sim.tap(at("playButton"));
    EXPECT_TRUE(screen()->isTouchOn()) << "play did not start";
}

// --- the exit confirmation, opened with the back key ---

TEST_F(MainScreenTest, BackKeyTwiceOpensOneExitDialog) {
    sim.backKey();
    // No frame is run between the two presses, so the second comes while the dialog has barely
    // been added.
    sim.backKey();
    int dialogs = 0;
    for (zv::Node* child : screen()->getChildren()) dialogs += child->getTag() == MainScreen::kExitTag;
    EXPECT_EQ(dialogs, 1);
}

TEST_F(MainScreenTest, ATapDuringTheSlideInReachesTheTitleScreen) {
    sim.backKey();
    // The dialog is still on its way in and does not hold back taps yet; the next test shows that
    // it does after 0.4 s.
    sim.advance(0.1);
    sim.tap(at("playButton"));
    EXPECT_FALSE(screen()->isTouchOn()) << "the play button took it";
}

TEST_F(MainScreenTest, TheShownDialogSwallowsTapsOutsideItsButtons) {
    sim.backKey();
    sim.advance(0.4);
    const game::Mark before = mark(sim);
    // The title above the dialog and the music button beside its buttons.
    sim.tap(at("title"));
    sim.tap(at("musicButton"));
    EXPECT_TRUE(screen()->isTouchOn());
    EXPECT_NE(sim.find("exitDialog"), nullptr);
    EXPECT_TRUE(isMusicRunning);
    EXPECT_TRUE(hostCalls(before).empty());
}

TEST_F(MainScreenTest, YesCallsTheHostTwoSecondsAfterEachTapAndNoCancelsAPendingYes) {
    sim.backKey();
    sim.advance(0.4);
    game::Mark before = mark(sim);
    sim.tap(game::centreOf(node("yesButton")));
    sim.advance(1);
    // Each tap has its own two-second wait: those made at 0 and 1 s reach the host at 2 and 3 s.
    // The checks at about 1.95, 2.05 and 3.05 s expect no call, one and two.
    sim.tap(game::centreOf(node("yesButton")));
    sim.advance(0.95);
    EXPECT_TRUE(hostCalls(before).empty());
    sim.advance(0.1);
    EXPECT_EQ(hostCalls(before), (std::vector<std::string>{"getInstance"}));
    sim.advance(1);
    EXPECT_EQ(hostCalls(before), (std::vector<std::string>{"getInstance", "getInstance"}));

    before = mark(sim);
    sim.tap(game::centreOf(node("yesButton")));
    sim.advance(1);
    sim.tap(game::centreOf(node("noButton")));
    // Well past the moment the pending yes was due, so an empty list means it was dropped and not
    // just late.
    sim.advance(3);
    EXPECT_TRUE(hostCalls(before).empty()) << "the app stays open";
    EXPECT_EQ(screen()->getChildByTag(MainScreen::kExitTag), nullptr);
}

TEST_F(MainScreenTest, BackKeyClosesTheDialogInPlaceAfterAThirdOfASecond) {
    sim.backKey();
    sim.advance(0.5);
    sim.backKey();
    // Closing takes a third of a second: the dialog is still there, in the middle, after 0.25 s
    // and gone after 0.35 s.
    sim.advance(0.25);
    zv::Node* dialog = sim.find("exitDialog");
    ASSERT_NE(dialog, nullptr);
    EXPECT_NEAR(onScreen(dialog).x, 512, 1e-3) << "not slid out";
    sim.advance(0.1);
    EXPECT_EQ(sim.find("exitDialog"), nullptr);
}

TEST_F(MainScreenTest, BackKeyDuringTheSlideInLetsTheDialogArriveThenCloses) {
    sim.backKey();
    sim.advance(0.1);
    sim.backKey();
    // Starts far below any position the dialog takes, so the first frame replaces it.
    float furthest = -10000;
    // 17 frames are about 0.28 s, within the third of a second before the close takes effect, so
    // the dialog must exist in each of them. The 0.05 s after the loop brings the total to 0.33 s.
    for (int frame = 0; frame < 17; ++frame) {
        sim.frames(1);
        ASSERT_NE(sim.find("exitDialog"), nullptr) << frame;
        furthest = std::max(furthest, onScreen(sim.find("exitDialog")).x);
    }
    EXPECT_LE(furthest, 512.001f) << "it never passes the middle";
    sim.advance(0.05);
    EXPECT_EQ(sim.find("exitDialog"), nullptr);
    EXPECT_EQ(screen()->getChildByTag(MainScreen::kExitTag), nullptr);
}

// --mute starts the game with the sound switch off: the button, the volumes
// and the log say so, and the button turns sound on as ever.
class MutedLaunchTest : public MainScreenTest {
protected:
    MutedLaunchTest() : MainScreenTest(muted()) {}
    static SimulatorOptions muted() {
        SimulatorOptions options;
        options.mute = true;
        return options;
    }
    // Walks back from the newest event, so it finds the volume in force now. Music events also
    // record other steps, such as "play", which is why those must have the op "volume" to count.
    double last(const std::string& type) const {
        for (auto e = sim.events().rbegin(); e != sim.events().rend(); ++e)
            if (e->event.type == type && (type != "music" || e->event.text("op") == "volume"))
                return e->event.number("value");
        ADD_FAILURE() << "no " << type << " volume";
        // Differs from the volumes the test expects, 0, 0.7 and 1, so its comparison fails as
        // well.
        return -1;
    }
};

TEST_F(MutedLaunchTest, StartsWithTheSoundSwitchOffAndSaysSo) {
    EXPECT_FALSE(isMusicRunning);
    EXPECT_EQ(node("musicButton")->describeTexture(), "music_off_button.png");
    EXPECT_EQ(last("music"), 0);
    EXPECT_EQ(last("effects_volume"), 0);
    sim.tap(at("musicButton"));
    EXPECT_TRUE(isMusicRunning);
    // Switching on brings each volume back to its own level, 0.7 for music and 1 for effects.
    EXPECT_NEAR(last("music"), 0.7, 1e-6);
    EXPECT_EQ(last("effects_volume"), 1);
}
