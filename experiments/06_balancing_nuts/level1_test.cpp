// Experiment 6, balancing nuts, played through its named nodes.
#include "experiments/06_balancing_nuts/Level1.h"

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

constexpr zv::Vec2 kChainHangs{494.49f, 548.64f};
constexpr zv::Vec2 kChainTarget{494.49f, 400};

// The thirteen drops in order: what is carried, where to, and how long to
// wait after it (the pause, or until the next wave is on the shelf).
struct Drop {
    const char* item;
    zv::Vec2 target;
    double wait;
};
const Drop kDrops[] = {
    {"canPanel1", {279.51f, 393.48f}, 1},    {"canPanel2", {279.51f, 553.18f}, 1},
    {"canPanel3", {715.63f, 393.48f}, 1},    {"canPanel4", {715.63f, 553.18f}, 1},
    {"rulerPanel", {497.41f, 635.54f}, 6},  // the second wave is in by 5.5 s
    {"magnetPanel1", {491.57f, 655.97f}, 1}, {"magnetPanel2", {492.54f, 630.03f}, 1},
    {"glassPanel", {497.41f, 328}, 7},  // the third wave is in by 7 s
    {"nutPanel1", {494, 599.06f}, 1},        {"nutPanel2", {494, 564.69f}, 1},
    {"nutPanel3", {494, 530.64f}, 1},        {"nutPanel4", {494, 497.73f}, 1},
    {"nutChain", kChainTarget, 1},
};

class Level1Test : public ExperimentTest<Level1, 6> {
protected:
    void drop(const Drop& d) {
        sim.drag(at(d.item), layerPoint(d.target));
        sim.advance(d.wait);
    }
    // From the detail screen: play starts, the first wave arrives, and the
    // first `count` drops are made.
    void playDrops(int count) {
        startPlay();
        sim.advance(3);
        for (int i = 0; i < count; ++i) drop(kDrops[i]);
    }
};

TEST_F(Level1Test, PlaysThirteenStepsInThreeWavesToTheExplanation) {
    ASSERT_NE(level(), nullptr);
    EXPECT_EQ(whichLevel, 6);
    EXPECT_EQ(level()->getStepIndex(), -1);
    EXPECT_EQ(node("detailScreen")->describeTexture(), "detail_screen_6.png");
    startPlay();
    EXPECT_EQ(filesOf(cuesSince(sim, 0)),
              (std::vector<std::string>{"Button Tap.wav", "Button Tap.wav", "Button Tap.wav"}));
    sim.advance(3);
    EXPECT_NEAR(node("canPanel4")->getPositionX(), 666.67f, 1e-3);
    EXPECT_NEAR(node("rulerPanel")->getPositionX(), 316.15f, 1e-3);

    const game::Mark firstDrop = game::mark(sim);
    for (int i = 0; i < 4; ++i) {
        drop(kDrops[i]);
        EXPECT_EQ(level()->getStepIndex(), i + 1);
    }
    sim.drag(at("rulerPanel"), layerPoint(kDrops[4].target));
    EXPECT_EQ(level()->getStepIndex(), 5);
    EXPECT_EQ(node("ruler")->getPosition(), design(498.71f, 640)) << "appears where it lies, not at its target";
    sim.advance(1.9);
    EXPECT_EQ(node("panelBack")->getNumberOfRunningActions(), 0);
    sim.advance(0.2);
    EXPECT_EQ(node("panelBack")->getNumberOfRunningActions(), 1) << "the shelf flickers for the second wave";
    sim.advance(3.5);
    EXPECT_NEAR(node("magnetPanel1")->getPositionX(), 808, 1e-3);
    EXPECT_NEAR(node("magnetPanel2")->getPositionX(), 559, 1e-3);
    EXPECT_NEAR(node("glassPanel")->getPositionX(), 232, 1e-3);
    EXPECT_FALSE(level()->isTouchOn()) << "six seconds without touch after the ruler";
    sim.advance(0.5);
    EXPECT_TRUE(level()->isTouchOn());

    for (int i = 5; i < 8; ++i) {
        drop(kDrops[i]);
        EXPECT_EQ(level()->getStepIndex(), i + 1);
    }
    EXPECT_NEAR(node("nutPanel4")->getPositionX(), 200, 1e-3);
    EXPECT_GT(node("nutPanel1")->getNumberOfRunningActions(), 0) << "the first nut pulses";
    for (int i = 8; i < 12; ++i) {
        drop(kDrops[i]);
        EXPECT_EQ(level()->getStepIndex(), i + 1);
    }
    // The four nuts have given way to the chain, which hangs where they did.
    for (const char* nut : {"nut1", "nut2", "nut3", "nut4"})
        EXPECT_EQ(node(nut)->getPosition(), frame::kParkingPoint) << nut;
    EXPECT_FALSE(hidden("nutChain"));
    EXPECT_EQ(node("nutChain")->getPosition(), design(kChainHangs));

    const game::Mark lastDrop = game::mark(sim);
    sim.down(at("nutChain"));
    sim.move(layerPoint(kChainTarget));
    EXPECT_EQ(level()->getStepIndex(), 13);
    EXPECT_EQ(node("nutChain")->getPosition(), design(494.49f, 480)) << "standing on the rim";
    EXPECT_TRUE(level()->getSettingPanel()->isOpen()) << "the column folds out for the finale";
    sim.advance(0.5);
    EXPECT_NEAR(node("nutChain")->getRotation(), -2, 1e-3);
    sim.advance(0.5);
    EXPECT_NEAR(node("nutChain")->getRotation(), 2, 1e-3);
    sim.advance(7);
    ASSERT_TRUE(directorPaused()) << "the explanation popup";

    std::vector<std::string> expected;
    for (int i = 0; i < 13; ++i) expected.insert(expected.end(), {"Button Tap.wav", "Correct_tap.wav"});
    expected.insert(expected.end(), {"Button Tap.wav", "Button Tap.wav"});
    const std::vector<game::Cue> cues = cuesSince(sim, firstDrop);
    ASSERT_EQ(filesOf(cues), expected);
    const std::vector<game::Cue> finale = cuesSince(sim, lastDrop);
    EXPECT_NEAR(finale.back().t - finale[1].t, 8.0, 1e-6) << "the popup 8 s after the chain lands";
    auto* explanation = dynamic_cast<zv::Label*>(node("explanationLabel"));
    ASSERT_NE(explanation, nullptr);
    EXPECT_EQ(explanation->getString(), experimentEntry(6)->explanationText);

    sim.tap({512, 384});
    EXPECT_FALSE(directorPaused());
    const game::Mark afterEnd = game::mark(sim);
    sim.drag(at("nutChain"), layerPoint({300, 300}));
    sim.advance(0.5);
    EXPECT_TRUE(cuesSince(sim, afterEnd).empty()) << "no touch changes anything";
    EXPECT_EQ(level()->getStepIndex(), 13);
    EXPECT_EQ(node("nutChain")->getPosition(), design(494.49f, 480));
    EXPECT_EQ(node("nutChain")->getNumberOfRunningActions(), 1) << "it keeps swinging";
}

// A pick lifted short of its target, at each kind of step: after the first
// magnet or the first nut (the first of the second and third waves) the hint
// marker pulses faster from then on, a second pulse with 0.3 s halves setting
// its scale; after the others it keeps its one pulse. The item can then be
// placed again.
class Level1WrongDropTest : public Level1Test, public ::testing::WithParamInterface<int> {};

TEST_P(Level1WrongDropTest, QuickensTheHintMarkersPulseOnlyAfterAWavesFirstItem) {
    const int step = GetParam();
    playDrops(step);
    sim.drag(at(kDrops[step].item), kEmptyCorner);
    EXPECT_EQ(level()->getStepIndex(), step == 0 ? -1 : step);
    const bool quickens = step == 5 || step == 8;
    EXPECT_EQ(node("hintMarker")->getNumberOfRunningActions(), quickens ? 2 : 1);
    if (quickens) {
        sim.advance(0.3);
        EXPECT_NEAR(node("hintMarker")->getScaleX(), 1.1 * scaleX, 1e-4);
        sim.advance(0.3);
        EXPECT_NEAR(node("hintMarker")->getScaleX(), scaleX, 1e-4);
    }
    drop(kDrops[step]);
    EXPECT_EQ(level()->getStepIndex(), step + 1);
}

// The first can, the ruler, the first magnet, the glass, the first and the
// last nut, and the chain.
INSTANTIATE_TEST_SUITE_P(EachKindOfStep, Level1WrongDropTest, ::testing::Values(0, 4, 5, 7, 8, 11, 12));

TEST_F(Level1Test, ANutPickedWhileSlidingInStopsThereAndAWrongDropSendsItToTheEndOfItsSlide) {
    playDrops(7);
    sim.drag(at("glassPanel"), layerPoint(kDrops[7].target));
    sim.advance(5);  // the first nut slides from 3.5 s to 7 s
    const zv::Vec2 halfway = at("nutPanel1");
    ASSERT_GT(node("nutPanel1")->getPositionX(), 0);
    ASSERT_LT(node("nutPanel1")->getPositionX(), 780);
    sim.down(halfway);
    sim.frames(30);
    EXPECT_EQ(at("nutPanel1"), halfway) << "the slide stopped where it was";
    const game::Mark t = game::mark(sim);
    sim.up(halfway);
    EXPECT_EQ(filesOf(cuesSince(sim, t)), (std::vector<std::string>{"Wrong_tap.wav"}));
    EXPECT_EQ(node("nutPanel1")->getPosition(), design(780, 170));
    sim.advance(3);
    EXPECT_EQ(node("nutPanel1")->getPosition(), design(780, 170)) << "and stays there";
}

TEST_F(Level1Test, RestartsFreshMidWayAndTheBackKeyLeavesAtOnce) {
    playDrops(5);
    SettingPnl* panel = level()->getSettingPanel();
    panel->openClose(panel);
    sim.advance(1);
    expectRestartsFresh();
    startPlay();
    sim.advance(1.5);
    const game::Mark t = game::mark(sim);
    sim.backKey();
    sim.frames(1);
    EXPECT_NE(sim.layerAs<LevelScene>(), nullptr);
    EXPECT_TRUE(cuesSince(sim, t).empty());
}

TEST_F(Level1Test, TheChainRisesOntoTheRimByAVerticalDistance) {
    // With unequal factors, the rise of 80 follows scaleY, as vertical
    // distances do.
    scaleY = 0.8f;
    zv::Director::getInstance().replaceScene(Level1::createScene());
    sim.frames(1);
    ASSERT_NE(level(), nullptr);
    playDrops(12);
    sim.drag(at("nutChain"), layerPoint(kChainTarget));
    ASSERT_EQ(level()->getStepIndex(), 13);
    EXPECT_EQ(node("nutChain")->getPosition(), design(494.49f, 480));
}

}  // namespace
