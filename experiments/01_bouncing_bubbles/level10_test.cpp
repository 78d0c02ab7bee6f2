/*
 * Plays the bouncing bubbles experiment with simulated touches on a simulated clock, and checks
 * step numbers, sprite states and sound cues at chosen moments. A test starts from the intro, from
 * startPlay or from playScriptTo with a step number, then acts with place, drag or tap and
 * advances the clock to just before or just after the moment it is about. The step index runs from
 * -1 before the bucket is placed to 11 once the bubble has burst. Sounds are compared from a mark
 * onwards, so the place where a mark is taken decides which clicks count.
 */
#include "experiments/01_bouncing_bubbles/Level10.h"

#include <gtest/gtest.h>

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

// These points are in design units, the same units designPosition reports, and layerPoint converts
// them wherever they are used directly as touches. They have to stay on the scene's own targets,
// since a drop that misses leaves the step index where it was.
constexpr zv::Vec2 kBucket{771.73f, 467.25f};
constexpr zv::Vec2 kHole{687.1f, 485.74f};
// Serves twice: both pieces of dry ice are dropped here, over the open bucket, and later the lid.
constexpr zv::Vec2 kCap{765.57f, 581};
constexpr zv::Vec2 kJugTarget{610, 600};
constexpr zv::Vec2 kTowel{505, 305};
constexpr zv::Vec2 kSoapWater{228.92f, 406.94f};
constexpr zv::Vec2 kFirstTap{420.56f, 496.27f};
// The hint marker moves here once touch is back after the first tap.
constexpr zv::Vec2 kSecondTap{450, 486.27f};
// Held here, the drill touches the square 100 units left of the hole.
constexpr zv::Vec2 kDrillHeld{560, 440};
constexpr zv::Vec2 kBubble{493.52f, 349.56f};

using Level10Test = ExperimentTest<Level10, 1>;

// Walks the whole script once, from the detail screen to the explanation. The last argument of
// place is the number of simulated seconds to wait after the drop, and each wait must be long
// enough for the next item to be ready to pick: 8 s after the jug, for instance, because touch is
// off while the water pours.
TEST_F(Level10Test, BuildsTheBubbleMachineAndBurstsTheBubbleWithItsSoundsToTheExplanation) {
    EXPECT_EQ(whichLevel, 1);
    EXPECT_EQ(level()->getStepIndex(), -1);
    EXPECT_EQ(node("detailScreen")->describeTexture(), "detail_screen_1.png");
    sim.tap({300, 300});
    auto* intro = dynamic_cast<zv::Label*>(node("introLabel"));
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(intro->getString(), experimentEntry(1)->introText);
    sim.tap({512, 384});
    sim.advance(3);
    game::expectNear(designPosition("bucketPanel"), {830, 230});
    game::expectNear(designPosition("drillPanel"), {500, 210});
    game::expectNear(designPosition("gasPipePanel"), {190, 175});

    // Taken after the intro, so the clicks that start play stay out of the cue list compared at
    // the end.
    const game::Mark t = game::mark(sim);
    // The first success takes the step index from -1 straight to 1, so the bucket has no step 0 of
    // its own to wait for.
    place("bucketPanel", kBucket, 1);
    EXPECT_EQ(level()->getStepIndex(), 1);
    EXPECT_FALSE(hidden("bucketTop"));
    EXPECT_FALSE(hidden("bucketBack"));
    place("drillPanel", kDrillHeld, 3);
    EXPECT_EQ(level()->getStepIndex(), 2);
    EXPECT_EQ(node("bucketTop")->describeTexture(), "bucket_hole_up.png");
    place("gasPipePanel", kHole, 6);
    EXPECT_EQ(level()->getStepIndex(), 3);
    EXPECT_FALSE(hidden("gasPipe"));
    // Read before the drop, as a pick and drop take no simulated time. The pouring sound can
    // therefore be measured from here to within a microsecond.
    const double jugDrop = sim.time();
    place("jugPanel", kJugTarget, 8);
    EXPECT_EQ(level()->getStepIndex(), 4);
    EXPECT_EQ(node("hotWater")->describeTexture(), "bucket_water_ani_3.png");
    // The dry ice is the one step that needs two drops: the first leaves the index at 4 and the
    // second moves it to 5.
    place("dryIceBowlPanel", kCap, 1);
    EXPECT_EQ(level()->getStepIndex(), 4) << "a second piece is needed";
    place("dryIceBowlPanel", kCap, 1);
    EXPECT_EQ(level()->getStepIndex(), 5);
    place("capPanel", kCap, 4);
    EXPECT_EQ(level()->getStepIndex(), 6);
    place("towelPanel", kTowel, 1);
    EXPECT_EQ(level()->getStepIndex(), 7);
    place("soapBowlPanel", kSoapWater, 1);
    EXPECT_EQ(level()->getStepIndex(), 8);
    sim.tap(layerPoint(kFirstTap));
    EXPECT_EQ(level()->getStepIndex(), 9);
    EXPECT_EQ(node("gasPipe")->describeTexture(), "gas_pip_on_towl_use_2.png");
    sim.advance(3.1);
    sim.tap(layerPoint(kSecondTap));
    EXPECT_EQ(level()->getStepIndex(), 10);
    EXPECT_EQ(node("gasPipe")->describeTexture(), "gas_pip_on_towl_use_3.png");
    sim.advance(3);
    // The finale is timed from this tap: the column opens at 0 s and the explanation comes at 8 s,
    // which is why the clock is advanced by exactly 8 below.
    const double bubbleTap = sim.time();
    sim.tap(layerPoint(kBubble));
    EXPECT_EQ(level()->getStepIndex(), 11);
    EXPECT_TRUE(level()->getSettingPanel()->isOpen()) << "the column folds out for the finale";
    sim.advance(8);
    ASSERT_TRUE(directorPaused());

    const std::vector<game::Cue> cues = cuesSince(sim, t);
    // Compares the complete ordered list, so an extra, missing or swapped sound fails as well. The
    // indexes used below count from 0 in this list: 8 is the water, 22 the column and 23 the
    // explanation, so adding a cue earlier in the script shifts them.
    ASSERT_EQ(filesOf(cues), (std::vector<std::string>{
                                 "Button Tap.wav", "Correct_tap.wav",                                   // bucket
                                 "Button Tap.wav", "drilSFX.mp3",                                       // drill
                                 "Button Tap.wav", "holeSFX.mp3",                                       // hose
                                 "Button Tap.wav", "Correct_tap.wav", "wtrSFx.mp3",                     // jug
                                 "Button Tap.wav", "DropSFX.mp3",     "Button Tap.wav", "DropSFX.mp3",  // dry ice
                                 "Button Tap.wav", "Correct_tap.wav",                                   // lid
                                 "Button Tap.wav", "Correct_tap.wav",                                   // towel
                                 "Button Tap.wav", "tap.mp3",                                           // soap water
                                 "Button Tap.wav", "Button Tap.wav",                                    // the two taps
                                 "bullet.mp3",     "Button Tap.wav",  "Button Tap.wav"}));  // burst, panel, explanation
    EXPECT_NEAR(cues[8].t - jugDrop, 2.3, 1e-6) << "the water pours";
    EXPECT_NEAR(cues[22].t - bubbleTap, 0, 1e-6) << "the column folds out at once";
    EXPECT_NEAR(cues[23].t - bubbleTap, 8, 1e-6) << "the explanation";
    auto* explanation = dynamic_cast<zv::Label*>(node("explanationLabel"));
    ASSERT_NE(explanation, nullptr);
    EXPECT_EQ(explanation->getString(), experimentEntry(1)->explanationText);
}

// The drop waits 0 s, so the advances add up from the moment of the drop: at 0.55 s the drill is
// 50 units in and the bucket still whole, at 0.65 s the hole shows, and by 2.55 s the drill has
// gone. Its last x is 493.19 - 1000 = -506.81, so the 50 units of the push have been taken back
// before it leaves.
TEST_F(Level10Test, TheDrillGoesInAndOutAndLeavesAndTheHoleShowsAfterPointSixSeconds) {
    playScriptTo(1);
    place("drillPanel", kDrillHeld, 0);
    EXPECT_TRUE(hidden("drillPanel"));
    game::expectNear(designPosition("drill"), {493.19f, 429.8f});
    // A carried tool has to come down to z-order 0 once dropped, so that the bucket's front can
    // cover its tip.
    EXPECT_EQ(node("drill")->getLocalZOrder(), 0);
    sim.advance(0.55);
    game::expectNear(designPosition("drill"), {543.19f, 429.8f});
    EXPECT_EQ(node("bucketTop")->describeTexture(), "bucket_up.png");
    sim.advance(0.1);
    EXPECT_EQ(node("bucketTop")->describeTexture(), "bucket_hole_up.png");
    sim.advance(1.9);
    game::expectNear(designPosition("drill"), {-506.81f, 429.8f});
    EXPECT_GT(node("gasPipePanel")->getNumberOfRunningActions(), 0u) << "the hose pulses next";
}

// All times count from the drop, because place waits 0 s. The water is still transparent at 1.95 s
// and fully shown at 2.35 s, the jug is tipped at 5.85 s, and touch is off at 7.95 s but on at
// 8.15 s, which brackets the 8 s pause from both sides.
TEST_F(Level10Test, TheJugPoursAndTheWaterRisesUntilTouchComesBackWithTheDryIce) {
    playScriptTo(3);
    place("jugPanel", kJugTarget, 0);
    // Dropped at y 600, the jug is expected at 570 at once: a successful drop snaps it to its
    // pouring place instead of leaving it under the finger.
    game::expectNear(designPosition("jug"), {610, 570});
    EXPECT_TRUE(hidden("jugPanel"));
    sim.advance(1.95);
    EXPECT_EQ(node("hotWater")->getOpacity(), 0);
    sim.advance(0.4);
    EXPECT_EQ(node("hotWater")->getOpacity(), 255);
    EXPECT_FALSE(hidden("hotWater"));
    sim.advance(3.5);
    EXPECT_FLOAT_EQ(node("jug")->getRotation(), -90) << "tipped over, leaving upwards";
    sim.advance(2.1);  // 7.95 s after the drop
    EXPECT_FALSE(level()->isTouchOn());
    EXPECT_FLOAT_EQ(node("dryIceBowlPanel")->getScaleX(), scaleX) << "still until 8 s";
    sim.advance(0.2);
    EXPECT_TRUE(level()->isTouchOn());
    EXPECT_GT(node("dryIceBowlPanel")->getScaleX(), scaleX) << "the bowl pulses";
}

// The bowl stays on its shelf after the first piece and leaves with the second. Smoke is checked
// at 2.1 s after the first drop, so one piece is enough to fill the bucket with it.
TEST_F(Level10Test, TheFirstPieceOfDryIceFillsTheLeftSlotAndTheSecondTheRightThenNoMoreCanBePicked) {
    playScriptTo(4);
    EXPECT_EQ(node("bucketSmoke")->getOpacity(), 0);
    place("dryIceBowlPanel", kCap, 0);
    EXPECT_TRUE(hidden("dryIce1"));
    sim.advance(0.5);
    EXPECT_FALSE(hidden("dryIce1"));
    EXPECT_TRUE(hidden("dryIce2"));
    EXPECT_TRUE(hidden("fallingDryIce"));
    // Hidden alone is not enough: the carried piece must also be parked, so that it does not lie
    // over the bucket between two picks.
    EXPECT_TRUE(game::parked(node("fallingDryIce")));
    sim.advance(1.6);
    EXPECT_EQ(node("bucketSmoke")->getOpacity(), 255) << "smoke fills the bucket";
    game::expectNear(designPosition("dryIceBowlPanel"), {500, 200});
    EXPECT_EQ(node("dryIceBowlPanel")->getNumberOfRunningActions(), 0u) << "nothing restarts its pulse";
    place("dryIceBowlPanel", kCap, 1);
    EXPECT_FALSE(hidden("dryIce2"));
    EXPECT_EQ(level()->getStepIndex(), 5);
    EXPECT_TRUE(game::parked(node("dryIceBowlPanel")));
    EXPECT_TRUE(hidden("dryIceBowlPanel"));
    EXPECT_GT(node("capPanel")->getNumberOfRunningActions(), 0u) << "the lid pulses next";
}

// The bucket succeeds while the finger is still down. The move and lift that follow in the same
// touch must add no cue, for otherwise a lift at a far corner would count as a wrong drop just
// after the right one.
TEST_F(Level10Test, ASuccessDuringTheMoveSwallowsTheRestOfThatTouch) {
    playScriptTo(-1);
    const game::Mark t = game::mark(sim);
    sim.down(at("bucketPanel"));
    sim.move(layerPoint(kBucket));
    EXPECT_EQ(level()->getStepIndex(), 1);
    sim.move({100, 100});
    sim.up({100, 100});
    EXPECT_EQ(filesOf(cuesSince(sim, t)), (std::vector<std::string>{"Button Tap.wav", "Correct_tap.wav"}));
}

// What follows the finger is the separate fallingDryIce sprite, unlike the bucket, which is its
// own carried item.
TEST_F(Level10Test, APieceOfDryIceIsCarriedFromItsBowlWhichStaysOnTheShelf) {
    playScriptTo(4);
    sim.down(at("dryIceBowlPanel"));
    EXPECT_FALSE(hidden("fallingDryIce"));
    EXPECT_TRUE(node("dryIceBowlPanel")->isVisible()) << "the bowl stays on the shelf";
    game::expectNear(designPosition("dryIceBowlPanel"), {500, 200});
}

// While an item waits on the shelf, any lift is a wrong drop of it, picked
// or not; the bucket and the hose only once picked.
struct LiftAnywhere {
    // Also the suffix of the generated test name, so it must be unique among the cases and made of
    // letters, digits or underscores.
    const char* name;
    // The step the script is played to, and also the step expected afterwards: a tap on an empty
    // place never advances the script.
    int step;
    // An empty list means the tap must stay silent.
    std::vector<std::string> cues;
};
// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of LiftAnywhere. Without it a failing case would be printed as raw bytes.
void PrintTo(const LiftAnywhere& c, std::ostream* out) { *out << c.name; }

class Level10LiftAnywhereTest : public Level10Test, public ::testing::WithParamInterface<LiftAnywhere> {};

TEST_P(Level10LiftAnywhereTest, ATapOnAnEmptyPlaceAnswersOnlyWhereAnItemWaits) {
    playScriptTo(GetParam().step);
    const game::Mark t = game::mark(sim);
    tapEmptyCorner();
    EXPECT_EQ(filesOf(cuesSince(sim, t)), GetParam().cues);
    EXPECT_EQ(level()->getStepIndex(), GetParam().step);
}

// Step 9 has no case here; the step before it and the step after it both expect silence, as
// neither has an item waiting on the shelf.
INSTANTIATE_TEST_SUITE_P(EachStep, Level10LiftAnywhereTest,
                         ::testing::Values(LiftAnywhere{"Bucket", -1, {}}, LiftAnywhere{"Drill", 1, {"Wrong_tap.wav"}},
                                           LiftAnywhere{"Hose", 2, {}}, LiftAnywhere{"Jug", 3, {"Wrong_tap.wav"}},
                                           LiftAnywhere{"DryIce", 4, {"Wrong_tap.wav"}},
                                           LiftAnywhere{"Lid", 5, {"Wrong_tap.wav"}},
                                           LiftAnywhere{"Towel", 6, {"Wrong_tap.wav"}},
                                           LiftAnywhere{"SoapBowl", 7, {"Wrong_tap.wav"}},
                                           LiftAnywhere{"FirstTap", 8, {}}, LiftAnywhere{"Bubble", 10, {}}),
                         [](const auto& named) { return std::string(named.param.name); });

// The bucket is caught 1.5 s into its slide. Its place is compared exactly over 30 frames, which
// would show even a small remainder of the slide still running under the finger.
TEST_F(Level10Test, TheBucketPickedWhileSlidingInStopsAndALiftSendsItToTheEndOfItsSlide) {
    startPlay();
    sim.advance(1.5);
    const zv::Vec2 halfway = at("bucketPanel");
    sim.down(halfway);
    sim.frames(30);
    EXPECT_EQ(at("bucketPanel"), halfway) << "the slide stopped where it was";
    sim.up(halfway);
    EXPECT_EQ(level()->getStepIndex(), -1);
    sim.advance(3);
    game::expectNear(designPosition("bucketPanel"), {830, 230});
}

// The drill is caught about 1.6 s after play starts, before it has arrived. The lift must put it
// on its shelf place and not where the slide had brought it, and the final 2 s show that no
// leftover slide pushes it further.
TEST_F(Level10Test, TheDrillPickedWhileSlidingInComesBackWholeOnItsShelfPlace) {
    startPlay();
    sim.advance(0.5);
    place("bucketPanel", kBucket, 1.1);  // the drill is still sliding in
    // Guards the premise: if the slide times change and the drill has already arrived, the test
    // stops here instead of passing without testing anything.
    ASSERT_LT(designPosition("drillPanel").x, 100);
    sim.down(at("drillPanel"));
    EXPECT_FALSE(node("drillPanel")->isVisible());
    sim.up(at("drill"));
    EXPECT_TRUE(node("drillPanel")->isVisible());
    game::expectNear(designPosition("drillPanel"), {500, 210});
    sim.advance(2);
    game::expectNear(designPosition("drillPanel"), {500, 210});
}

// The lid and towel waits are cut to 1.5 s and 1.1 s, so the soap bowl is still sliding when its
// step begins. A lift on an empty place is then a wrong drop of it, which must end the slide as
// well as set the position.
TEST_F(Level10Test, ASoapBowlStillSlidingInWhenALiftSendsItBackStaysOnItsPlace) {
    playScriptTo(5);
    place("capPanel", kCap, 1.5);  // the towel is on its way, the soap bowl not yet
    place("towelPanel", kTowel, 1.1);
    ASSERT_EQ(level()->getStepIndex(), 7);
    ASSERT_GT(node("soapBowlPanel")->getNumberOfRunningActions(), 0u) << "still sliding in";
    const game::Mark t = game::mark(sim);
    tapEmptyCorner();
    EXPECT_EQ(filesOf(cuesSince(sim, t)), (std::vector<std::string>{"Wrong_tap.wav"}));
    game::expectNear(designPosition("soapBowlPanel"), {300, 190});
    sim.advance(2);
    // Not carried on by the rest of its slide.
    game::expectNear(designPosition("soapBowlPanel"), {300, 190});
}

// The drag ends where a picked drill would touch the hole, so only the missing pick can keep the
// step at 1.
TEST_F(Level10Test, BeforeTheDrillIsPickedADragToTheHoleCannotDrill) {
    playScriptTo(1);
    sim.drag({100, 650}, layerPoint(kDrillHeld));
    EXPECT_EQ(level()->getStepIndex(), 1);
    EXPECT_TRUE(hidden("drill"));
    EXPECT_EQ(node("bucketTop")->describeTexture(), "bucket_up.png");
}

// Each 3 s pause is tested from both sides, with a tap at 2.9 s that must be ignored and one at
// 3.1 s that must count. The bubble is whole 1.8 s after the second tap, yet stays untouchable
// until the pause is over. The ignored taps must be silent too, so the list holds four cues for
// five taps.
TEST_F(Level10Test, TheHoseTakesTwoTapsThreeSecondsApartAndTheBubbleCanBeTappedOnceWhole) {
    playScriptTo(8);
    const game::Mark t = game::mark(sim);
    sim.tap(layerPoint(kFirstTap));
    EXPECT_TRUE(game::parked(level()->getHintMarker()));
    sim.advance(2.9);
    sim.tap(layerPoint(kSecondTap));
    EXPECT_EQ(level()->getStepIndex(), 9) << "touch is still off";
    sim.advance(0.2);
    game::expectNear(designPosition("hintMarker"), kSecondTap);
    sim.tap(layerPoint(kSecondTap));
    EXPECT_EQ(level()->getStepIndex(), 10);
    sim.advance(1.7);
    EXPECT_LT(node("soapBubble")->getOpacity(), 255);
    EXPECT_GT(node("pipeFog")->getOpacity(), 0) << "smoke pours out of the hose";
    sim.advance(0.1);
    EXPECT_EQ(node("soapBubble")->getOpacity(), 255);
    EXPECT_EQ(node("bucketSmoke")->getOpacity(), 0) << "the smoke has left the bucket";
    sim.advance(1.1);
    sim.tap(layerPoint(kBubble));
    EXPECT_EQ(level()->getStepIndex(), 10) << "touch comes back 3 s after the tap";
    sim.advance(0.2);
    sim.tap(layerPoint(kBubble));
    EXPECT_EQ(level()->getStepIndex(), 11);
    EXPECT_EQ(filesOf(cuesSince(sim, t)),
              (std::vector<std::string>{"Button Tap.wav", "Button Tap.wav", "bullet.mp3", "Button Tap.wav"}));
    sim.advance(0.4);
    EXPECT_EQ(node("soapBubble")->describeTexture(), "bubble_gas_ani_3.png") << "burst into a puff";
    sim.advance(1.8);
    EXPECT_EQ(node("soapBubble")->getOpacity(), 0);
}

// The finale opens the column only if it is closed; toggling it blindly would fold away one the
// player had already opened. The column is opened before the mark, so its own click is not
// counted.
TEST_F(Level10Test, ColumnOpenedBeforeTheLastTapStaysOpenAndAfterItNoTouchChangesAnything) {
    playScriptTo(10);
    SettingPnl* panel = level()->getSettingPanel();
    panel->openClose(panel);
    sim.advance(1);
    ASSERT_TRUE(panel->isOpen());
    const game::Mark t = game::mark(sim);
    sim.tap(layerPoint(kBubble));
    EXPECT_TRUE(panel->isOpen());
    EXPECT_EQ(filesOf(cuesSince(sim, t)), (std::vector<std::string>{"bullet.mp3"})) << "no fold, no click";
    sim.advance(0.5);
    // A fresh mark separates the burst from the touches after it, which must bring neither a sound
    // nor a step.
    const game::Mark after = game::mark(sim);
    sim.drag({100, 650}, layerPoint(kBubble));
    sim.tap(layerPoint(kBubble));
    EXPECT_TRUE(cuesSince(sim, after).empty());
    EXPECT_EQ(level()->getStepIndex(), 11);
}

// The restart comes about 2 s after the jug is dropped, while the water sound due at 2.3 s is
// still pending. Waiting 3 s in the new scene shows that the old timer does not reach it.
TEST_F(Level10Test, RestartsFreshWhileTheJugPoursAndTheBackKeyLeavesAtOnce) {
    playScriptTo(3);
    place("jugPanel", kJugTarget, 1);
    SettingPnl* panel = level()->getSettingPanel();
    panel->openClose(panel);
    sim.advance(1);
    expectRestartsFresh();
    startPlay();
    const game::Mark t = game::mark(sim);
    sim.advance(3);
    EXPECT_TRUE(cuesSince(sim, t).empty()) << "the old scene's water sound died with it";
    EXPECT_TRUE(hidden("hotWater"));
    const game::Mark beforeBack = game::mark(sim);
    sim.backKey();
    // One frame is all the back key gets, so leaving cannot depend on an animation or a delay.
    sim.frames(1);
    EXPECT_NE(sim.layerAs<LevelScene>(), nullptr);
    EXPECT_TRUE(cuesSince(sim, beforeBack).empty());
}

}  // namespace
