// The frame's building blocks, on a small experiment of two carried items:
// a bowl carried as a twin (the shelf item stays, its twin follows the
// finger) that plays no chime of its own, and a plain spoon.
#include <gtest/gtest.h>

#include <array>

#include "app/Globals.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "framework/ExperimentScene.h"
#include "tests/game/ExperimentFixture.h"

using game::cuesSince;
using game::filesOf;

namespace {

constexpr zv::Vec2 kBowlHome{300, 200};
constexpr zv::Vec2 kSpoonHome{700, 200};
constexpr zv::Vec2 kBowlTarget{400, 500};
constexpr zv::Vec2 kSpoonTarget{650, 520};

struct Variant {
    float panelAnimationDelay = 0;
    float touchOffAtStart = 0;
    HintMarkerOrder hintMarker = HintMarkerOrder::BeforeScene;
    AfterDrop spoonAfterDrop = AfterDrop::Park;
    float spoonPause = 1;
};

class TwoItems : public ExperimentScene {
public:
    explicit TwoItems(const Variant& v)
        : ExperimentScene({.experiment = 9,
                           .click = PlayStartClick::AfterIntro,
                           .hintMarker = v.hintMarker,
                           .panelAnimationDelay = v.panelAnimationDelay,
                           .touchOffAtStart = v.touchOffAtStart}),
          spoonAfterDrop(v.spoonAfterDrop),
          spoonPause(v.spoonPause) {}
    static TwoItems* create(const Variant& v) {
        auto* layer = new TwoItems(v);
        if (!layer->init()) {
            delete layer;
            return nullptr;
        }
        layer->autorelease();
        return layer;
    }

    void thump() { ++thumps; }
    void scheduleThump(float seconds) { after(seconds, &TwoItems::thump); }
    void sendBackNow(zv::Vec2 home) { wrongDrop(bowl, home); }
    void markLater(float delay, zv::Vec2 at) { hintMarkerLater(delay, design(at)); }
    void cancelMarks() { cancelHintMarkerLater(); }

    int thumps = 0;
    int touchBackOnCalls = 0;
    int spoonFollowUps = 0;
    zv::Vec2 burstWhenSpoonLanded;

private:
    void buildScene() override {
        bowl = addSprite("bowl", "bottle_full_panel.png", {-200, 200});
        bowlTwin = addSprite("bowlTwin", "bottle_down.png", {0, 0}, 0, Initially::Hidden);
        spoon = addSprite("spoon", "nozel_panel.png", {-200, 200});
        bowlPlaced = addSprite("bowlPlaced", "bottle_down.png", kBowlTarget, 2, Initially::Hidden);
        spoonPlaced = addSprite("spoonPlaced", "nozel_use.png", kSpoonTarget, 2, Initially::Hidden);
        carries = {{
            {.step = 0,
             .item = bowl,
             .placed = bowlPlaced,
             .target = kBowlTarget,
             .home = kBowlHome,
             .pause = 2,
             .next = spoon,
             .dragged = bowlTwin,
             .successCue = nullptr,
             .afterDrop = AfterDrop::Collapse},
            {.step = 1,
             .item = spoon,
             .placed = spoonPlaced,
             .target = kSpoonTarget,
             .home = kSpoonHome,
             .pause = spoonPause,
             .afterDrop = spoonAfterDrop,
             .nextStep = 5,
             .then =
                 [this] {
                     ++spoonFollowUps;
                     burstWhenSpoonLanded = successBurst->getPosition();
                 }},
        }};
    }
    void slideInPanelItems() override {
        slideIn(bowl, {.dx = 500, .seconds = 2, .pulseAfter = true});
        slideIn(spoon, {.delay = 1, .dx = 900, .seconds = 2});
    }
    void touchBegan() override { pickCarried(carries); }
    void touchMoved() override { dragCarried(carries); }
    void touchEnded() override { dropCarriedWrong(carries); }
    void touchBackOn() override { ++touchBackOnCalls; }

    zv::Sprite* bowl = nullptr;
    zv::Sprite* bowlTwin = nullptr;
    zv::Sprite* spoon = nullptr;
    zv::Sprite* bowlPlaced = nullptr;
    zv::Sprite* spoonPlaced = nullptr;
    AfterDrop spoonAfterDrop;
    float spoonPause;
    std::array<Carry, 2> carries{};
};

class FrameBlocksTest : public ::testing::Test, public ExperimentPlay {
protected:
    FrameBlocksTest() : ExperimentPlay(0) {}
    void open(const Variant& v = {}) {
        zv::Director::getInstance().replaceScene(zv::wrapInScene(TwoItems::create(v)));
        sim.frames(1);
        ASSERT_NE(scene(), nullptr);
    }
    TwoItems* scene() const { return sim.layerAs<TwoItems>(); }
};

TEST_F(FrameBlocksTest, ATwinIsCarriedInTheShelfItemsPlaceAndAWrongDropPutsBothBack) {
    open();
    startPlay();
    sim.advance(2);
    const game::Mark t = game::mark(sim);
    sim.down(at("bowl"));
    EXPECT_EQ(scene()->getStepIndex(), 0);
    EXPECT_FALSE(node("bowl")->isVisible());
    EXPECT_FALSE(TwoItems::isHidden(node("bowlTwin")));
    EXPECT_EQ(node("bowlTwin")->getPosition(), node("bowl")->getPosition());
    EXPECT_EQ(node("bowlTwin")->getLocalZOrder(), frame::kCarriedZ);
    sim.move({200, 650});
    sim.up({200, 650});
    EXPECT_EQ(filesOf(cuesSince(sim, t)), (std::vector<std::string>{"Button Tap.wav", "Wrong_tap.wav"}));
    EXPECT_EQ(scene()->getStepIndex(), -1);
    EXPECT_TRUE(node("bowl")->isVisible());
    EXPECT_EQ(node("bowl")->getPosition(), design(kBowlHome));
    EXPECT_GT(node("bowl")->getNumberOfRunningActions(), 0) << "pulsing again";
    EXPECT_TRUE(TwoItems::isHidden(node("bowlTwin")));
    EXPECT_TRUE(game::parked(node("bowlTwin")));
}

TEST_F(FrameBlocksTest, DropsRunTheRowsChoicesThenItsFollowUp) {
    open();
    startPlay();
    sim.advance(3);
    game::Mark t = game::mark(sim);
    sim.down(at("bowl"));
    sim.move(layerPoint(kBowlTarget));
    sim.up(layerPoint(kBowlTarget));
    // No chime of its own: only the pick's click.
    EXPECT_EQ(filesOf(cuesSince(sim, t)), (std::vector<std::string>{"Button Tap.wav"}));
    EXPECT_EQ(scene()->getStepIndex(), 1);
    EXPECT_FALSE(TwoItems::isHidden(node("bowlPlaced")));
    EXPECT_TRUE(TwoItems::isHidden(node("bowl"))) << "collapsed on its shelf place";
    EXPECT_EQ(node("bowl")->getPosition(), design(kBowlHome));
    EXPECT_TRUE(game::parked(node("bowlTwin")));
    EXPECT_TRUE(game::parked(node("hintMarker")));
    EXPECT_FALSE(scene()->isTouchOn());
    EXPECT_GT(node("spoon")->getNumberOfRunningActions(), 0) << "the next item pulses";

    sim.advance(1.9);
    EXPECT_FALSE(scene()->isTouchOn());
    sim.advance(0.1);
    EXPECT_TRUE(scene()->isTouchOn());
    EXPECT_EQ(scene()->touchBackOnCalls, 1);

    t = game::mark(sim);
    sim.drag(at("spoon"), layerPoint(kSpoonTarget));
    EXPECT_EQ(filesOf(cuesSince(sim, t)), (std::vector<std::string>{"Button Tap.wav", "Correct_tap.wav"}));
    EXPECT_EQ(scene()->getStepIndex(), 5) << "the row's own next step";
    EXPECT_EQ(scene()->spoonFollowUps, 1);
    EXPECT_EQ(scene()->burstWhenSpoonLanded, design(kSpoonTarget)) << "burst where the hint marker stood";
    EXPECT_TRUE(game::parked(node("spoon")));
    // Nothing is carried at step 5: touches do nothing.
    t = game::mark(sim);
    sim.advance(1);
    sim.drag({100, 100}, {900, 600});
    EXPECT_TRUE(cuesSince(sim, t).empty());
}

TEST_F(FrameBlocksTest, AnItemCollapsedWhereDroppedStaysThereUnseen) {
    open({.spoonAfterDrop = AfterDrop::CollapseWhereDropped});
    startPlay();
    sim.advance(3);
    sim.drag(at("bowl"), layerPoint(kBowlTarget));
    sim.advance(2);
    sim.down(at("spoon"));
    sim.move(layerPoint(kSpoonTarget));
    EXPECT_EQ(scene()->getStepIndex(), 5);
    EXPECT_EQ(node("spoon")->getPosition(), design(kSpoonTarget)) << "left where the finger put it";
    EXPECT_TRUE(TwoItems::isHidden(node("spoon")));
    EXPECT_FALSE(TwoItems::isHidden(node("spoonPlaced")));
}

TEST_F(FrameBlocksTest, AWrongDropStopsASlideStillRunningAndPutsTheItemOnItsPlace) {
    open();
    startPlay();
    sim.advance(1);
    scene()->sendBackNow(kBowlHome);
    sim.advance(3);
    EXPECT_EQ(node("bowl")->getPosition(), design(kBowlHome)) << "not carried on by the rest of the slide";
}

TEST_F(FrameBlocksTest, ACallOfAMemberScheduledAgainWhilePendingKeepsItsFirstTime) {
    open();
    startPlay();
    scene()->scheduleThump(1.0f);
    sim.advance(0.5);
    scene()->scheduleThump(0.1f);
    EXPECT_TRUE(scene()->isPending(&TwoItems::thump));
    sim.advance(0.4);
    EXPECT_EQ(scene()->thumps, 0);
    sim.advance(0.1);
    EXPECT_EQ(scene()->thumps, 1);
    EXPECT_FALSE(scene()->isPending(&TwoItems::thump));
    scene()->scheduleThump(0.5f);
    sim.advance(0.5);
    EXPECT_EQ(scene()->thumps, 2);
}

TEST_F(FrameBlocksTest, PlayStartVariants) {
    open({.panelAnimationDelay = 1.0f, .touchOffAtStart = 5.0f, .hintMarker = HintMarkerOrder::AfterScene});
    // The hint marker comes after the scene's own sprites.
    const auto& children = scene()->getChildren();
    const auto position = [&](const std::string& name) {
        for (size_t i = 0; i < children.size(); ++i)
            if (children[i]->getName() == name) return i;
        return children.size();
    };
    EXPECT_GT(position("hintMarker"), position("spoonPlaced"));

    const game::Mark t = game::mark(sim);
    sim.tap({300, 300});
    // The intro popup clicks and pauses the director; the frame's click comes after it.
    std::vector<std::string> order;
    for (size_t i = t; i < sim.events().size(); ++i) {
        const zv::Event& e = sim.events()[i].event;
        if (e.type == "effect") order.push_back(e.text("file"));
        if (e.type == "director") order.push_back(e.text("op"));
    }
    EXPECT_EQ(order, (std::vector<std::string>{"resume", "Button Tap.wav", "pause", "Button Tap.wav"}));
    sim.advance(3);  // the popup holds the clock: nothing counts yet
    EXPECT_FALSE(scene()->isTouchOn());
    EXPECT_EQ(node("panelBack")->getNumberOfRunningActions(), 0);
    sim.tap({512, 384});
    sim.advance(0.95);
    EXPECT_EQ(node("panelBack")->getNumberOfRunningActions(), 0);
    sim.advance(0.1);
    EXPECT_EQ(node("panelBack")->getNumberOfRunningActions(), 1) << "the shelf flickers 1 s late";
    sim.advance(3.9);
    EXPECT_FALSE(scene()->isTouchOn());
    sim.advance(0.05);
    EXPECT_TRUE(scene()->isTouchOn()) << "5 s after the intro popup closed";
}

TEST_F(FrameBlocksTest, CancelledLaterMovesOfTheHintMarkerNeverComeAndItKeepsPulsing) {
    open();
    startPlay();
    scene()->markLater(1, kBowlTarget);
    scene()->markLater(2, kSpoonTarget);
    sim.advance(0.5);
    scene()->cancelMarks();
    sim.advance(2);
    EXPECT_EQ(node("hintMarker")->getPosition(), frame::kParkingPoint);
    EXPECT_EQ(node("hintMarker")->getNumberOfRunningActions(), 1) << "its pulse";
    scene()->markLater(0.5f, kSpoonTarget);
    sim.advance(0.6);
    EXPECT_EQ(node("hintMarker")->getPosition(), design(kSpoonTarget)) << "a later move still comes";
}

TEST(FrameNames, FrameFilesRepeatNumbersToHoldAFrame) {
    EXPECT_EQ(
        frameFiles("bottle_ani_%d.png", {1, 2, 2, 3}),
        (std::vector<std::string>{"bottle_ani_1.png", "bottle_ani_2.png", "bottle_ani_2.png", "bottle_ani_3.png"}));
    EXPECT_EQ(numbered("%d_snow_1.png", 6), "6_snow_1.png");
}

}  // namespace

// The frame's blocks that act on any node, reached from outside a scene.
struct NodeBlocks : ExperimentScene {
    using ExperimentScene::pulseAfter;
    using ExperimentScene::pushInAndLeave;
};

TEST_F(FrameBlocksTest, ADelayedPulseWaitsAndThenPulsesWithoutEnd) {
    open();
    startPlay();
    sim.advance(3);
    zv::Node* spoon = node("spoon");
    ASSERT_EQ(spoon->getNumberOfRunningActions(), 0u) << "its slide is over";
    NodeBlocks::pulseAfter(spoon, 1);
    sim.advance(0.95);
    EXPECT_FLOAT_EQ(spoon->getScaleX(), scaleX);
    sim.advance(0.2);
    EXPECT_GT(spoon->getScaleX(), scaleX);
    sim.advance(30);
    EXPECT_GT(spoon->getNumberOfRunningActions(), 0u);
}

TEST_F(FrameBlocksTest, AToolIsPushedInDrawnBackAndThenCarriedOffToTheLeft) {
    open();
    startPlay();
    sim.advance(3);
    zv::Node* spoon = node("spoon");
    const float x = spoon->getPositionX();
    NodeBlocks::pushInAndLeave(spoon);
    sim.advance(0.55);
    EXPECT_FLOAT_EQ(spoon->getPositionX(), x + 50 * scaleX) << "held in";
    sim.advance(0.5);
    EXPECT_FLOAT_EQ(spoon->getPositionX(), x) << "drawn back, waiting";
    sim.advance(1.3);
    EXPECT_FLOAT_EQ(spoon->getPositionX(), x - 1000 * scaleX) << "gone to the left";
    EXPECT_GT(spoon->getNumberOfRunningActions(), 0u) << "a last second of rest";
    sim.advance(1);
    EXPECT_EQ(spoon->getNumberOfRunningActions(), 0u);
}

TEST_F(FrameBlocksTest, ARowWithoutAPauseLeavesTouchOnAfterItsDrop) {
    open({.spoonPause = 0});
    startPlay();
    sim.advance(3);
    sim.drag(at("bowl"), layerPoint(kBowlTarget));
    sim.advance(2);
    // The spoon lands during the drag; the rest of it reaches the scene.
    sim.drag(at("spoon"), layerPoint(kSpoonTarget));
    EXPECT_EQ(scene()->getStepIndex(), 5);
    EXPECT_TRUE(scene()->isTouchOn());
    EXPECT_FALSE(scene()->isPending(&ExperimentScene::setTouchOn));
    EXPECT_EQ(scene()->touchBackOnCalls, 1) << "only after the bowl's pause";
}
