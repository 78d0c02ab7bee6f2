/*
 * Plays experiment 8 with simulated touches and checks the step index, the sounds and the look and
 * place of the named nodes. One test goes from the first drag to the paused explanation; the
 * others start play or use playScriptTo to reach a step, then check one rule there, such as when a
 * lift counts as a wrong drop. The waits follow the scene's own delays, because a touch made
 * before touch and the hint marker are back is ignored. A mark taken before an action limits the
 * compared sounds to those that follow it.
 */
#include "experiments/08_flammable_gas/Level5.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "app/Globals.h"
#include "engine/scene/Label.h"
#include "framework/Catalogue.h"
#include "framework/SettingPnl.h"
#include "tests/game/ExperimentFixture.h"

using game::cuesSince;
using game::directorPaused;
using game::filesOf;

namespace {

// These repeat the scene's own design coordinates, which are private to its source, so a change of
// layout there has to be made here too.
constexpr zv::Vec2 kBucket{352, 440};
constexpr zv::Vec2 kGasBottle{580, 500};
// The bottle is dropped 100 to the right of where it then stands, so the drop uses this point and
// the check after it uses kGasBottle.
constexpr zv::Vec2 kGasBottleTarget{680, 500};
constexpr zv::Vec2 kHoseOutlet{693.91f, 587.55f};
constexpr zv::Vec2 kValve{783.73f, 664.56f};
constexpr zv::Vec2 kHoseMiddle{552.86f, 540};
// The pipe end at x 337.41 plus 180, which puts the lighter beside the bucket with its flame over
// the pipe end.
constexpr zv::Vec2 kLighterTarget{517.41f, 509};
constexpr zv::Vec2 kGasBottleHome{540, 250};
constexpr zv::Vec2 kLighterHome{220, 170};
// One step of the simulated clock, used to stop just short of a change and then step onto it.
constexpr double kFrame = 1.0 / 60;

using Level5Test = ExperimentTest<Level5, 8>;

TEST_F(Level5Test, PlaysEveryStepWithItsSoundsToTheExplanation) {
    EXPECT_EQ(whichLevel, 8);
    EXPECT_EQ(node("detailScreen")->describeTexture(), "detail_screen_8.png");
    startPlay();
    const game::Mark t = game::mark(sim);
    // The slides start at 0, 1 and 2 s and last 4, 3 and 2 s, so all three end together at 4 s.
    // The bucket, for example, goes from -200 by 1040 to 840.
    sim.advance(4);
    game::expectNear(designPosition("soapBucketPanel"), {840, 200});
    game::expectNear(designPosition("gasBottlePanel"), kGasBottleHome);
    game::expectNear(designPosition("lighterPanel"), kLighterHome);

    place("soapBucketPanel", kBucket, 1);
    EXPECT_EQ(level()->getStepIndex(), 1);
    for (const char* part : {"bucketBack", "bucketWater", "pipeEnd", "bucketFront"}) EXPECT_FALSE(hidden(part)) << part;
    EXPECT_TRUE(hidden("soapBucketPanel")) << "left unseen where it was dropped";
    // The dropped bucket picture is collapsed but not moved, so it still reports the drop point.
    // The shelf's lighter, further down, ends parked instead.
    game::expectNear(designPosition("soapBucketPanel"), kBucket);
    EXPECT_GT(node("gasBottlePanel")->getNumberOfRunningActions(), 0u) << "the bottle is asked for";

    place("gasBottlePanel", kGasBottleTarget, 0);
    EXPECT_EQ(level()->getStepIndex(), 2);
    for (const char* part : {"gasBottle", "gasPipe", "valve"}) EXPECT_FALSE(hidden(part)) << part;
    game::expectNear(designPosition("gasBottle"), kGasBottle);
    EXPECT_TRUE(hidden("gasBottlePanel"));
    // The marker comes 2 s after the drop, later than the end of the bottle's 1 s touch pause, so
    // this one wait covers both.
    sim.advance(2);
    game::expectNear(designPosition("hintMarker"), kHoseOutlet);

    sim.tap(layerPoint(kHoseOutlet));
    EXPECT_EQ(level()->getStepIndex(), 3);
    EXPECT_EQ(node("gasPipe")->describeTexture(), "5_pipe_use.png") << "the hose laid into the bucket";
    sim.advance(2);
    game::expectNear(designPosition("hintMarker"), kValve);

    sim.tap(layerPoint(kValve));
    EXPECT_EQ(level()->getStepIndex(), 4);
    EXPECT_EQ(node("valve")->describeTexture(), "methane_gas_bottle_on.png");
    EXPECT_TRUE(hidden("pipeEnd"));
    EXPECT_EQ(node("bucketWater")->getLocalZOrder(), 2) << "the water over the hose's end";
    // The bubbles stay transparent for 1 s, then appear at once on the first of three images
    // lasting 1 s apiece. The second image is therefore due 2 s after the tap.
    EXPECT_EQ(opacityOf("bubbles"), 0);
    sim.advance(1);
    EXPECT_EQ(opacityOf("bubbles"), 255);
    EXPECT_EQ(node("bubbles")->describeTexture(), "bubble_1.png");
    sim.advance(1);
    EXPECT_EQ(node("bubbles")->describeTexture(), "bubble_2.png");
    game::expectNear(designPosition("hintMarker"), kValve);

    // The second tap on the valve sets the hose to the image it already has. The step index moves
    // on and the foam keeps running to its third image, 4 s after the valve was opened.
    sim.tap(layerPoint(kValve));
    EXPECT_EQ(level()->getStepIndex(), 5);
    EXPECT_EQ(node("gasPipe")->describeTexture(), "5_pipe_use.png");
    sim.advance(2);
    EXPECT_EQ(node("bubbles")->describeTexture(), "bubble_3.png") << "the foam at its highest";
    game::expectNear(designPosition("hintMarker"), kHoseMiddle);

    sim.tap(layerPoint(kHoseMiddle));
    EXPECT_EQ(level()->getStepIndex(), 6);
    EXPECT_EQ(node("gasPipe")->describeTexture(), "5_pipe_1.png");
    EXPECT_GT(node("lighterPanel")->getNumberOfRunningActions(), 0u) << "the lighter is asked for";
    // The parts wait 1 s and then move 1000 to the right in 0.1 s, so they have arrived by 1.1 s.
    sim.advance(1.2);
    for (const char* part : {"gasBottle", "valve", "gasPipe"})
        game::expectNear(designPosition(part), {kGasBottle.x + 1000, kGasBottle.y});
    // Completes the 2 s for which the tap turned touch off; until then the lighter cannot be
    // picked.
    sim.advance(0.8);

    // The shelf picture is what gets touched, but the separate lighter node is carried and placed.
    // That is why the checks below find one at the target and the other parked.
    place("lighterPanel", kLighterTarget, 1.5);
    EXPECT_EQ(level()->getStepIndex(), 7);
    game::expectNear(designPosition("lighter"), kLighterTarget);
    // Above the bucket's front, which is at 3, so the lighter and its flame are drawn over the
    // bucket.
    EXPECT_EQ(node("lighter")->getLocalZOrder(), 5);
    EXPECT_TRUE(game::parked(node("lighterPanel")));
    EXPECT_TRUE(hidden("lighterPanel"));
    game::expectNear(designPosition("hintMarker"), kLighterTarget);

    const game::Mark lastTap = game::mark(sim);
    touchAt(kLighterTarget);
    EXPECT_EQ(level()->getStepIndex(), 8);
    // The tap completes the experiment at once, without waiting for the flame, so the
    // explanation's 8 s also run from this tap.
    EXPECT_TRUE(level()->getSettingPanel()->isOpen()) << "the column folds out for the finale";
    sim.advance(8);
    ASSERT_TRUE(directorPaused());

    const std::vector<game::Cue> cues = cuesSince(sim, t);
    ASSERT_EQ(filesOf(cues),
              (std::vector<std::string>{"Button Tap.wav", "Correct_tap.wav", "Button Tap.wav", "Correct_tap.wav",
                                        "Button Tap.wav", "Button Tap.wav", "Button Tap.wav", "Button Tap.wav",
                                        "Button Tap.wav", "put_bottle_SFX.mp3", "Button Tap.wav", "lighter.mp3",
                                        "Button Tap.wav"}));
    // The tap on the lighter itself is silent: the click is the settings
    // panel's column folding out.
    const std::vector<game::Cue> finale = cuesSince(sim, lastTap);
    // The panel's click, the lighter and the explanation. The size is asserted first because the
    // next lines index into the list.
    ASSERT_EQ(finale.size(), 3u);
    EXPECT_NEAR(finale[1].t - finale[0].t, 1.0, 1e-6) << "the lighter's sound";
    EXPECT_NEAR(finale[2].t - finale[0].t, 8.0, 1e-6) << "the explanation, 8 s after completion";
    auto* explanation = dynamic_cast<zv::Label*>(node("explanationLabel"));
    ASSERT_NE(explanation, nullptr);
    EXPECT_EQ(explanation->getString(), experimentEntry(8)->explanationText);
}

TEST_F(Level5Test, TheFlameBurnsTheBubblesAwayThenTheLighterLeaves) {
    playScriptTo(7);
    const game::Mark t = game::mark(sim);
    // The clock is read before the touch so that the lighter's sound can be timed from the tap
    // itself.
    const double tapped = sim.time();
    touchAt(kLighterTarget);
    EXPECT_TRUE(game::parked(node("hintMarker")));
    // The flame appears exactly 0.5 s after the tap. Checking one frame before and then on that
    // frame pins the delay down to a single frame.
    sim.advance(0.5 - kFrame);
    EXPECT_EQ(opacityOf("flame"), 0);
    sim.frames(1);
    EXPECT_EQ(opacityOf("flame"), 255);
    EXPECT_EQ(node("flame")->describeTexture(), "5_fire_ani_1.png");
    // Now 1 s after the tap. The bubbles fade over 1.8 s from 0.5 s on, so they are a little over
    // a quarter gone and vanish at 2.3 s.
    sim.advance(0.5);
    EXPECT_LT(opacityOf("bubbles"), 255) << "the bubbles fade from 0.5 s";
    EXPECT_GT(opacityOf("bubbles"), 0);
    const std::vector<game::Cue> cues = cuesSince(sim, t);
    ASSERT_EQ(filesOf(cues), (std::vector<std::string>{"Button Tap.wav", "lighter.mp3"})) << "the panel folds out";
    EXPECT_NEAR(cues[1].t - tapped, 1.0, 1e-6);
    sim.advance(1.3);  // 2.3 s
    EXPECT_EQ(opacityOf("bubbles"), 0);
    EXPECT_EQ(opacityOf("flame"), 255);
    // Seven images of 0.3 s starting at 0.5 s put the seventh at 0.5 + 6 x 0.3 = 2.3 s and the end
    // at 2.6 s.
    EXPECT_EQ(node("flame")->describeTexture(), "5_fire_ani_7.png");
    sim.advance(0.3);  // 2.6 s: the animation is over and the flame gone at once
    EXPECT_EQ(opacityOf("flame"), 0);
    EXPECT_FALSE(level()->isTouchOn());
    sim.advance(0.4);
    EXPECT_TRUE(level()->isTouchOn()) << "3 s after the tap";
    // The lighter waits 4 s and then takes 0.1 s to reach the parking point.
    sim.advance(1.1);  // 4.1 s
    EXPECT_TRUE(game::parked(node("lighter")));
    // The hint marker stays parked and no touch changes anything.
    sim.drag({100, 100}, {900, 600});
    sim.tap(layerPoint(kLighterTarget));
    EXPECT_EQ(level()->getStepIndex(), 8);
    EXPECT_TRUE(game::parked(node("hintMarker")));
}

// While the gas bottle or the lighter waits on the shelf, any lift counts as
// its wrong drop, even with nothing picked.
struct WaitingItem {
    const char* name;
    // The step index at which the item is the next to be carried, equal to the step of its Carry
    // in the scene.
    int step;
    const char* item;
    zv::Vec2 home;
};
void PrintTo(const WaitingItem& c, std::ostream* out) { *out << c.name; }

class Level5WaitingItemTest : public Level5Test, public ::testing::WithParamInterface<WaitingItem> {};

TEST_P(Level5WaitingItemTest, ATapOnAnEmptyPartOfTheSceneSendsItBackPulsing) {
    const WaitingItem& c = GetParam();
    playScriptTo(c.step);
    const game::Mark t = game::mark(sim);
    // Nothing of the scene is at this spot, so no item is picked and the wrong sound comes without
    // a click before it.
    sim.tap({150, 650});
    EXPECT_EQ(filesOf(cuesSince(sim, t)), (std::vector<std::string>{"Wrong_tap.wav"}));
    EXPECT_EQ(level()->getStepIndex(), c.step);
    game::expectNear(designPosition(c.item), c.home);
    EXPECT_GT(node(c.item)->getNumberOfRunningActions(), 0u);
}

// These are the two carries with wrongWhileWaiting set. The bucket does not have it, so a tap on
// an empty spot is no wrong drop while the bucket waits.
INSTANTIATE_TEST_SUITE_P(AtTheirSteps, Level5WaitingItemTest,
                         ::testing::Values(WaitingItem{"GasBottle", 1, "gasBottlePanel", kGasBottleHome},
                                           WaitingItem{"Lighter", 6, "lighterPanel", kLighterHome}),
                         [](const auto& named) { return std::string(named.param.name); });

TEST_F(Level5Test, AGasBottleSentBackWhileStillSlidingInStaysOnItsShelfPlace) {
    startPlay();
    sim.advance(1.5);
    // The bucket picked on its way in and dropped at once: the gas bottle
    // still slides when touch comes back.
    place("soapBucketPanel", kBucket, 1);
    ASSERT_EQ(level()->getStepIndex(), 1);
    // The gas bottle slides from 1 s to 4 s and it is now about 2.5 s. Without this check the test
    // could pass with a bottle that had already arrived.
    ASSERT_LT(designPosition("gasBottlePanel").x, kGasBottleHome.x);
    sim.tap({150, 650});
    game::expectNear(designPosition("gasBottlePanel"), kGasBottleHome);
    // Goes well past the end of the slide at 4 s. A slide is a move by a distance, so its
    // remainder would add to the home position if it were not stopped.
    sim.advance(3);
    // Not carried on past the window's edge by the rest of the slide.
    game::expectNear(designPosition("gasBottlePanel"), kGasBottleHome);
}

TEST_F(Level5Test, TheBucketPickedWhileSlidingInGoesBackToTheEndOfItsSlide) {
    startPlay();
    sim.advance(2);
    const zv::Vec2 halfway = at("soapBucketPanel");
    sim.down(halfway);
    // Picking the bucket already raises the index from -1 to 0, and the wrong drop has to take it
    // back to -1 so that the bucket can be picked again.
    EXPECT_EQ(level()->getStepIndex(), 0);
    sim.frames(30);
    EXPECT_EQ(at("soapBucketPanel"), halfway) << "the slide stopped where it was";
    sim.up(halfway);
    EXPECT_EQ(level()->getStepIndex(), -1);
    // The return goes to the end of the slide, not to the point where the bucket was picked up,
    // which was still short of the shelf.
    game::expectNear(designPosition("soapBucketPanel"), {840, 200});
}

TEST_F(Level5Test, EachTapOnTheBottleNeedsTheHintMarkerBackTwoSecondsLater) {
    playScriptTo(2);
    const game::Mark t = game::mark(sim);
    sim.tap(layerPoint(kHoseOutlet));
    ASSERT_EQ(level()->getStepIndex(), 3);
    sim.advance(1.5);
    // Touch is back after 2 s, the hint marker too: a tap before does nothing.
    sim.tap(layerPoint(kValve));
    EXPECT_EQ(level()->getStepIndex(), 3);
    sim.advance(0.5);
    sim.tap(layerPoint(kValve));
    EXPECT_EQ(level()->getStepIndex(), 4);
    // Two clicks for three taps: the one made too early leaves no sound either.
    EXPECT_EQ(filesOf(cuesSince(sim, t)), (std::vector<std::string>{"Button Tap.wav", "Button Tap.wav"}));
}

TEST_F(Level5Test, TheLiftAfterASuccessOrAStepTapIsNotAWrongDrop) {
    playScriptTo(5);
    game::Mark t = game::mark(sim);
    // The tap that takes the bottle away turns touch off while the finger is
    // still down: its lift is not a wrong drop of the lighter.
    sim.down(layerPoint(kHoseMiddle));
    // The tap has already moved the index to 6, where a lift with nothing picked would normally
    // send the lighter back with the wrong sound.
    sim.frames(5);
    sim.up(layerPoint(kHoseMiddle));
    EXPECT_EQ(level()->getStepIndex(), 6);
    EXPECT_EQ(filesOf(cuesSince(sim, t)), (std::vector<std::string>{"Button Tap.wav"}));
    sim.advance(2);
    t = game::mark(sim);
    sim.down(at("lighterPanel"));
    sim.move(layerPoint(kLighterTarget));
    // The drop was completed on reaching the target, so the finger goes on without the lighter,
    // and the lift far away changes nothing.
    sim.move({150, 650});
    sim.up({150, 650});
    EXPECT_EQ(filesOf(cuesSince(sim, t)), (std::vector<std::string>{"Button Tap.wav", "put_bottle_SFX.mp3"}));
    game::expectNear(designPosition("lighter"), kLighterTarget);
}

TEST_F(Level5Test, TheLighterSoundPlaysOnlyOnceItsFlameIsLit) {
    startPlay();
    const game::Mark t = game::mark(sim);
    // Called directly with nothing placed yet. The cue depends on step index 8, which is set by
    // the tap that lights the flame.
    level()->lighterSFX();
    EXPECT_TRUE(cuesSince(sim, t).empty());
}

}  // namespace
