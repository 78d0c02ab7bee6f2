// The frame's blocks for effects and for items that wait on the shelf, on a
// small experiment: a cup on the shelf whose hint target is read from a
// moving marble, a lift anywhere counting as the cup's wrong drop, a spark
// shown on a child sprite for one run of its animation, and the hint marker
// moved later.
#include <gtest/gtest.h>

#include <array>

#include "app/Globals.h"
#include "engine/actions/Animate.h"
#include "engine/actions/Tween.h"
#include "engine/scene/Sprite.h"
#include "framework/ExperimentScene.h"
#include "tests/game/ExperimentFixture.h"

using game::cuesSince;
using game::filesOf;

namespace {

constexpr zv::Vec2 kCupHome{300, 200};
constexpr zv::Vec2 kMarble{600, 500};
constexpr zv::Vec2 kBesideMarble{-100, 40};
constexpr zv::Vec2 kSparkOnMarble{10, 20};

class Effects : public ExperimentScene {
public:
    explicit Effects(bool cupWaits) : ExperimentScene({.experiment = 9}), cupWaits_(cupWaits) {}
    static Effects* create(bool cupWaits) {
        auto* layer = new Effects(cupWaits);
        if (!layer->init()) {
            delete layer;
            return nullptr;
        }
        layer->autorelease();
        return layer;
    }

    void sparkle(float delay) {
        showForAnimation(spark,
                         buildAnimation(sparkAnimation, sparkAction, frameFiles("bottle_ani_%d.png", {1, 2, 3}), 0.5f),
                         delay);
    }
    void hintLater(float delay, zv::Vec2 at, float seconds) { hintMarkerLater(delay, design(at), seconds); }
    // The cup is the experiment's second item: its step comes once the first
    // (not built here) is placed.
    void firstItemPlaced() { stepIndex = 1; }

    zv::Sprite* marble = nullptr;
    zv::Sprite* spark = nullptr;
    zv::Animation* sparkAnimation = nullptr;
    zv::Animate* sparkAction = nullptr;

private:
    void buildScene() override {
        cup = addSprite("cup", "bottle_full_panel.png", {-200, 200});
        cupPlaced = addSprite("cupPlaced", "bottle_down.png", {0, 0}, 0, Initially::Hidden);
        marble = addSprite("marble", "nozel_use.png", kMarble);
        spark = addChildSprite(marble, "spark", "bottle_ani_1.png", kSparkOnMarble, 0);
        carries = {{{.step = 1,
                     .item = cup,
                     .placed = cupPlaced,
                     .target = kBesideMarble,
                     .home = kCupHome,
                     .targetFrom = marble,
                     .wrongWhileWaiting = cupWaits_}}};
    }
    void slideInPanelItems() override { slideIn(cup, {.dx = 500, .seconds = 1, .pulseAfter = true}); }
    void touchBegan() override { pickCarried(carries); }
    void touchMoved() override { dragCarried(carries); }
    void touchEnded() override { dropCarriedWrong(carries); }

    bool cupWaits_;
    zv::Sprite* cup = nullptr;
    zv::Sprite* cupPlaced = nullptr;
    std::array<Carry, 1> carries{};
};

class FrameEffectsTest : public ::testing::Test, public ExperimentPlay {
protected:
    FrameEffectsTest() : ExperimentPlay(0) {}
    void open(bool cupWaits) {
        zv::Director::getInstance().replaceScene(zv::wrapInScene(Effects::create(cupWaits)));
        sim.frames(1);
        ASSERT_NE(scene(), nullptr);
        startPlay();
        sim.advance(1);
    }
    Effects* scene() const { return sim.layerAs<Effects>(); }
};

TEST_F(FrameEffectsTest, TheHintTargetIsReadFromTheSpriteAtThePick) {
    open(false);
    scene()->firstItemPlaced();
    scene()->marble->setPosition(design(650, 450));
    sim.down(game::onScreen(node("cup")));
    EXPECT_EQ(node("hintMarker")->getPosition(), design(650 - 100, 450 + 40));
}

// With the flag, a lift anywhere while the cup waits on the shelf sends it
// back; without it, only a lift of the picked cup does.
TEST_F(FrameEffectsTest, ALiftAnywhereIsAWrongDropOnlyOfAnItemThatWaits) {
    for (bool waits : {true, false}) {
        open(waits);
        scene()->firstItemPlaced();
        const game::Mark t = game::mark(sim);
        sim.tap({150, 650});
        EXPECT_EQ(filesOf(cuesSince(sim, t)).size(), waits ? 1u : 0u) << waits;
        EXPECT_EQ(node("cup")->getPosition(), design(kCupHome));
        EXPECT_GT(node("cup")->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(FrameEffectsTest, AnEffectShowsOnItsParentForOneRunOfItsAnimation) {
    open(false);
    EXPECT_EQ(node("spark")->getParent(), scene()->marble);
    EXPECT_EQ(node("spark")->getPosition(), kSparkOnMarble) << "in the parent's own units";
    scene()->sparkle(0.5f);
    ASSERT_NE(scene()->sparkAnimation, nullptr);
    EXPECT_EQ(scene()->sparkAnimation->frames().size(), 3u);
    sim.advance(0.5 - 1.0 / 60);
    EXPECT_EQ(node("spark")->getOpacity(), 0);
    sim.frames(1);
    EXPECT_EQ(node("spark")->getOpacity(), 255);
    sim.advance(1.0);
    EXPECT_EQ(node("spark")->describeTexture(), "bottle_ani_3.png");
    EXPECT_EQ(node("spark")->getOpacity(), 255);
    sim.advance(0.5);
    EXPECT_EQ(node("spark")->getOpacity(), 0) << "gone as its animation ends";
}

TEST_F(FrameEffectsTest, TheHintMarkerMovesLater) {
    open(false);
    const zv::Vec2 parked = node("hintMarker")->getPosition();
    EXPECT_EQ(parked, frame::kParkingPoint);
    scene()->hintLater(1, {400, 300}, 0);
    sim.advance(1 - 1.0 / 60);
    EXPECT_EQ(node("hintMarker")->getPosition(), parked);
    sim.frames(1);
    EXPECT_EQ(node("hintMarker")->getPosition(), design(400, 300));
    scene()->hintLater(0.5, {500, 300}, 0.5);
    sim.advance(0.75);
    EXPECT_NEAR(node("hintMarker")->getPositionX(), design(450, 300).x, 1e-3) << "half way";
    sim.advance(0.25);
    EXPECT_EQ(node("hintMarker")->getPosition(), design(500, 300));
}

}  // namespace
