/*
 * Plays the balloon fountain experiment through simulated touches and checks what a player would
 * see and hear. One test runs all eight steps in order, and the others start from a chosen step
 * and look closely at one stretch of time or one unusual touch. Progress is read from the step
 * index, looks from node textures, positions and visibility, and sounds from the list of cues
 * played since a mark. Time moves only as the simulation is advanced, so delays can be checked
 * exactly, and the order of placing, advancing and checking matters in every test.
 */
#include "experiments/02_balloon_fountain/Level12.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Globals.h"
#include "engine/scene/Label.h"
#include "framework/Catalogue.h"
#include "framework/SettingPnl.h"
#include "menus/LevelScene.h"
#include "tests/game/ExperimentFixture.h"

using game::cuesSince;
using game::directorPaused;
using game::filesOf;

namespace {

// Drop targets in design coordinates, the same units designPosition() reports. A raw touch aimed
// at one of them goes through layerPoint() first, as in sim.move(layerPoint(kBottle)).
constexpr zv::Vec2 kTrayBack{512, 408.89f};
constexpr zv::Vec2 kBottle{675.1f, 464.82f};
constexpr zv::Vec2 kHole{619.98f, 432.88f};
// The middle of the square 100 units left of the hole, which the
// screwdriver and the glue tube must touch.
constexpr zv::Vec2 kLeftOfHole{524.98f, 437.88f};
constexpr zv::Vec2 kFunnelBack{671.86f, 611.55f};
constexpr zv::Vec2 kJug{783.73f, 696.99f};
constexpr zv::Vec2 kBalloon{647.86f, 668.45f};

using Level12Test = ExperimentTest<Level12, 2>;

// The whole experiment in one run. The last argument of place() is the time to let pass after the
// drop, and it has to outlast the pause in which touch is off. The jug needs the longest wait, 11
// s: touch comes back only after about 8 s, and the balloon must then slide onto the shelf before
// it can be picked.
TEST_F(Level12Test, BuildsTheFountainAndLetsTheBalloonPushTheWaterOutWithItsSoundsToTheExplanation) {
    EXPECT_EQ(whichLevel, 2);
    EXPECT_EQ(node("detailScreen")->describeTexture(), "detail_screen_2.png");
    sim.tap({300, 300});
    auto* intro = dynamic_cast<zv::Label*>(node("introLabel"));
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(intro->getString(), experimentEntry(2)->introText);
    sim.tap({512, 384});
    sim.advance(3);
    game::expectNear(designPosition("trayPanel"), {815, 170});
    game::expectNear(designPosition("waterBottlePanel"), {450, 210});
    game::expectNear(designPosition("screwdriverPanel"), {150, 180});

    // Marked after the intro, so the taps that opened and closed it are not in the cue list
    // compared at the end.
    const game::Mark t = game::mark(sim);
    place("trayPanel", kTrayBack, 1);
    EXPECT_EQ(level()->getStepIndex(), 1);
    EXPECT_FALSE(hidden("trayFront"));
    EXPECT_FALSE(hidden("trayBack"));
    place("waterBottlePanel", kBottle, 1);
    EXPECT_EQ(level()->getStepIndex(), 2);
    EXPECT_FALSE(hidden("bottleFront"));
    EXPECT_TRUE(hidden("waterBottlePanel"));
    place("screwdriverPanel", kLeftOfHole, 8);
    EXPECT_EQ(level()->getStepIndex(), 3);
    EXPECT_EQ(node("bottleFront")->describeTexture(), "bottle_up_part_hole.png");
    place("strawPanel", kHole, 1);
    EXPECT_EQ(level()->getStepIndex(), 4);
    // The straw does not stay where it was dropped: from the hole at (619.98, 432.88) it ends
    // 16.86 to the right and 17.02 higher.
    game::expectNear(designPosition("straw"), {636.84f, 449.9f});
    place("gluePanel", kLeftOfHole, 6);
    EXPECT_EQ(level()->getStepIndex(), 5);
    EXPECT_FALSE(hidden("holePatch"));
    place("funnelPanel", kFunnelBack, 1);
    EXPECT_EQ(level()->getStepIndex(), 6);
    EXPECT_FALSE(hidden("funnelFront"));
    EXPECT_FALSE(hidden("funnelBack"));
    EXPECT_TRUE(hidden("heldFunnel"));
    // Taken before the drop, as place() also lets the 11 s pass; a time read afterwards could not
    // serve as the start of the 2.4 s delay.
    const double jugDrop = sim.time();
    place("jugPanel", kJug, 11);
    EXPECT_EQ(level()->getStepIndex(), 7);
    EXPECT_EQ(node("bottleWater")->describeTexture(), "zoom_bottle_water_ani_4.png") << "the bottle is full";
    game::expectNear(designPosition("balloonPanel"), {450, 190});
    const double balloonDrop = sim.time();
    // No time passes here, so the next three checks see the very moment of the drop.
    place("balloonPanel", kBalloon, 0);
    EXPECT_EQ(level()->getStepIndex(), 8);
    EXPECT_TRUE(level()->isTouchOn()) << "no pause after the last drop";
    EXPECT_TRUE(level()->getSettingPanel()->isOpen()) << "the column folds out for the finale";
    // Ends exactly when the explanation is due, 8 s after the balloon's drop.
    sim.advance(8);
    ASSERT_TRUE(directorPaused());

    const std::vector<game::Cue> cues = cuesSince(sim, t);
    // The list must match as a whole before single cues are read by index below. Counting from 0,
    // the jug's cues are 12 to 14, the balloon's 15 to 18 and the explanation's is 19.
    ASSERT_EQ(filesOf(cues),
              (std::vector<std::string>{"Button Tap.wav", "Correct_tap.wav",                // tray
                                        "Button Tap.wav", "Correct_tap.wav",                // bottle
                                        "Button Tap.wav", "holeSFX.mp3",                    // screwdriver
                                        "Button Tap.wav", "Correct_tap.wav",                // straw
                                        "Button Tap.wav", "DropSFX.mp3",                    // glue
                                        "Button Tap.wav", "Correct_tap.wav",                // funnel
                                        "Button Tap.wav", "Correct_tap.wav", "wtrSFx.mp3",  // jug
                                        "Button Tap.wav", "Correct_tap.wav", "Button Tap.wav", "wtrSFx.mp3",  // balloon
                                        "Button Tap.wav"}));  // explanation
    EXPECT_NEAR(cues[14].t - jugDrop, 2.4, 1e-6) << "the water runs into the funnel";
    EXPECT_NEAR(cues[17].t - balloonDrop, 0, 1e-6) << "the column folds out at once";
    EXPECT_NEAR(cues[18].t - balloonDrop, 1.3, 1e-6) << "the fountain";
    EXPECT_NEAR(cues[19].t - balloonDrop, 8, 1e-6) << "the explanation";
    auto* explanation = dynamic_cast<zv::Label*>(node("explanationLabel"));
    ASSERT_NE(explanation, nullptr);
    EXPECT_EQ(explanation->getString(), experimentEntry(2)->explanationText);
}

// Follows the jug's drop on one running clock: the water is still hidden at 1.45 s and shown at
// 1.55 s, the jug is tipped at 5.4 s, the funnel is still in place with touch off at 7.95 s, and
// by 8.35 s it is 1000 units higher and touch is back. Each advance adds to the one before, so
// changing one shifts all later checks.
TEST_F(Level12Test, TheBottleFillsThroughTheFunnelWhichIsLiftedAwayAsTheBalloonComes) {
    playScriptTo(6);
    place("jugPanel", kJug, 0);
    EXPECT_EQ(node("funnelFront")->getLocalZOrder(), 1) << "in front of the pouring jug";
    sim.advance(1.45);
    EXPECT_TRUE(hidden("bottleWater"));
    sim.advance(0.1);
    EXPECT_FALSE(hidden("bottleWater"));
    sim.advance(3.85);
    EXPECT_FLOAT_EQ(node("jug")->getRotation(), 90) << "tipped, leaving to the right";
    sim.advance(2.55);
    game::expectNear(designPosition("funnelBack"), {671.86f, 611.55f});
    EXPECT_FALSE(level()->isTouchOn());
    sim.advance(0.4);
    EXPECT_TRUE(level()->isTouchOn());
    game::expectNear(designPosition("funnelBack"), {671.86f, 1611.55f});
    EXPECT_GT(designPosition("balloonPanel").x, -200) << "the balloon slides in";
}

// Brackets each change between two checks, counted from the balloon's drop: the jet appears
// between 0.95 and 1.15 s, and the bottle's water vanishes between 2.85 and 2.95 s.
TEST_F(Level12Test, TheFountainRunsFromOneSecondAndTheBottleIsEmptyAtTwoPointNine) {
    playScriptTo(7);
    place("balloonPanel", kBalloon, 0);
    game::expectNear(designPosition("balloon"), kBalloon);
    EXPECT_EQ(node("balloon")->getLocalZOrder(), 100);
    sim.advance(0.95);
    EXPECT_TRUE(hidden("waterJet"));
    sim.advance(0.2);
    EXPECT_FALSE(hidden("waterJet"));
    sim.advance(1.7);
    EXPECT_FALSE(hidden("bottleWater"));
    EXPECT_EQ(node("balloon")->describeTexture(), "balloon_ani_6.png") << "the balloon has shrunk";
    EXPECT_EQ(node("trayWater")->getOpacity(), 255);
    sim.advance(0.1);
    EXPECT_TRUE(hidden("bottleWater")) << "emptied";
    EXPECT_EQ(node("waterJet")->describeTexture(), "water_ani_11.png");
}

// Uses raw touches instead of place() so that the finger can be lifted far from the target. Unlike
// the earlier steps, the last drop does not turn touch off, so this lift does reach the level and
// must not count as a wrong drop or bring the shelf item back.
TEST_F(Level12Test, TheBalloonsShelfItemStaysAwayAfterItsDropAndLaterTouchesDoNothing) {
    playScriptTo(7);
    const game::Mark t = game::mark(sim);
    sim.down(at("balloonPanel"));
    sim.move(layerPoint(kBalloon));
    sim.up({100, 650});  // the same finger's lift is delivered: touch stays on
    EXPECT_EQ(filesOf(cuesSince(sim, t)),
              (std::vector<std::string>{"Button Tap.wav", "Correct_tap.wav", "Button Tap.wav"}));
    EXPECT_FALSE(hidden("balloon"));
    EXPECT_TRUE(hidden("balloonPanel"));
    EXPECT_FALSE(node("balloonPanel")->isVisible());
    // A second mark separates the touches made after the finish from the drop itself; the
    // fountain's delayed sound is the only cue due in this window.
    const game::Mark later = game::mark(sim);
    tapEmptyCorner();
    sim.drag(layerPoint({450, 190}), layerPoint(kBalloon));
    sim.advance(1);
    EXPECT_EQ(filesOf(cuesSince(sim, later)), (std::vector<std::string>{"wtrSFx.mp3"})) << "only the fountain's";
    EXPECT_EQ(level()->getStepIndex(), 8);
    EXPECT_TRUE(hidden("balloonPanel"));
    EXPECT_FALSE(node("balloonPanel")->isVisible());
}

// The tray is accepted while the finger is still moving. The further move and the lift far from
// the target must then be ignored, or a Wrong_tap.wav would follow the success sound.
TEST_F(Level12Test, ASuccessDuringTheMoveSwallowsTheRestOfThatTouch) {
    playScriptTo(-1);
    const game::Mark t = game::mark(sim);
    sim.down(at("trayPanel"));
    sim.move(layerPoint(kTrayBack));
    EXPECT_EQ(level()->getStepIndex(), 1);
    sim.move({100, 100});
    sim.up({100, 100});
    EXPECT_EQ(filesOf(cuesSince(sim, t)), (std::vector<std::string>{"Button Tap.wav", "Correct_tap.wav"}));
}

TEST_F(Level12Test, TheBottleFollowsAnyDragAtItsStepButOnlyAPickedOneReachesItsTarget) {
    playScriptTo(1);
    const game::Mark t = game::mark(sim);
    // The finger goes down away from the bottle, so nothing is picked and no Button Tap.wav
    // sounds, yet the bottle still follows the move.
    sim.down({100, 650});
    sim.move(layerPoint(kBottle));
    game::expectNear(designPosition("waterBottlePanel"), kBottle);
    EXPECT_EQ(level()->getStepIndex(), 1) << "the hint marker waits parked";
    sim.up(layerPoint(kBottle));
    EXPECT_EQ(filesOf(cuesSince(sim, t)), (std::vector<std::string>{"Wrong_tap.wav"}));
    game::expectNear(designPosition("waterBottlePanel"), {450, 210});
    EXPECT_GT(node("waterBottlePanel")->getNumberOfRunningActions(), 0u) << "pulsing again";
    // A proper pick afterwards still works, so the failed drag has left nothing behind that blocks
    // the step.
    place("waterBottlePanel", kBottle, 1);
    EXPECT_EQ(level()->getStepIndex(), 2);
}

TEST_F(Level12Test, ATapAnywhereIsAWrongDropOfTheWaitingItemFromTheBottleOnButNotOfTheTray) {
    playScriptTo(-1);
    game::Mark t = game::mark(sim);
    tapEmptyCorner();
    EXPECT_TRUE(cuesSince(sim, t).empty());
    place("trayPanel", kTrayBack, 1);
    // Step 1 waits for the bottle and step 2 for the screwdriver. The bottle is placed at the end
    // of the first pass only, which leaves the level at step 2 for the drag below.
    for (int step = 1; step <= 2; ++step) {
        t = game::mark(sim);
        tapEmptyCorner();
        EXPECT_EQ(filesOf(cuesSince(sim, t)), (std::vector<std::string>{"Wrong_tap.wav"})) << step;
        if (step == 1) place("waterBottlePanel", kBottle, 1);
    }
    // Before the screwdriver is picked, a drag cannot pierce the bottle.
    sim.drag({100, 650}, layerPoint(kLeftOfHole));
    EXPECT_EQ(level()->getStepIndex(), 2);
    EXPECT_TRUE(hidden("screwdriver"));
}

TEST_F(Level12Test, TheTrayPickedWhileSlidingInStopsAndALiftSendsItToTheEndOfItsSlide) {
    startPlay();
    sim.advance(1.5);
    const zv::Vec2 halfway = at("trayPanel");
    sim.down(halfway);
    // Holding the finger still for 30 frames would show any slide that kept running, hence the
    // exact comparison with the starting point.
    sim.frames(30);
    EXPECT_EQ(at("trayPanel"), halfway) << "the slide stopped where it was";
    sim.up(halfway);
    EXPECT_EQ(level()->getStepIndex(), -1);
    sim.advance(3);
    game::expectNear(designPosition("trayPanel"), {815, 170});
}

TEST_F(Level12Test, ABottleStillSlidingInWhenALiftSendsItBackStaysOnItsPlace) {
    startPlay();
    sim.advance(0.5);
    place("trayPanel", kTrayBack, 1.1);
    // Guards the premise: if the bottle had already arrived at x = 450, the rest of the test would
    // pass without testing anything.
    ASSERT_LT(designPosition("waterBottlePanel").x, 100) << "still sliding in";
    tapEmptyCorner();
    game::expectNear(designPosition("waterBottlePanel"), {450, 210});
    sim.advance(2);
    // Not carried on by the rest of its slide.
    game::expectNear(designPosition("waterBottlePanel"), {450, 210});
}

TEST_F(Level12Test, TheScrewdriverPickedWhileSlidingInComesBackWholeOnItsShelfPlace) {
    startPlay();
    sim.advance(0.5);
    place("trayPanel", kTrayBack, 1.1);
    place("waterBottlePanel", kBottle, 1);
    ASSERT_LT(designPosition("screwdriverPanel").x, 100) << "still sliding in";
    // Picking swaps the shelf picture for the separate screwdriver sprite, so the lift below is
    // aimed at that sprite. The item must return to x = 150, its full shelf place, and not to the
    // point of the slide where it was caught.
    sim.down(at("screwdriverPanel"));
    EXPECT_FALSE(node("screwdriverPanel")->isVisible());
    sim.up(at("screwdriver"));
    EXPECT_TRUE(node("screwdriverPanel")->isVisible());
    game::expectNear(designPosition("screwdriverPanel"), {150, 180});
    sim.advance(1);
    game::expectNear(designPosition("screwdriverPanel"), {150, 180});
}

// The restart comes 1 s after the balloon's drop, with the fountain sound (1.3 s) and the
// explanation (8 s) still pending.
TEST_F(Level12Test, RestartsFreshDuringTheFountainAndTheBackKeyLeavesAtOnce) {
    playScriptTo(7);
    place("balloonPanel", kBalloon, 1);
    expectRestartsFresh();
    startPlay();
    const game::Mark t = game::mark(sim);
    // 9 s is longer than the old scene's last delay of 8 s, so a call that survived the restart
    // would show up here.
    sim.advance(9);
    EXPECT_TRUE(cuesSince(sim, t).empty()) << "no fountain sound, no explanation from the old scene";
    EXPECT_EQ(sim.find("explanationLabel"), nullptr);
    EXPECT_EQ(level()->getStepIndex(), -1);
    const game::Mark beforeBack = game::mark(sim);
    sim.backKey();
    sim.frames(1);
    EXPECT_NE(sim.layerAs<LevelScene>(), nullptr);
    EXPECT_TRUE(cuesSince(sim, beforeBack).empty());
}

}  // namespace
