/*
 * Plays the fourth experiment with simulated touches on a simulated clock, checking the step
 * index, what is shown or hidden, where things stand, and which sounds play when. One test goes
 * through the whole script to the explanation and the restart; the others mostly jump ahead with
 * playScriptTo and study a single moment. Expected places are design coordinates, which layerPoint
 * turns into touch points, while at() gives the touch point of a named node. Sounds are read back
 * from a mark, so a mark has to be taken before the gesture whose sounds are to count.
 */
#include "experiments/04_popcorn/Level3.h"

#include <gtest/gtest.h>

#include <cmath>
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

// Drop points, then the resting places of the first and last kernel in the glass. They are written
// out as plain numbers, so a change to the scene's layout has to be repeated here.
constexpr zv::Vec2 kGlass{512, 450};
constexpr zv::Vec2 kBowl{650, 700};
constexpr zv::Vec2 kVinegar{672.83f, 556.58f};
constexpr zv::Vec2 kPowderBowl{766.54f, 510.7f};
constexpr zv::Vec2 kSpoonTarget{730.22f, 564.21f};
constexpr zv::Vec2 kFirstKernelInGlass{472.12f, 353.44f};
constexpr zv::Vec2 kLastKernelInGlass{552, 421.37f};

class Level3Test : public ExperimentTest<Level3, 4> {
protected:
    // Whole turns count: a kernel that has spun once reads 360, not 0, and the dance checks start
    // from that value.
    float rotationOf(int k) const { return node(numbered("kernel%d", k))->getRotation(); }
};

TEST_F(Level3Test, PlaysEveryStepWithItsSoundsToTheExplanation) {
    EXPECT_EQ(whichLevel, 4);
    EXPECT_EQ(node("detailScreen")->describeTexture(), "detail_screen_4.png");
    startPlay();
    sim.advance(4);
    game::expectNear(designPosition("glassPanel"), {840, 220});
    game::expectNear(designPosition("popcornBowlPanel"), {540, 190});
    game::expectNear(designPosition("vinegarBottlePanel"), {250, 210});

    // Marked before the first pick, so the list compared at the end begins with the glass's own
    // tap and chime.
    game::Mark t = game::mark(sim);
    place("glassPanel", kGlass, 1);
    EXPECT_EQ(level()->getStepIndex(), 1);
    EXPECT_FALSE(hidden("glassBack"));
    EXPECT_FALSE(hidden("water"));
    EXPECT_FALSE(hidden("glassFront"));
    // Only hidden, where it was dropped.
    EXPECT_TRUE(hidden("glassPanel"));
    game::expectNear(designPosition("glassPanel"), kGlass);

    const double bowlDrop = sim.time();
    // Touch stays off for 4.2 s after this drop, so a shorter wait would leave the vinegar bottle
    // impossible to pick.
    place("popcornBowlPanel", kBowl, 4.2);
    EXPECT_EQ(level()->getStepIndex(), 2);
    EXPECT_TRUE(game::parked(node("popcornBowlPanel")));
    EXPECT_TRUE(hidden("popcornBowlPanel"));

    const double vinegarDrop = sim.time();
    place("vinegarBottlePanel", kVinegar, 2.7);
    EXPECT_EQ(level()->getStepIndex(), 3);
    EXPECT_TRUE(game::parked(node("vinegarBottlePanel")));
    sim.advance(4);
    game::expectNear(designPosition("powderBowlPanel"), {700, 180});
    game::expectNear(designPosition("spoonPanel"), {250, 175});

    place("powderBowlPanel", kPowderBowl, 1);
    EXPECT_EQ(level()->getStepIndex(), 4);
    EXPECT_TRUE(hidden("powderBowlPanel"));
    // Like the glass, the powder bowl is hidden at its drop point, while the popcorn bowl, the
    // vinegar and the spoon are parked.
    game::expectNear(designPosition("powderBowlPanel"), kPowderBowl);

    // A second mark lets the last five sounds be indexed from the spoon's pick: 0 is the pick and
    // 1 the drop, from which the others are timed.
    const game::Mark spoonMark = game::mark(sim);
    place("spoonPanel", kSpoonTarget, 0);
    EXPECT_EQ(level()->getStepIndex(), 5);
    EXPECT_TRUE(game::parked(node("spoonPanel")));
    game::expectNear(designPosition("spoon"), {810, 600});
    EXPECT_FALSE(level()->getSettingPanel()->isOpen());
    sim.advance(3);
    EXPECT_TRUE(level()->getSettingPanel()->isOpen()) << "completion, 3 s after the spoon";
    EXPECT_EQ(node("water")->describeTexture(), "water_up.png");
    sim.advance(8);
    ASSERT_TRUE(directorPaused());

    // The indexes used below follow from this order: 0 to 3 belong to the glass and the bowl's
    // pick and drop, 4 to 17 are the fourteen kernel sounds, 18 and 19 the vinegar's pick and
    // drop, and 20 its fizz. A sound added earlier in the list shifts all the later ones.
    std::vector<std::string> expected = {"Button Tap.wav", "Correct_tap.wav", "Button Tap.wav", "put_bottle_SFX.mp3"};
    expected.insert(expected.end(), 14, "DropSFX.mp3");
    for (const char* cue :
         {"Button Tap.wav", "put_bottle_SFX.mp3", "spring_alcohol_SFX.mp3", "Button Tap.wav", "Correct_tap.wav",
          "Button Tap.wav", "put_bottle_SFX.mp3", "DropSFX.mp3", "Button Tap.wav", "Button Tap.wav"})
        expected.emplace_back(cue);
    const std::vector<game::Cue> cues = cuesSince(sim, t);
    // Has to be an ASSERT, because the checks after it index into the list and would read past the
    // end of a shorter one.
    ASSERT_EQ(filesOf(cues), expected);
    // The drop sounds every 0.3 s from the bowl's drop, the last on 4.2 s.
    for (int i = 0; i < 14; ++i) EXPECT_NEAR(cues[4 + i].t - bowlDrop, 0.3 * (i + 1), 1e-6) << i;
    EXPECT_NEAR(cues[20].t - vinegarDrop, 1.3, 1e-6) << "the vinegar fizzes";
    const std::vector<game::Cue> finale = cuesSince(sim, spoonMark);
    ASSERT_EQ(finale.size(), 5u);
    EXPECT_NEAR(finale[2].t - finale[1].t, 2.3, 1e-6) << "the powder drops in";
    EXPECT_NEAR(finale[3].t - finale[1].t, 3.0, 1e-6) << "the settings panel folds out";
    EXPECT_NEAR(finale[4].t - finale[1].t, 11.0, 1e-6) << "the explanation: 8 s after completion";
    auto* explanation = dynamic_cast<zv::Label*>(node("explanationLabel"));
    ASSERT_NE(explanation, nullptr);
    EXPECT_EQ(explanation->getString(), experimentEntry(4)->explanationText);

    sim.tap({512, 384});
    EXPECT_FALSE(directorPaused());
    expectRestartsFresh();
}

// The last sound and the end of the touch pause both fall on 4.2 s. One frame earlier there are 13
// drop sounds, the latest at 3.9 s, and the 2 in each sum are the bowl's pick and drop.
TEST_F(Level3Test, TheFourteenthDropSoundAndTheReturnOfTouchShareOneTick) {
    playScriptTo(1);
    const game::Mark t = game::mark(sim);
    const double drop = sim.time();
    place("popcornBowlPanel", kBowl, 0);
    sim.advance(4.2 - 1.0 / 60);
    EXPECT_FALSE(level()->isTouchOn());
    EXPECT_EQ(filesOf(cuesSince(sim, t)).size(), 2u + 13u);
    sim.frames(1);
    EXPECT_TRUE(level()->isTouchOn());
    const std::vector<game::Cue> cues = cuesSince(sim, t);
    ASSERT_EQ(cues.size(), 2u + 14u);
    EXPECT_NEAR(cues.back().t - drop, 4.2, 1e-6);
    // A fifteenth sound would come at 4.5 s, well within this extra second.
    sim.advance(1);
    EXPECT_EQ(cuesSince(sim, t).size(), 2u + 14u) << "touch coming back stopped them";
}

TEST_F(Level3Test, ThePopcornFliesInOneAfterAnotherAndIsAllInTheGlassAtFourPointEight) {
    playScriptTo(1);
    place("popcornBowlPanel", kBowl, 0);
    EXPECT_FALSE(hidden("kernel14"));
    sim.advance(0.6);
    game::expectNear(designPosition("kernel0"), kFirstKernelInGlass);
    EXPECT_NEAR(rotationOf(0), 360, 1e-3) << "it turned once on the way down";
    sim.advance(4.2 - 0.6);
    // At 4.2 s the last kernel is still at its place in the bowl, yet touch is already on: the
    // player may go on before the popcorn has finished falling.
    game::expectNear(designPosition("kernel14"), {659.86f, 680.45f});
    EXPECT_TRUE(level()->isTouchOn());
    // The flight takes 0.6 s, so the kernel lands at 4.2 + 0.6 = 4.8 s. One frame before that it
    // must still be visibly short of its place, which catches a landing that comes too early.
    sim.advance(0.6 - 1.0 / 60);
    EXPECT_GT(std::abs(designPosition("kernel14").y - kLastKernelInGlass.y), 0.1f);
    sim.frames(1);
    game::expectNear(designPosition("kernel14"), kLastKernelInGlass);
}

TEST_F(Level3Test, AfterTheSpoonTheWaterFizzesAndThePopcornDancesWhateverThePlayerDoes) {
    playScriptTo(4);
    const game::Mark t = game::mark(sim);
    place("spoonPanel", kSpoonTarget, 0);
    const double drop = sim.time();
    sim.advance(1.5);
    sim.drag({100, 100}, {900, 600});
    sim.tap(at("glassFront"));
    // Counts from the drop instead of adding a fixed wait, so any time the drag and the tap used
    // up does not shift the check.
    sim.advance(drop + 3 - sim.time());
    EXPECT_TRUE(level()->getSettingPanel()->isOpen()) << "completed 3 s after the drop";
    sim.advance(0.5);
    // The first piece turns clockwise first, the others the other way.
    EXPECT_NEAR(rotationOf(0), 360 + 180, 1e-3);
    // The 360 is the turn made while falling into the glass; the dance swings half a turn to
    // either side of it.
    for (int k = 1; k < Level3::kKernels; ++k) EXPECT_NEAR(rotationOf(k), 360 - 180, 1e-3) << k;
    sim.advance(1.5);
    for (int k = 0; k < Level3::kKernels; ++k) EXPECT_NEAR(rotationOf(k), 360, 1e-3) << "back in place " << k;
    for (const char* name : {"glassPanel", "popcornBowlPanel", "vinegarBottlePanel", "powderBowlPanel"})
        sim.tap(at(name));
    EXPECT_EQ(level()->getStepIndex(), 5);
    // The two taps after the put-down and the powder's drop would be joined by others if a touch
    // on a used item were still answered; the single closing tap is the settings panel.
    EXPECT_EQ(filesOf(cuesSince(sim, t)),
              (std::vector<std::string>{"Button Tap.wav", "put_bottle_SFX.mp3", "DropSFX.mp3", "Button Tap.wav"}));
}

// One vinegar drop: the powder bowl, idle off the left edge, must not follow
// the same finger; it comes in when touch does.
TEST_F(Level3Test, ASuccessfulDropMovesNothingElseInTheSameMove) {
    playScriptTo(2);
    // Uses separate down, move and up calls instead of place, so that the scene can be checked
    // while the finger is still held at the target.
    sim.down(at("vinegarBottlePanel"));
    sim.move(layerPoint(kVinegar));
    EXPECT_EQ(level()->getStepIndex(), 3);
    game::expectNear(designPosition("powderBowlPanel"), {-200, 180});
    sim.up(layerPoint(kVinegar));
    // First the 2.7 s that follow the vinegar's drop, then the 4 s in which the powder bowl slides
    // in.
    sim.advance(2.7 + 4);
    game::expectNear(designPosition("powderBowlPanel"), {700, 180});
    EXPECT_FALSE(hidden("powderBowlPanel"));
}

// A pick during the slide already counts as step 0, and a lift away from the target sets the index
// to -1. The glass then ends at the same place on the shelf as after an undisturbed slide.
TEST_F(Level3Test, TheGlassPickedWhileSlidingInStopsAndALiftSendsItToTheEndOfItsSlide) {
    startPlay();
    sim.advance(2);
    const zv::Vec2 halfway = at("glassPanel");
    sim.down(halfway);
    EXPECT_EQ(level()->getStepIndex(), 0);
    sim.frames(30);
    // Compared exactly, not nearly: over 30 frames even a slow remainder of the slide would show.
    EXPECT_EQ(at("glassPanel"), halfway) << "the slide stopped where it was";
    sim.up(halfway);
    EXPECT_EQ(level()->getStepIndex(), -1);
    sim.advance(3);
    game::expectNear(designPosition("glassPanel"), {840, 220});
}

}  // namespace
