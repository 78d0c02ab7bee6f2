// The shared frame, checked on every experiment whose scene is built: the
// values of its row, the squeeze, play start and the back key.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "app/Globals.h"
#include "app/SceneRegistry.h"
#include "engine/scene/Layer.h"
#include "framework/Catalogue.h"
#include "framework/ExperimentScene.h"
#include "tests/game/ExperimentFixture.h"

namespace {

// What each experiment's frame is: written out here, apart from the code, so
// that a changed value fails a test.
struct FrameRow {
    int number;
    const char* sceneClass;
    int panelFrontZ;
    double hintPulseHalf;
    int panelRepeats;
    int detailZ;
    bool clickAfterIntro;
    double panelAnimationDelay;
    double touchOffAtStart;
};

const FrameRow kRows[] = {
    {1, "Level10", 1000, 0.3, 6, 2500, false, 0, 0}, {2, "Level12", 100, 0.3, 6, 250, false, 0, 0},
    {3, "Level2", 1000, 0.5, 7, 2500, true, 1, 0},   {4, "Level3", 100, 0.3, 6, 250, false, 0, 0},
    {5, "Level11", 100, 0.3, 6, 250, true, 0, 0},    {6, "Level1", 100, 0.5, 7, 250, true, 0, 0},
    {7, "Level8", 100, 0.3, 6, 250, false, 0, 0},    {8, "Level5", 100, 0.3, 6, 250, false, 0, 0},
    {9, "Level4", 1000, 0.5, 6, 2500, false, 0, 0},  {10, "Level7", 100, 0.3, 6, 250, false, 0, 5},
    {11, "Level6", 100, 0.3, 6, 250, false, 0, 0},   {12, "Level9", 100, 0.3, 6, 250, false, 0, 0},
};

void PrintTo(const FrameRow& row, std::ostream* out) { *out << "experiment " << row.number; }

class FrameTest : public ::testing::TestWithParam<FrameRow>, public ExperimentPlay {
protected:
    FrameTest() : ExperimentPlay(GetParam().number) {}
    void SetUp() override {
        ASSERT_TRUE(experimentEntry(GetParam().number) && experimentEntry(GetParam().number)->createScene)
            << "every catalogue row has its scene";
        ASSERT_NE(scene(), nullptr);
    }
};

TEST_P(FrameTest, OpensOnItsDetailScreenWithItsRowsLayers) {
    const FrameRow& row = GetParam();
    EXPECT_EQ(whichLevel, row.number);
    EXPECT_EQ(experimentEntry(row.number)->sceneClass, std::string(row.sceneClass));
    EXPECT_EQ(sim.runningScene()->contentClassName(), row.sceneClass);
    EXPECT_EQ(scene()->getStepIndex(), -1);
    EXPECT_TRUE(game::directorPaused());
    EXPECT_FALSE(scene()->isTouchOn());
    EXPECT_EQ(node("detailScreen")->describeTexture(), detailScreenFile(row.number));
    EXPECT_EQ(node("detailMenu")->getLocalZOrder(), row.detailZ);
    EXPECT_EQ(node("panelFront")->getLocalZOrder(), row.panelFrontZ);
    EXPECT_TRUE(game::parked(node("hintMarker")));
    // Squeezed to 80 % about the centre, the full-screen images stretched back.
    EXPECT_FLOAT_EQ(scene()->getScaleX(), 0.8f);
    for (const char* wide : {"background", "panelFront", "panelBack"})
        EXPECT_FLOAT_EQ(node(wide)->getScaleX(), 1.3f) << wide;
}

TEST_P(FrameTest, PlayStartClicksInItsOrderThenFlickersTheShelfAndPulsesTheHintMarker) {
    const FrameRow& row = GetParam();
    const game::Mark t = game::mark(sim);
    sim.tap({300, 300});
    // The intro popup's own click comes first and its pause after it.
    std::vector<std::string> order;
    for (size_t i = t; i < sim.events().size(); ++i) {
        const zv::Event& e = sim.events()[i].event;
        if (e.type == "effect") order.push_back(e.text("file"));
        if (e.type == "director" && e.text("op") == "pause") order.push_back("pause");
    }
    const std::vector<std::string> clickFirst = {"Button Tap.wav", "Button Tap.wav", "pause"};
    const std::vector<std::string> clickAfter = {"Button Tap.wav", "pause", "Button Tap.wav"};
    EXPECT_EQ(order, row.clickAfterIntro ? clickAfter : clickFirst);
    sim.tap({512, 384});

    const double flicker = row.panelRepeats * 0.5;
    const double half = row.hintPulseHalf;
    sim.advance(half);
    EXPECT_NEAR(node("hintMarker")->getScaleX(), 1.1 * scaleX, 1e-4);
    sim.advance(half);
    EXPECT_NEAR(node("hintMarker")->getScaleX(), scaleX, 1e-4);
    sim.advance(row.panelAnimationDelay + flicker - 2 * half - 1.0 / 60);
    EXPECT_EQ(node("panelBack")->getNumberOfRunningActions(), 1);
    sim.frames(1);
    EXPECT_EQ(node("panelBack")->getNumberOfRunningActions(), 0);
    EXPECT_EQ(node("panelBack")->describeTexture(), "common_panel_back_ani_1.png");
}

TEST_P(FrameTest, TouchComesOnAtPlayStartOrAfterItsQuietSeconds) {
    const FrameRow& row = GetParam();
    startPlay();
    EXPECT_EQ(scene()->isTouchOn(), row.touchOffAtStart == 0);
    if (row.touchOffAtStart == 0) return;
    sim.advance(row.touchOffAtStart - 1.0 / 60);
    EXPECT_FALSE(scene()->isTouchOn());
    sim.frames(1);
    EXPECT_TRUE(scene()->isTouchOn());
}

TEST_P(FrameTest, TheBackKeyLeavesForLevelSelectFromTheDetailScreen) {
    sim.backKey();
    sim.frames(1);
    EXPECT_EQ(sim.runningScene()->contentClassName(), "LevelScene");
    EXPECT_FALSE(game::directorPaused());
}

TEST_P(FrameTest, TheBackKeyLeavesForLevelSelectFromTheIntroPopup) {
    sim.tap({300, 300});
    ASSERT_TRUE(game::directorPaused()) << "the intro popup is showing";
    sim.backKey();
    sim.frames(1);
    EXPECT_EQ(sim.runningScene()->contentClassName(), "LevelScene");
    EXPECT_FALSE(game::directorPaused());
}

INSTANTIATE_TEST_SUITE_P(EveryExperiment, FrameTest, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<FrameRow>& row) {
                             return "Experiment" + std::to_string(row.param.number);
                         });

}  // namespace
