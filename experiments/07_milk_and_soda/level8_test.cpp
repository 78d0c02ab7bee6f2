// Experiment 7, milk and soda, played through its named nodes.
#include "experiments/07_milk_and_soda/Level8.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "app/Globals.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "framework/Catalogue.h"
#include "framework/SettingPnl.h"
#include "menus/LevelScene.h"
#include "tests/game/ExperimentFixture.h"

using game::cuesSince;
using game::directorPaused;
using game::filesOf;

namespace {

// All these points are design coordinates. A touch goes through layerPoint and an expected
// position through design, so a bare constant handed to either side would be in the wrong units.
constexpr zv::Vec2 kBottle{512, 480};
constexpr zv::Vec2 kCap{512, 616.57f};
constexpr zv::Vec2 kCapOnShelf{512, 180};
constexpr zv::Vec2 kCartonBeside{750, 500};
// The carton pours from here and afterwards leaves straight upwards, so the playthrough expects it
// at y 680 + 600 = 1280.
constexpr zv::Vec2 kPourPlace{630, 680};
constexpr zv::Vec2 kColaHome{700, 250};
constexpr zv::Vec2 kMilkHome{350, 220};
// Nothing of the scene stands here.
constexpr zv::Vec2 kEmptySpot{150, 650};

// How far the play has got before a test's own touches.
enum class Reached { Nothing, BottleStanding, CapOff, MilkPoured };

// The template arguments name the scene and its experiment number. The helpers below add reading
// the caption and playing up to a chosen point.
class Level8Test : public ExperimentTest<Level8, 7> {
protected:
    // node gives a base type without the text, hence the cast. Its result is used unchecked, so
    // timeLabel has to exist and be a Label before this is called.
    std::string caption() const { return dynamic_cast<zv::Label*>(node("timeLabel"))->getString(); }

    // Each step waits until the next one can be done: the pause is over and
    // the hint marker has come to the next thing to touch.
    void playTo(Reached reached) {
        // The stages build on one another: reaching CapOff plays the bottle and the carton first,
        // then returns before the pour. A new stage has to go into the enum and here in the same
        // order.
        startPlay();
        // The last slide-in, the carton's, ends 3 s after play starts, so both shelf items now
        // rest at their homes.
        sim.advance(3);
        if (reached == Reached::Nothing) return;
        sim.drag(at("colaBottlePanel"), layerPoint(kBottle));
        sim.advance(1);
        if (reached == Reached::BottleStanding) return;
        sim.drag(at("milkPacketPanel"), layerPoint(kCartonBeside));
        // The cap is taken off by a tap where the hint marker stands, so the wait has to outlast
        // the marker's arrival as well as the touch pause.
        sim.advance(1.2);
        sim.tap(layerPoint(kCap));
        sim.advance(0.5);
        if (reached == Reached::CapOff) return;
        sim.drag(at("milkPacket"), layerPoint(kPourPlace));
        // Touch returns 4 s after the pour begins, but the marker reaches the cap on the shelf at
        // 5 s. Stopping sooner would leave a test in the state that the early cap pick examines on
        // purpose.
        sim.advance(5);
    }
};

TEST_F(Level8Test, PlaysFromTheBottleThroughFourStagesToTheExplanation) {
    ASSERT_NE(level(), nullptr);
    EXPECT_EQ(whichLevel, 7);
    EXPECT_EQ(node("detailScreen")->describeTexture(), "detail_screen_7.png");
    startPlay();
    EXPECT_EQ(filesOf(cuesSince(sim, 0)),
              (std::vector<std::string>{"Button Tap.wav", "Button Tap.wav", "Button Tap.wav"}));
    sim.advance(3);
    EXPECT_EQ(node("colaBottlePanel")->getPosition(), design(kColaHome));
    EXPECT_EQ(node("milkPacketPanel")->getPosition(), design(kMilkHome));

    // Marked after the opening clicks and the slide-ins, so that index 0 of the cue list checked
    // at the end is the pick of the bottle.
    const game::Mark start = game::mark(sim);
    sim.drag(at("colaBottlePanel"), layerPoint(kBottle));
    EXPECT_EQ(level()->getStepIndex(), 1);
    for (const char* layer : {"bottleBack", "colaLiquid", "bottleTop", "bottleCap"})
        EXPECT_FALSE(hidden(layer)) << layer;
    EXPECT_TRUE(hidden("milkLayer"));
    EXPECT_TRUE(hidden("colaBottlePanel"));
    sim.advance(1);

    sim.drag(at("milkPacketPanel"), layerPoint(kCartonBeside));
    EXPECT_EQ(level()->getStepIndex(), 2);
    EXPECT_EQ(node("milkPacket")->getPosition(), design(kCartonBeside));
    EXPECT_TRUE(hidden("milkPacketPanel"));
    sim.advance(1.2);
    EXPECT_EQ(node("hintMarker")->getPosition(), design(kCap)) << "the hint marker shows the cap";

    sim.tap(layerPoint(kCap));
    EXPECT_EQ(level()->getStepIndex(), 3);
    EXPECT_EQ(node("bottleCap")->getPosition(), design(kCapOnShelf));
    sim.advance(0.5);

    // No lift is sent: the step index has to reach 4 on the move alone, because a drop completes
    // as soon as the item gets to its target.
    sim.down(at("milkPacket"));
    sim.move(layerPoint(kPourPlace));
    EXPECT_EQ(level()->getStepIndex(), 4);
    EXPECT_EQ(node("milkPacket")->getLocalZOrder(), 1);
    // Waits add up from the drop: 4.4 s for the spread milk, 5.65 s for the upright carton and
    // 6.85 s for the carton gone. Changing one shifts the checks after it.
    sim.advance(4.4);
    EXPECT_FLOAT_EQ(node("milkLayer")->getScaleX(), scaleX) << "the milk has spread";
    sim.advance(1.25);
    EXPECT_EQ(node("milkPacket")->describeTexture(), "milk_packet_use_1.png") << "upright again";
    EXPECT_EQ(node("milkPacket")->getPosition(), design(kPourPlace));
    sim.advance(1.2);
    EXPECT_EQ(node("milkPacket")->getPosition(), design(kPourPlace.x, kPourPlace.y + 600)) << "flown off";
    EXPECT_EQ(node("hintMarker")->getPosition(), design(kCapOnShelf));

    sim.down(at("bottleCap"));
    sim.move(layerPoint(kCap));
    EXPECT_EQ(level()->getStepIndex(), 5);
    EXPECT_EQ(node("bottleCap")->getLocalZOrder(), 4);
    // Closing swaps five separate layers for one image. Were one of them left showing, it would
    // stay upright behind the bottle when that leans over in the shake.
    EXPECT_FALSE(hidden("mixedBottle"));
    for (const char* layer : {"bottleBack", "colaLiquid", "milkLayer", "bottleTop", "bottleCap"})
        EXPECT_TRUE(hidden(layer)) << layer;
    // Counted from the closing, the checks fall at 2.1 s, 6.6 s, 7.3 s and 8.1 s: clock shown,
    // clock on its fifth image, clock gone, marker back on the bottle.
    sim.advance(2.1);
    EXPECT_FLOAT_EQ(node("clock")->getScaleX(), scaleX) << "the clock shows at 2 s";
    sim.advance(4.5);
    EXPECT_EQ(node("clock")->describeTexture(), "clock_5.png");
    sim.advance(0.7);
    EXPECT_FLOAT_EQ(node("clock")->getScaleX(), 0) << "and is gone at 7.3 s";
    sim.advance(0.8);
    EXPECT_EQ(node("hintMarker")->getPosition(), design(kBottle));

    // Four taps on the bottle: each shakes it, and 4 s later shows the next
    // stage with its caption for a little over 3 s.
    struct StageSeen {
        // The step index expected straight after the tap, before the stage's image has appeared.
        int step;
        const char* caption;
        const char* image;
    };
    const StageSeen stages[] = {{6, "After 10 Minutes !", "coke_bottle_3.png"},
                                {7, "After 20 Minutes !", "coke_bottle_5.png"},
                                {8, "After 30 Minutes !", "coke_bottle_7.png"},
                                {9, "After 45 Minutes !", "coke_bottle_8.png"}};
    // Each round begins with the marker on the bottle, put there by the closing or by the end of
    // the round before. Without that wait the next tap would not count.
    for (const StageSeen& stage : stages) {
        sim.tap(layerPoint(kBottle));
        EXPECT_EQ(level()->getStepIndex(), stage.step);
        // The tap puts the plain mixed image back at once, so the previous stage's image is gone
        // while the bottle shakes.
        EXPECT_EQ(node("mixedBottle")->describeTexture(), "coke_bottle_mix.png");
        sim.advance(1.5);
        EXPECT_NEAR(node("mixedBottle")->getRotation(), 30, 1.5) << "leaning over in the shake";
        // Brings the time since the tap to 4.15 s, just past the change of stage at 4 s. The
        // caption is then fully opaque, and has faded out by 7.35 s.
        sim.advance(2.65);
        EXPECT_EQ(caption(), stage.caption);
        EXPECT_EQ(node("mixedBottle")->describeTexture(), stage.image);
        EXPECT_FLOAT_EQ(node("mixedBottle")->getRotation(), 0) << "upright after the shake";
        EXPECT_EQ(node("timeLabel")->getOpacity(), 255);
        sim.advance(3.2);
        EXPECT_EQ(node("timeLabel")->getOpacity(), 0);
        // The fourth tap ends the experiment, so no marker is due after it and the extra 1.8 s
        // would only eat into the wait for the explanation.
        if (stage.step < 9) {
            sim.advance(1.8);
            EXPECT_EQ(node("hintMarker")->getPosition(), design(kBottle)) << "back on the bottle at 9 s";
        }
    }
    EXPECT_TRUE(level()->getSettingPanel()->isOpen()) << "the column folds out for the finale";
    // The fourth tap is now 7.35 + 4.9 = 12.25 s old. Completion came 4 s after it and the
    // explanation 8 s later, at 12 s, so the popup has just paused the director.
    sim.advance(4.9);
    ASSERT_TRUE(directorPaused()) << "the explanation popup";

    const std::vector<game::Cue> cues = cuesSince(sim, start);
    std::vector<std::string> expected = {"Button Tap.wav", "Correct_tap.wav", "Button Tap.wav", "Correct_tap.wav",
                                         "Button Tap.wav",  // the cap comes off, and its lift is silent
                                         "Button Tap.wav", "Correct_tap.wav", "milkSFX.mp3",    "Button Tap.wav",
                                         "Correct_tap.wav"};
    for (int i = 0; i < 3; ++i) expected.insert(expected.end(), {"Button Tap.wav", "powder pour 2.mp3"});
    // The last tap breaks the pattern of the other three: the click of the settings column folding
    // out at completion comes between the tap and the stage's sound, which moves that sound to
    // index 18.
    expected.insert(expected.end(), {"Button Tap.wav", "Button Tap.wav", "powder pour 2.mp3", "Button Tap.wav"});
    ASSERT_EQ(filesOf(cues), expected);
    EXPECT_NEAR(cues[7].t - cues[6].t, 1.5, 1e-6) << "the pour is heard 1.5 s after the drop";
    // Indices 10, 12 and 14 are the first three taps, each followed by its stage's sound. The
    // fourth tap, at 16, is checked separately because of the extra click at 17.
    for (size_t tap = 10; tap < 16; tap += 2)
        EXPECT_NEAR(cues[tap + 1].t - cues[tap].t, 5, 1e-6) << "each stage settles 1 s after it shows";
    EXPECT_NEAR(cues[17].t - cues[16].t, 4, 1e-6) << "completion with the last stage";
    EXPECT_NEAR(cues[18].t - cues[16].t, 5, 1e-6);
    EXPECT_NEAR(cues[19].t - cues[17].t, 8, 1e-6) << "the explanation 8 s after completion";
    auto* explanation = dynamic_cast<zv::Label*>(node("explanationLabel"));
    ASSERT_NE(explanation, nullptr);
    EXPECT_EQ(explanation->getString(), experimentEntry(7)->explanationText);

    // The hint marker does not come back after the fourth tap: touches do nothing.
    sim.tap({512, 384});
    sim.advance(6);
    EXPECT_EQ(node("hintMarker")->getPositionX(), frame::kParkingPoint.x);
    // The mark leaves out the sounds up to here, so an empty list proves that neither the tap on
    // the bottle nor the drag of the cap was answered.
    const game::Mark afterEnd = game::mark(sim);
    sim.tap(layerPoint(kBottle));
    sim.drag(layerPoint(kCapOnShelf), layerPoint(kCap));
    EXPECT_TRUE(cuesSince(sim, afterEnd).empty());
    EXPECT_EQ(level()->getStepIndex(), 9);
}

TEST_F(Level8Test, RestartsFreshDuringThePourAndTheBackKeyLeavesAtOnce) {
    playTo(Reached::CapOff);
    // Starts the pour, whose sound is due 1.5 s after the drop. The restart comes about 1 s in,
    // while that sound and the carton's later moves are still pending.
    sim.drag(at("milkPacket"), layerPoint(kPourPlace));
    SettingPnl* panel = level()->getSettingPanel();
    panel->openClose(panel);
    sim.advance(1);
    expectRestartsFresh();
    startPlay();
    // The carton slides from 2 s to 3 s, so the back key arrives with a slide still running.
    sim.advance(2.5);
    const game::Mark t = game::mark(sim);
    sim.backKey();
    // A single frame has to be enough for the change to the level menu, and the leaving makes no
    // sound.
    sim.frames(1);
    EXPECT_NE(sim.layerAs<LevelScene>(), nullptr);
    EXPECT_TRUE(cuesSince(sim, t).empty());
}

TEST_F(Level8Test, TakingTheCapOffIsNotAnsweredByTheWrongDropSound) {
    playTo(Reached::BottleStanding);
    sim.drag(at("milkPacketPanel"), layerPoint(kCartonBeside));
    sim.advance(1.2);
    const game::Mark t = game::mark(sim);
    // The tap is split so that the finger is still down for 3 frames after the cap has come off.
    // The lift then falls in the next step, where the carton waits to be poured, and must not
    // count as its wrong drop.
    sim.down(layerPoint(kCap));
    sim.frames(3);
    sim.up(layerPoint(kCap));
    EXPECT_EQ(filesOf(cuesSince(sim, t)), (std::vector<std::string>{"Button Tap.wav"}));
    EXPECT_EQ(level()->getStepIndex(), 3);
    EXPECT_EQ(node("milkPacket")->getPosition(), design(kCartonBeside));
    EXPECT_GT(node("milkPacket")->getNumberOfRunningActions(), 0) << "the carton pulses: pour it next";
    sim.advance(0.5);
    // Shows that the carton can still be picked and poured after that lift.
    sim.drag(at("milkPacket"), layerPoint(kPourPlace));
    EXPECT_EQ(level()->getStepIndex(), 4);
}

TEST_F(Level8Test, ACapPickedBeforeTheHintMarkerReachesItKeepsItsTargetOnTheBottle) {
    playTo(Reached::CapOff);
    sim.drag(at("milkPacket"), layerPoint(kPourPlace));
    sim.advance(4.5);  // touch is back at 4 s, the marker would reach the cap at 5 s
    ASSERT_TRUE(level()->isTouchOn());
    // Picking the cap at 4.5 s moves the marker to the bottle at once, half a second before its
    // delayed move to the shelf is due.
    sim.down(at("bottleCap"));
    EXPECT_EQ(node("hintMarker")->getPosition(), design(kCap));
    // Passes the 5 s at which the delayed move would have taken the marker to the shelf. The pick
    // has to cancel it, or the cap's target would move away from the bottle.
    sim.advance(1);
    EXPECT_EQ(node("hintMarker")->getPosition(), design(kCap));
    // Held just over its place on the shelf, the cap is not yet on the bottle.
    sim.move(layerPoint({kCapOnShelf.x, kCapOnShelf.y + 8}));
    // A move of 8 units over the shelf is far from the target on the bottle, so the step stays at
    // 4 until the cap is carried there.
    EXPECT_EQ(level()->getStepIndex(), 4);
    sim.move(layerPoint(kCap));
    EXPECT_EQ(level()->getStepIndex(), 5);
}

// A lift that did not complete the step's drop, at each step that has one.
struct WrongDropCase {
    const char* name;
    Reached reached;
    const char* touched;  // the item picked and let go, or null for an empty spot
    const char* returns;  // what goes back, and where
    zv::Vec2 home;
    // The step index once the item is back, equal to the one before the pick. It is -1 for the
    // bottle, since nothing has been placed yet.
    int stepAfter;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name in failures
// instead of the struct's raw bytes.
void PrintTo(const WrongDropCase& c, std::ostream* out) { *out << c.name; }

class Level8WrongDrop : public Level8Test, public ::testing::WithParamInterface<WrongDropCase> {};

TEST_P(Level8WrongDrop, PlaysTheWrongSoundAndPutsTheItemBackPulsing) {
    const WrongDropCase& c = GetParam();
    playTo(c.reached);
    const game::Mark t = game::mark(sim);
    // A tap goes down and up on one spot, so a picked item is let go without coming near its
    // target.
    sim.tap(c.touched ? at(c.touched) : layerPoint(kEmptySpot));
    // The click belongs to the pick. A tap on the empty spot picks nothing, so the wrong sound
    // stands alone.
    std::vector<std::string> expected = {"Wrong_tap.wav"};
    if (c.touched) expected.insert(expected.begin(), "Button Tap.wav");
    EXPECT_EQ(filesOf(cuesSince(sim, t)), expected);
    EXPECT_EQ(level()->getStepIndex(), c.stepAfter);
    EXPECT_EQ(node(c.returns)->getPosition(), design(c.home));
    EXPECT_TRUE(node(c.returns)->isVisible());
    EXPECT_FALSE(hidden(c.returns));
    EXPECT_GT(node(c.returns)->getNumberOfRunningActions(), 0) << "pulsing";
    // The marker is parked off the scene again, leaving the pulsing item as the hint.
    EXPECT_EQ(node("hintMarker")->getPositionX(), frame::kParkingPoint.x);
}

// The home depends on the step: before it stands beside the bottle the carton returns to the shelf
// at (350, 220), but afterwards to its place on the table at (750, 500). The names become test
// name suffixes, so they have to be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    EachStepWithADrop, Level8WrongDrop,
    ::testing::Values(
        WrongDropCase{"bottle", Reached::Nothing, "colaBottlePanel", "colaBottlePanel", kColaHome, -1},
        WrongDropCase{"cartonLetGo", Reached::BottleStanding, "milkPacketPanel", "milkPacketPanel", kMilkHome, 1},
        WrongDropCase{"tapBesideTheCarton", Reached::BottleStanding, nullptr, "milkPacketPanel", kMilkHome, 1},
        WrongDropCase{"tapInsteadOfPouring", Reached::CapOff, nullptr, "milkPacket", kCartonBeside, 3},
        WrongDropCase{"cap", Reached::MilkPoured, "bottleCap", "bottleCap", kCapOnShelf, 4}),
    [](const ::testing::TestParamInfo<WrongDropCase>& param) { return std::string(param.param.name); });

TEST_F(Level8Test, TheCartonLetGoStaysOffTheSceneAndTheCapShowsItsTargetWhenPickedAgain) {
    playTo(Reached::BottleStanding);
    // Picks the carton and lets it go at once. The twin that was carried has to be hidden and
    // parked again, or a second carton would be left on the scene.
    sim.tap(at("milkPacketPanel"));
    EXPECT_TRUE(hidden("milkPacket"));
    EXPECT_EQ(node("milkPacket")->getPositionX(), frame::kParkingPoint.x);
    sim.drag(at("milkPacketPanel"), layerPoint(kCartonBeside));
    EXPECT_EQ(level()->getStepIndex(), 2);

    sim.advance(1.2);
    sim.tap(layerPoint(kCap));
    sim.advance(0.5);
    sim.drag(at("milkPacket"), layerPoint(kPourPlace));
    sim.advance(5);
    // A wrong drop of the cap puts it back at z-order 0, and the second pick has to set up its
    // target on the bottle afresh.
    sim.tap(at("bottleCap"));
    EXPECT_EQ(node("bottleCap")->getLocalZOrder(), 0);
    sim.down(at("bottleCap"));
    EXPECT_EQ(node("hintMarker")->getPosition(), design(kCap)) << "above the bottle again";
}

TEST_F(Level8Test, ACartonPickedWhileSlidingInGoesBackToItsShelfPlace) {
    startPlay();
    sim.advance(0.5);
    sim.drag(at("colaBottlePanel"), layerPoint(kBottle));  // picked while still sliding in
    ASSERT_EQ(level()->getStepIndex(), 1);
    // About 2.1 s into the play, the carton has just begun its slide. The two bounds on x below
    // confirm that it is under way and not yet home.
    sim.advance(1.6);  // touch is back; the carton slides from 2 s to 3 s
    const float x = node("milkPacketPanel")->getPositionX();
    ASSERT_GT(x, 0);
    ASSERT_LT(x, kMilkHome.x);
    const game::Mark t = game::mark(sim);
    sim.tap(at("milkPacketPanel"));
    EXPECT_EQ(filesOf(cuesSince(sim, t)), (std::vector<std::string>{"Button Tap.wav", "Wrong_tap.wav"}));
    EXPECT_EQ(node("milkPacketPanel")->getPosition(), design(kMilkHome));
    EXPECT_TRUE(node("milkPacketPanel")->isVisible());
    // Runs past the 3 s at which the slide would have ended. A slide left running would carry the
    // carton on to the right of its home.
    sim.advance(2);
    EXPECT_EQ(node("milkPacketPanel")->getPosition(), design(kMilkHome)) << "and stays there";
}

}  // namespace
