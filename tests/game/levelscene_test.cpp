#include "menus/LevelScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "app/Globals.h"
#include "engine/scene/ScrollView.h"
#include "experiments/09_tornado/Level4.h"
#include "experiments/12_ketchup_diver/Level9.h"
#include "framework/Catalogue.h"
#include "menus/MainScreen.h"
#include "tests/game/GameFixture.h"

using game::filesOf;
using game::onScreen;

class LevelSceneTest : public ::testing::Test {
protected:
    LevelSceneTest() {
        zv::Director::getInstance().replaceScene(LevelScene::createScene());
        sim.frames(1);
    }
    LevelScene* screen() const { return sim.layerAs<LevelScene>(); }
    zv::Node* node(const std::string& name) const {
        zv::Node* n = sim.find(name);
        EXPECT_NE(n, nullptr) << name;
        return n;
    }
    zv::Vec2 thumbnail(int k) const { return onScreen(node("thumbnail" + std::to_string(k))); }
    zv::ScrollView* row() const { return dynamic_cast<zv::ScrollView*>(node("scrollView")); }
    // Runs the clock until the row stops gliding.
    void settle() {
        for (int i = 0; i < 600 && row()->isMoving(); ++i) sim.frames(1);
        ASSERT_FALSE(row()->isMoving());
    }
    // Slow drags, each settled, until thumbnail k stands near the middle of
    // the window.
    void scrollTo(int k) {
        for (int i = 0; i < 20 && std::abs(thumbnail(k).x - 512) > 1; ++i) {
            const float step = std::clamp(thumbnail(k).x - 512, -400.0f, 400.0f);
            sim.drag({900, 384}, {900 - step, 384}, 10);
            settle();
        }
    }
    // The thumbnail the row rests on: in the middle of the window, or the
    // first or the last at the row's ends; 0 for none.
    int restingThumbnail() const {
        const int last = experimentCount();
        if (std::abs(thumbnail(1).x - kFirstRest) < 0.5f) return 1;
        if (std::abs(thumbnail(last).x - kLastRest) < 0.5f) return last;
        for (int k = 2; k < last; ++k)
            if (std::abs(thumbnail(k).x - 512) < 0.5f) return k;
        return 0;
    }
    // A quick swipe across most of the window, as a finger flicks.
    void flick(float direction) { sim.drag({512 - 450 * direction, 384}, {512 + 450 * direction, 384}, 10); }

    // The row's ends, where it starts (thumbnail 1 left of the middle, under
    // the squeeze and the tall-screen shift) and where it stops.
    static constexpr float kFirstRest = 512 - 130 * 0.8f;
    static constexpr float kLastRest = 512 + (1245 - 1024 - 130) * 0.8f;

    Simulator sim;
};

TEST_F(LevelSceneTest, TheRowStartsCentredAndStepsByHalfAWindowAndHalfAThumbnail) {
    ASSERT_NE(screen(), nullptr);
    zv::Node* first = node("thumbnail1");
    EXPECT_FLOAT_EQ(first->getPositionX(), 512);
    for (int k = 2; k <= experimentCount(); ++k) {
        zv::Node* previous = node("thumbnail" + std::to_string(k - 1));
        zv::Node* current = node("thumbnail" + std::to_string(k));
        EXPECT_FLOAT_EQ(current->getPositionX(), previous->getPositionX() + 512 + current->getContentSize().width / 2);
    }
    auto* scroll = dynamic_cast<zv::ScrollView*>(node("scrollView"));
    ASSERT_NE(scroll, nullptr);
    EXPECT_FLOAT_EQ(scroll->getViewSize().width, 1024 + 130 + 91);
    EXPECT_FLOAT_EQ(scroll->getContentSize().width, node("thumbnail12")->getPositionX() + 512);
    EXPECT_FLOAT_EQ(scroll->getPositionX(), -130);
    EXPECT_FLOAT_EQ(screen()->getScaleX(), 0.8f);
    // The background, stretched back, covers 1.04 of its width.
    EXPECT_FLOAT_EQ(node("background")->getScaleX() * screen()->getScaleX(), 1.04f);
}

// A lift closer than 5 screen-layer units to the touch-down is a tap; from 5
// on it was a scroll.
TEST_F(LevelSceneTest, TapVersusScrollByTheDistanceFromTouchDown) {
    for (auto [moved, selects] : {std::pair{4.0f, true}, {5.0f, false}}) {
        zv::Director::getInstance().replaceScene(LevelScene::createScene());
        sim.frames(1);
        whichLevel = 7;
        const zv::Vec2 at = thumbnail(1);
        // The squeeze draws 1 layer unit 0.8 window units wide.
        const zv::Vec2 lift = at + zv::Vec2{moved * 0.8f, 0};
        sim.down(at);
        sim.frames(1);
        sim.move(lift);
        sim.frames(1);
        sim.up(lift);
        EXPECT_EQ(whichLevel, selects ? 1 : 7) << moved;
        EXPECT_EQ(screen()->isTouchOn(), !selects) << moved;
    }
}

TEST_F(LevelSceneTest, TheLastThumbnailAfterScrollingDispatchesOneSecondLater) {
    ASSERT_EQ(experimentCount(), 12) << "the last is the ketchup packet diver";
    scrollTo(12);
    const game::Mark before = game::mark(sim);
    sim.tap(thumbnail(12));
    EXPECT_EQ(whichLevel, 12);
    EXPECT_EQ(filesOf(game::cuesSince(sim, before)), (std::vector<std::string>{"Button Tap.wav"}));
    sim.advance(0.95);
    EXPECT_NE(screen(), nullptr);
    sim.advance(0.05);
    sim.frames(1);
    ASSERT_NE(sim.layerAs<Level9>(), nullptr) << "thumbnail 12 plays the ketchup packet diver";
    EXPECT_EQ(sim.find("detailScreen")->describeTexture(), "detail_screen_12.png");
}

TEST_F(LevelSceneTest, PickingTheTornadoStartsItsSceneAndASecondTapChangesNothing) {
    scrollTo(9);
    sim.tap(thumbnail(9));
    sim.advance(0.5);
    sim.tap(thumbnail(9));
    sim.tap(thumbnail(8));
    EXPECT_EQ(whichLevel, 9);
    sim.advance(0.5);
    sim.frames(1);
    Level4* level = sim.layerAs<Level4>();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(sim.find("detailScreen")->describeTexture(), "detail_screen_9.png");
}

TEST_F(LevelSceneTest, HomeFadesToTheTitleScreenAndOnlyTheBackKeyStillWorks) {
    whichLevel = 4;
    LevelScene* leaving = screen();
    ASSERT_NE(leaving, nullptr);
    const zv::Vec2 firstThumbnail = thumbnail(1);
    sim.tap(onScreen(node("homeButton")));
    const RecordedEvent scene = sim.eventsOfType("scene").back();
    EXPECT_EQ(scene.event.text("class"), "MainScreen");
    EXPECT_EQ(scene.event.text("transition"), "fade");
    EXPECT_FALSE(leaving->isTouchOn());
    sim.tap(firstThumbnail);
    EXPECT_EQ(whichLevel, 4);
    sim.advance(1.1);
    EXPECT_NE(sim.layerAs<MainScreen>(), nullptr);
}

TEST_F(LevelSceneTest, BackKeyReturnsToTheTitleScreenAtOnce) {
    sim.tap(onScreen(node("homeButton")));
    sim.backKey();
    const RecordedEvent scene = sim.eventsOfType("scene").back();
    EXPECT_EQ(scene.event.text("class"), "MainScreen");
    EXPECT_EQ(scene.event.text("transition"), "none");
    sim.frames(1);
    EXPECT_NE(sim.layerAs<MainScreen>(), nullptr);
}

TEST_F(LevelSceneTest, ThreeFlicksReachTheLastExperimentAndEachGlideRestsOnAThumbnail) {
    EXPECT_EQ(restingThumbnail(), 1);
    std::vector<int> rests;
    const int last = experimentCount();
    for (int i = 0; i < 3 && (rests.empty() || rests.back() != last); ++i) {
        flick(-1);
        sim.frames(2);
        EXPECT_TRUE(row()->isMoving()) << "it glides on after the finger has gone";
        settle();
        rests.push_back(restingThumbnail());
    }
    ASSERT_FALSE(rests.empty());
    EXPECT_EQ(rests.back(), last) << "reached in " << rests.size() << " flicks, resting on "
                                  << testing::PrintToString(rests);
    EXPECT_GE(rests.size(), 2u);
    EXPECT_TRUE(std::is_sorted(rests.begin(), rests.end()));
    EXPECT_EQ(std::count(rests.begin(), rests.end(), 0), 0) << "every glide rests on a thumbnail";
    flick(1);
    settle();
    EXPECT_GT(restingThumbnail(), 1);
    EXPECT_LT(restingThumbnail(), last);
}

TEST_F(LevelSceneTest, ArrowsScrollTheRowByOneThumbnailWithAClick) {
    struct Case {
        const char* arrow;
        int rest;
    };
    const Case cases[] = {{"rightArrow", 2}, {"rightArrow", 3}, {"leftArrow", 2}, {"leftArrow", 1}, {"leftArrow", 1}};
    for (const Case& c : cases) {
        const game::Mark before = game::mark(sim);
        sim.tap(onScreen(node(c.arrow)));
        EXPECT_EQ(filesOf(game::cuesSince(sim, before)), (std::vector<std::string>{"Button Tap.wav"})) << c.arrow;
        settle();
        EXPECT_EQ(restingThumbnail(), c.rest) << c.arrow;
    }
    EXPECT_EQ(whichLevel, 1) << "an arrow picks no experiment";
    EXPECT_TRUE(screen()->isTouchOn());
}

TEST_F(LevelSceneTest, ATapOnTheGlidingRowStartsTheThumbnailUnderTheFinger) {
    // The thumbnail under the middle of the window, 0 in a gap of the row.
    auto thumbnailUnderTheMiddle = [this] {
        const zv::Vec2 inRow = node("thumbnailLayer")->convertToNodeSpace({512, 384});
        for (int k = 1; k <= experimentCount(); ++k)
            if (node("thumbnail" + std::to_string(k))->getBoundingBox().containsPoint(inRow)) return k;
        return 0;
    };
    flick(-1);
    sim.frames(3);
    while (row()->isMoving() && thumbnailUnderTheMiddle() == 0) sim.frames(1);
    ASSERT_TRUE(row()->isMoving());
    const int under = thumbnailUnderTheMiddle();
    ASSERT_GT(under, 1) << "a thumbnail passes the middle";
    sim.down({512, 384});
    EXPECT_FALSE(row()->isMoving()) << "the finger catches the row";
    sim.frames(1);
    sim.up({512, 384});
    EXPECT_EQ(whichLevel, under);
    sim.advance(1.05);
    EXPECT_EQ(sim.layerAs<LevelScene>(), nullptr) << "the experiment started";
}

TEST_F(LevelSceneTest, TheHandSlidesSidewaysToShowTheSwipe) {
    zv::Node* hand = node("swipeHand");
    const float start = hand->getPositionX();
    sim.advance(0.6);
    EXPECT_FLOAT_EQ(hand->getPositionX(), start);
    EXPECT_EQ(hand->getOpacity(), 255);
    sim.advance(1.0);
    EXPECT_FLOAT_EQ(hand->getPositionX(), start - 96) << "to the left, the way the row follows a swipe";
    sim.advance(0.3);
    EXPECT_EQ(hand->getOpacity(), 0);
    sim.advance(1.5);
    EXPECT_FLOAT_EQ(hand->getPositionX(), start) << "and again";
}

TEST_F(LevelSceneTest, MovesWriteTheScrollViewPositionToTheLog) {
    sim.drag({600, 384}, {500, 384}, 2);
    EXPECT_TRUE(sim.logged("Size == -130.000000"));
}
