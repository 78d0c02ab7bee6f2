/*
 * Plays the fifth experiment with simulated touches, from the parts on the shelf to the train's
 * two runs through the spring, the explanation and the restart. Beyond the full script, the tests
 * cover how lifts are judged once the train is ready: a lift outside the spring is a wrong drop,
 * one that follows a successful drop is not, and after the second run touches do nothing. Times
 * are measured from the drop, since that is the moment the scene starts the run, the spring's
 * sound and the touch pause.
 */
#include "experiments/05_train/Level11.h"

#include <gtest/gtest.h>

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

// The same numbers as in the scene, repeated by hand; the spring's mouth is its centre plus 370,
// so 512 + 370 = 882.
constexpr zv::Vec2 kSpring{512, 554.15f};
constexpr zv::Vec2 kBattery{620, 359.44f};
constexpr zv::Vec2 kMagnet1{175, 359.44f};
constexpr zv::Vec2 kLeftCap{504.54f, 357.01f};
constexpr zv::Vec2 kRightCap{734.76f, 358.95f};
constexpr zv::Vec2 kSpringMouth{882, 554.15f};

using Level11Test = ExperimentTest<Level11, 5>;

TEST_F(Level11Test, BuildsTheTrainAndRunsItTwiceThroughTheSpringToTheExplanation) {
    EXPECT_EQ(whichLevel, 5);
    EXPECT_EQ(node("detailScreen")->describeTexture(), "detail_screen_5.png");
    startPlay();
    // The three slides start at 0, 1 and 2 s and last 3, 2 and 1 s, so all of them end together at
    // 3 s. The spring, for one, stops at -200 + 1015 = 815.
    sim.advance(3);
    game::expectNear(designPosition("springPanel"), {815, 190});
    game::expectNear(designPosition("batteryPanel"), {450, 190});
    game::expectNear(designPosition("magnetPanel"), {150, 190});

    const game::Mark t = game::mark(sim);
    place("springPanel", kSpring, 1);
    EXPECT_FALSE(hidden("springBack"));
    EXPECT_FALSE(hidden("springFront"));
    place("batteryPanel", kBattery, 1);
    EXPECT_FALSE(hidden("battery"));
    place("magnetPanel", kMagnet1, 1);
    // Both magnets lie on the table, each to be fixed on its own.
    game::expectNear(designPosition("magnet1"), kMagnet1);
    game::expectNear(designPosition("magnet2"), {300, 359.44f});
    EXPECT_FALSE(hidden("magnet2"));
    place("magnet1", kLeftCap, 1);
    EXPECT_FALSE(hidden("leftMagnetCap"));
    place("magnet2", kRightCap, 1);
    EXPECT_EQ(level()->getStepIndex(), 5);
    // One image now stands for the battery and both magnets.
    EXPECT_FALSE(hidden("train"));
    // The right cap is a drop target that is not shown at any step, while the battery and the left
    // cap were visible until the train replaced them.
    for (const char* gone : {"battery", "leftMagnetCap", "rightMagnetCap"}) EXPECT_TRUE(hidden(gone)) << gone;
    for (const char* gone : {"magnet1", "magnet2", "springPanel", "batteryPanel", "magnetPanel"})
        EXPECT_TRUE(game::parked(node(gone))) << gone;

    // The first run: through the spring, then back on the table at 2.6 s.
    const double firstDrop = sim.time();
    // After 0.5 s of waiting and 1 s of moving, the train is at 882 - 740 = 142, still at the
    // spring's height.
    place("train", kSpringMouth, 1.5);
    EXPECT_EQ(level()->getStepIndex(), 6);
    // Between the spring's back half at 0 and its front half at 3.
    EXPECT_EQ(node("train")->getLocalZOrder(), 1) << "inside the spring";
    game::expectNear(designPosition("train"), {142, 554.15f});
    sim.advance(1.1);
    game::expectNear(designPosition("train"), kBattery);
    // Back on the table at 2.6 s, but the pause set by the drop lasts 3 s, so the train cannot be
    // picked for another 0.4 s.
    EXPECT_FALSE(level()->isTouchOn());
    sim.advance(0.4);
    EXPECT_TRUE(level()->isTouchOn());

    // The second run: out of the scene to the left, and the scene completes.
    const double secondDrop = sim.time();
    // No wait here, because the scene completes in the same move that drops the train, while it is
    // still running.
    place("train", kSpringMouth, 0);
    EXPECT_EQ(level()->getStepIndex(), 7);
    EXPECT_TRUE(level()->getSettingPanel()->isOpen());
    sim.advance(2);
    // 882 - 1240 = -358, reached after 0.5 s of waiting and 1.5 s of moving.
    game::expectNear(designPosition("train"), {-358, 554.15f});
    sim.advance(6);
    ASSERT_TRUE(directorPaused());

    const std::vector<game::Cue> cues = cuesSince(sim, t);
    const std::vector<std::string> fixing = {"Button Tap.wav", "Correct_tap.wav"};
    std::vector<std::string> expected;
    for (int i = 0; i < 5; ++i) expected.insert(expected.end(), fixing.begin(), fixing.end());
    // No chime for the runs: the spring sounds while the train is inside it.
    for (const char* cue : {"Button Tap.wav", "spring_alcohol_SFX.mp3", "Button Tap.wav", "Button Tap.wav",
                            "spring_alcohol_SFX.mp3", "Button Tap.wav"})
        expected.emplace_back(cue);
    // Ten sounds for the five fixings come first, so the first run's pick is 10 and its spring 11.
    // The second run has its pick at 12, the settings panel at 13, the spring at 14 and the
    // explanation at 15.
    ASSERT_EQ(filesOf(cues), expected);
    EXPECT_NEAR(cues[11].t - firstDrop, 0.9, 1e-6);
    EXPECT_NEAR(cues[14].t - secondDrop, 0.9, 1e-6);
    EXPECT_NEAR(cues[15].t - secondDrop, 8.0, 1e-6) << "the explanation, 8 s after completion";
    auto* explanation = dynamic_cast<zv::Label*>(node("explanationLabel"));
    ASSERT_NE(explanation, nullptr);
    EXPECT_EQ(explanation->getString(), experimentEntry(5)->explanationText);

    sim.tap({512, 384});
    EXPECT_FALSE(directorPaused());
    expectRestartsFresh();
}

// At steps 5 and 6 every lift that did not end in the spring counts as a
// wrong drop, even a tap on an empty part of the table.
TEST_F(Level11Test, ATapAnywhereOnceTheTrainIsReadyPutsItBackAndStacksAPulse) {
    // Ends with the finger still down on the train, so the caller has to carry on with a move or a
    // lift, not a new pick.
    const auto tapTheTable = [this](int step) {
        SCOPED_TRACE(step);
        const size_t before = node("train")->getNumberOfRunningActions();
        ASSERT_GE(before, 1u) << "the train pulses, waiting";
        const game::Mark t = game::mark(sim);
        sim.tap({900, 650});
        EXPECT_EQ(filesOf(cuesSince(sim, t)), (std::vector<std::string>{"Wrong_tap.wav"}));
        // touchEnded adds a pulse without stopping the running one, so each stray tap stacks
        // another until the train is picked.
        EXPECT_EQ(node("train")->getNumberOfRunningActions(), before + 1) << "one more pulse, the first kept";
        game::expectNear(designPosition("train"), kBattery);
        EXPECT_EQ(level()->getStepIndex(), step);
        // The next pick stops them all.
        sim.down(at("train"));
        EXPECT_EQ(node("train")->getNumberOfRunningActions(), 0u);
    };
    playScriptTo(5);
    tapTheTable(5);
    sim.move(layerPoint(kSpringMouth));
    sim.up(layerPoint(kSpringMouth));
    // Waits out the touch pause; the train is back and pulsing from 2.6 s on, which the count in
    // the next call relies on.
    sim.advance(3);
    tapTheTable(6);
}

// The drop happens during the move and raises the step to 6, at which touchEnded would treat this
// lift as a wrong drop. Only the touch pause begun by the drop keeps the lift from sending the
// train back in mid-run.
TEST_F(Level11Test, ADropIntoTheSpringIsNotAnsweredByTheWrongSoundWhenTheFingerLifts) {
    playScriptTo(5);
    const game::Mark t = game::mark(sim);
    sim.down(at("train"));
    sim.move(layerPoint(kSpringMouth));
    sim.move({100, 650});
    sim.up({100, 650});
    sim.advance(3);
    EXPECT_EQ(filesOf(cuesSince(sim, t)), (std::vector<std::string>{"Button Tap.wav", "spring_alcohol_SFX.mp3"}));
    EXPECT_EQ(level()->getStepIndex(), 6);
}

TEST_F(Level11Test, AfterTheSecondRunNoTouchChangesAnything) {
    playScriptTo(6);
    // The 3 s get past the run's touch pause and its spring sound, so neither can blur the result;
    // the explanation is due only at 8 s.
    place("train", kSpringMouth, 3);
    const game::Mark t = game::mark(sim);
    sim.tap({900, 650});
    sim.drag({100, 100}, {900, 600});
    // The train's old place on the table, where a pick would have started at steps 5 and 6.
    sim.tap(layerPoint(kBattery));
    EXPECT_TRUE(cuesSince(sim, t).empty());
    EXPECT_EQ(level()->getStepIndex(), 7);
}

}  // namespace
