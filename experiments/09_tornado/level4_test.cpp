/*
 * Plays the tornado experiment through simulated touches and a simulated clock, and checks steps,
 * sounds, pictures and timing. Most tests bring the scene to a known point with startPlay() or
 * stackBottles(), act, and then compare the cues recorded since a mark. Because the clock moves
 * only when a test advances it, the tests can probe just before and just after a moment, such as
 * 12.05 s and 12.15 s around the end of the turn.
 */
#include "experiments/09_tornado/Level4.h"

#include <gtest/gtest.h>

#include "app/Globals.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "framework/Catalogue.h"
#include "framework/SettingPnl.h"
#include "menus/LevelScene.h"
#include "tests/game/TornadoFixture.h"

using game::cuesSince;
using game::directorPaused;
using game::filesOf;
using game::onScreen;
using namespace tornado;

// Goes through the whole experiment in one run, so each block relies on the state and the clock
// left by the one before it.
TEST_F(Level4Test, PlaysFromTheDetailScreenThroughEveryStepToTheExplanation) {
    ASSERT_NE(level(), nullptr);
    EXPECT_EQ(whichLevel, 9);
    // Step -1 means that nothing has been picked yet; picking the first item makes it 0.
    EXPECT_EQ(level()->getStepIndex(), -1);
    EXPECT_TRUE(directorPaused());
    EXPECT_FALSE(level()->isTouchOn());
    EXPECT_EQ(node("detailScreen")->describeTexture(), "detail_screen_9.png");

    sim.tap({300, 300});
    EXPECT_TRUE(directorPaused()) << "the intro popup pauses again";
    auto* intro = dynamic_cast<zv::Label*>(node("introLabel"));
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(intro->getString(), "In this experiment, we will make tornado in the bottle.");
    EXPECT_EQ(sim.find("detailScreen"), nullptr);
    sim.tap({512, 384});
    EXPECT_FALSE(directorPaused());
    EXPECT_EQ(sim.find("introLabel"), nullptr);
    EXPECT_EQ(filesOf(cuesSince(sim, 0)),
              (std::vector<std::string>{"Button Tap.wav", "Button Tap.wav", "Button Tap.wav"}));

    // All three slide-ins end 3 s after play starts, whatever their own delays.
    sim.advance(3);
    EXPECT_NEAR(node("fullBottlePanel")->getPositionX(), 750, 1e-3);
    EXPECT_NEAR(node("nozzlePanel")->getPositionX(), 512, 1e-3);
    EXPECT_NEAR(node("emptyBottlePanel")->getPositionX(), 250, 1e-3);

    const game::Mark dropStart = game::mark(sim);
    // The last argument is the time let pass after the drop. It matches the pause of each carry,
    // 1, 1 and 5 s, so that touches count again for the next one.
    place("fullBottlePanel", kLowerBottle, 1);
    EXPECT_EQ(level()->getStepIndex(), 1);
    EXPECT_FALSE(level()->isHidden(node("lowerBottle")));
    place("nozzlePanel", kNozzle, 1);
    EXPECT_EQ(level()->getStepIndex(), 2);
    place("emptyBottlePanel", kUpperBottle, 5);
    EXPECT_EQ(level()->getStepIndex(), 3);
    EXPECT_EQ(filesOf(cuesSince(sim, dropStart)),
              (std::vector<std::string>{"Button Tap.wav", "Correct_tap.wav", "Button Tap.wav", "Correct_tap.wav",
                                        "Button Tap.wav", "Correct_tap.wav"}));

    sim.tap(layerPoint({512, 478.28f}));
    EXPECT_EQ(level()->getStepIndex(), 4);
    EXPECT_TRUE(level()->isHidden(node("arrow")));
    EXPECT_FALSE(level()->isHidden(node("joinedBottles")));
    sim.advance(6.0);
    EXPECT_EQ(node("joinedBottles")->describeTexture(), "bottle_use_arrow_2.png");
    // Brings the time since the arrow tap to 12.2 s, just past the 12.1 s the turning takes.
    sim.advance(6.2);

    const game::Mark lastTap = game::mark(sim);
    sim.tap(layerPoint(kNozzle));
    EXPECT_EQ(level()->getStepIndex(), 5);
    EXPECT_TRUE(level()->getSettingPanel()->isOpen()) << "the column folds out for the finale";
    // The animation ends 4.5 s after the tap, 0.3 s of delay and 14 frames of 0.3 s, so its last
    // picture must be showing.
    sim.advance(4.6);
    EXPECT_EQ(node("joinedBottles")->describeTexture(), "bottle_ani_6.png");
    // 4.6 + 3.6 = 8.2 s after the tap, past the 8 s at which the explanation pauses the game.
    sim.advance(3.6);
    ASSERT_TRUE(directorPaused());

    const std::vector<game::Cue> finale = cuesSince(sim, lastTap);
    ASSERT_EQ(filesOf(finale), (std::vector<std::string>{"Button Tap.wav", "Correct_tap.wav", "Button Tap.wav",
                                                         "wtrSFx.mp3", "Button Tap.wav"}));
    // Both times are measured from the click of the neck tap, finale[0]: the water sound has its
    // own 1.5 s delay, and the last click comes with the explanation at 8 s.
    EXPECT_NEAR(finale[3].t - finale[0].t, 1.5, 1e-6);
    EXPECT_NEAR(finale[4].t - finale[0].t, 8.0, 1e-6);
    auto* explanation = dynamic_cast<zv::Label*>(node("explanationLabel"));
    ASSERT_NE(explanation, nullptr);
    EXPECT_EQ(explanation->getString(), experimentEntry(9)->explanationText);
    // The curly apostrophe is written as its UTF-8 bytes, to check that it reaches the label
    // unchanged.
    EXPECT_NE(explanation->getString().find("You\xE2\x80\x99ll notice"), std::string::npos);

    sim.tap({512, 384});
    EXPECT_FALSE(directorPaused());
    EXPECT_EQ(sim.find("explanationLabel"), nullptr);
    // After the last step no touch changes anything.
    sim.drag({100, 100}, {900, 600});
    EXPECT_EQ(level()->getStepIndex(), 5);
    EXPECT_EQ(node("joinedBottles")->describeTexture(), "bottle_ani_6.png");
}

TEST_F(Level4Test, WhileTheDetailScreenShowsNothingMovesAndTheFirstTapStartsPlay) {
    const zv::Vec2 lampScale{node("statusLamp")->getScaleX(), 0};
    const std::string lampImage = node("statusLamp")->describeTexture();
    // The director is paused, so 3 s of simulated time must leave the lamp's picture and width as
    // they were.
    sim.advance(3);
    EXPECT_EQ(node("statusLamp")->describeTexture(), lampImage);
    EXPECT_FLOAT_EQ(node("statusLamp")->getScaleX(), lampScale.x);
    EXPECT_EQ(level()->getStepIndex(), -1);
    sim.tap({900, 700});
    EXPECT_NE(sim.find("introLabel"), nullptr);
}

// The slide takes 3 s, so a touch at 1.5 s catches the bottle on its way. A wrong drop sends it to
// its shelf place at x = 750, not to where it was caught.
TEST_F(Level4Test, AnItemPickedWhileSlidingInReturnsToTheEndOfItsSlide) {
    startPlay();
    sim.advance(1.5);
    const zv::Vec2 halfway = at("fullBottlePanel");
    sim.down(halfway);
    EXPECT_EQ(level()->getStepIndex(), 0);
    sim.frames(30);
    EXPECT_EQ(at("fullBottlePanel"), halfway) << "the slide stopped where it was";
    const game::Mark beforeLift = game::mark(sim);
    sim.up(halfway);
    EXPECT_EQ(filesOf(cuesSince(sim, beforeLift)), (std::vector<std::string>{"Wrong_tap.wav"}));
    // The lift takes the step back from 0 to -1, so the bottle can be picked again.
    EXPECT_EQ(level()->getStepIndex(), -1);
    EXPECT_NEAR(node("fullBottlePanel")->getPositionX(), 750, 1e-3);
    EXPECT_GT(node("fullBottlePanel")->getNumberOfRunningActions(), 0) << "pulsing again";
    EXPECT_EQ(node("fullBottlePanel")->getLocalZOrder(), 0);
}

// A tap without any movement counts as a pick followed by a wrong drop, hence the two sounds.
TEST_F(Level4Test, PickAndLiftClicksThenPlaysTheWrongDropSound) {
    startPlay();
    sim.advance(3);
    const game::Mark t = game::mark(sim);
    sim.tap(at("fullBottlePanel"));
    EXPECT_EQ(filesOf(cuesSince(sim, t)), (std::vector<std::string>{"Button Tap.wav", "Wrong_tap.wav"}));
    EXPECT_TRUE(game::parked(level()->getHintMarker())) << "parked again";
}

// The drop is accepted as soon as the move reaches the target, with the finger still down. The
// later move and lift must neither drag the placed bottle nor sound a wrong drop.
TEST_F(Level4Test, ASuccessDuringTheMoveSwallowsTheRestOfThatTouch) {
    startPlay();
    sim.advance(3);
    const game::Mark t = game::mark(sim);
    sim.down(at("fullBottlePanel"));
    sim.move(layerPoint(kLowerBottle));
    EXPECT_EQ(level()->getStepIndex(), 1);
    sim.move({100, 100});
    sim.up({100, 100});
    EXPECT_EQ(filesOf(cuesSince(sim, t)), (std::vector<std::string>{"Button Tap.wav", "Correct_tap.wav"}));
    EXPECT_EQ(node("lowerBottle")->getPosition(), design(kLowerBottle.x, kLowerBottle.y));
}

// A touch that begins during a pause stays ignored to its end: here the pause runs out while the
// finger is down, and even reaching the nozzle's target places nothing.
TEST_F(Level4Test, TouchesDuringAPauseAreIgnoredEvenWhenTheyOutlastIt) {
    startPlay();
    sim.advance(3);
    place("fullBottlePanel", kLowerBottle, 0.5);
    const game::Mark t = game::mark(sim);
    sim.down(at("nozzlePanel"));  // 0.5 s into the 1 s pause
    sim.advance(1);
    sim.move(layerPoint(kNozzle));
    sim.up(layerPoint(kNozzle));
    EXPECT_TRUE(cuesSince(sim, t).empty());
    EXPECT_EQ(level()->getStepIndex(), 1);
    EXPECT_TRUE(level()->isHidden(node("nozzle")));
    // Lifting at step 1 before the nozzle was picked does nothing: it pulses.
    sim.tap({900, 650});
    // Still counted from the same mark, so this covers the ignored drag and the tap together.
    EXPECT_TRUE(cuesSince(sim, t).empty());
}

TEST_F(Level4Test, TheArrowCanBeTappedWhileItIsStillRocking) {
    stackBottles();
    // The rocking lasts 11 s, so the arrow is still moving at this point.
    sim.advance(2.5);
    ASSERT_GT(node("arrow")->getNumberOfRunningActions(), 0);
    sim.tap(layerPoint({512, 478.28f}));
    EXPECT_EQ(level()->getStepIndex(), 4);
    EXPECT_EQ(node("arrow")->getNumberOfRunningActions(), 0);
    EXPECT_TRUE(level()->isHidden(node("arrow")));
}

// The turning ends 12.1 s after the arrow tap. A tap at 12.05 s must be ignored and one at 12.15 s
// accepted.
TEST_F(Level4Test, TheNeckTapWorksOnlyOnceTheTurnIsOverAfterTwelvePointOneSeconds) {
    stackBottles();
    sim.tap(layerPoint({512, 478.28f}));
    sim.advance(12.05);
    sim.tap(layerPoint(kNozzle));
    EXPECT_EQ(level()->getStepIndex(), 4) << "the bottles still turn";
    sim.advance(0.1);
    sim.tap(layerPoint(kNozzle));
    EXPECT_EQ(level()->getStepIndex(), 5);
}

// Times run from the neck tap: no burst at 2.9 s, bursts at 3.1 s, no explanation at 7.9 s, and
// the explanation with its pause at 8 s.
TEST_F(Level4Test, FinaleBurstsAfterThreeSecondsAndExplainsAfterEight) {
    stackBottles();
    sim.tap(layerPoint({512, 478.28f}));
    sim.advance(12.2);
    sim.tap(layerPoint(kNozzle));
    sim.advance(2.9);
    EXPECT_EQ(sim.find("finaleBurst1"), nullptr);
    sim.advance(0.2);
    EXPECT_NE(sim.find("finaleBurst3"), nullptr);
    sim.advance(4.8);
    EXPECT_EQ(sim.find("explanationLabel"), nullptr);
    EXPECT_FALSE(directorPaused());
    sim.advance(0.1);
    EXPECT_NE(sim.find("explanationLabel"), nullptr);
    EXPECT_TRUE(directorPaused());
}

TEST_F(Level4Test, RestartBuildsAFreshSceneFromItsDetailScreen) {
    stackBottles();
    auto* panel = level()->getSettingPanel();
    // The column is opened and given a second to unfold before its reload button is tapped.
    panel->openClose(panel);
    sim.advance(1);
    Level4* old = level();
    sim.tap(onScreen(node("reloadButton")));
    sim.frames(1);
    ASSERT_NE(level(), nullptr);
    // The old pointer is only compared, not followed, as its scene has been replaced.
    EXPECT_NE(level(), old);
    EXPECT_EQ(level()->getStepIndex(), -1);
    EXPECT_NE(sim.find("detailScreen"), nullptr);
    EXPECT_TRUE(directorPaused());
}

TEST_F(Level4Test, BackKeyLeavesForLevelSelectAtOnceAndSilentlyEvenWhilePaused) {
    // The detail screen holds the game paused here, so the key has to work without a running
    // clock.
    ASSERT_TRUE(directorPaused());
    const game::Mark t = game::mark(sim);
    sim.backKey();
    sim.frames(1);
    EXPECT_NE(sim.layerAs<LevelScene>(), nullptr);
    EXPECT_FALSE(directorPaused()) << "level select needs a running clock";
    EXPECT_TRUE(cuesSince(sim, t).empty());
    const auto scenes = sim.eventsOfType("scene");
    EXPECT_EQ(scenes.back().event.text("class"), "LevelScene");
    EXPECT_EQ(scenes.back().event.text("transition"), "none");

    // Level select's one-second timer runs: picking the first experiment
    // dispatches it.
    sim.tap(onScreen(sim.find("thumbnail1")));
    sim.advance(1);
    // Class numbers do not follow the order of the experiments: the first one is Level10, just as
    // Level4 is the ninth.
    EXPECT_EQ(sim.eventsOfType("scene").back().event.text("class"), "Level10");
}
