#include "engine/scene/ScrollView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "tests/engine/EngineFixture.h"

using namespace zv;

class ScrollViewTest : public EngineFixture {
protected:
    // A window-wide horizontal scroller over a row 3000 wide, and the
    // screen's own listener under it, as a level-select screen has them.
    void SetUp() override {
        EngineFixture::SetUp();
        row = Layer::create();
        scroll = ScrollView::create({1024, 768});
        scroll->setDirection(ScrollView::Direction::Horizontal);
        scroll->setContentSize({3000, 0});
        scroll->setContainer(row);
        layer->addChild(scroll);
        auto* screen = EventListenerTouchOneByOne::create();
        screen->onTouchBegan = [this](Touch*) {
            screenHeard.push_back("began");
            return true;
        };
        screen->onTouchMoved = [this](Touch*) { screenHeard.push_back("moved"); };
        screen->onTouchEnded = [this](Touch*) { screenHeard.push_back("ended"); };
        input().addEventListenerWithSceneGraphPriority(screen, layer);
    }

    static EventDispatcher& input() { return Director::getInstance().getEventDispatcher(); }

    // Down at `from`, four moves evenly to `to`, up there (design points).
    static void drag(Vec2 from, Vec2 to) {
        input().touchDown(0, view(from.x, from.y));
        for (int i = 1; i <= 4; ++i) {
            const Vec2 p = from + (to - from) * (static_cast<float>(i) / 4);
            input().touchMove(0, view(p.x, p.y));
        }
        input().touchUp(0, view(to.x, to.y));
    }

    Layer* row = nullptr;
    ScrollView* scroll = nullptr;
    std::vector<std::string> screenHeard;
};

TEST_F(ScrollViewTest, DraggingShiftsTheContainerAlongTheAllowedDirections) {
    using Direction = ScrollView::Direction;
    struct Case {
        Direction direction;
        Vec2 offset;
    };
    const Case cases[] = {
        {Direction::Horizontal, {-100, 0}},
        {Direction::Vertical, {0, -50}},
        {Direction::Both, {-100, -50}},
    };
    scroll->setContentSize({3000, 2000});
    for (const Case& c : cases) {
        scroll->setContentOffset({0, 0});
        scroll->setDirection(c.direction);
        drag({600, 400}, {500, 350});
        EXPECT_EQ(scroll->getContentOffset(), c.offset);
        EXPECT_EQ(row->getPosition(), c.offset);
    }
}

TEST_F(ScrollViewTest, TheContentNeverScrollsPastItsEnds) {
    struct Case {
        float contentWidth;
        float startX;
        float dragX;
        float endX;
    };
    const Case cases[] = {
        {3000, 0, 100, 0},
        {3000, 0, -300, -300},
        {3000, -1900, -300, -1976},
        // Back from the end at once: dragging past it stores nothing.
        {3000, -1976, 50, -1926},
        {800, 0, -100, 0},
        {1024, 0, -100, 0},
    };
    for (const Case& c : cases) {
        scroll->setContentSize({c.contentWidth, 0});
        scroll->setContentOffset({c.startX, 0});
        drag({500, 400}, {500 + c.dragX, 400});
        EXPECT_FLOAT_EQ(scroll->getContentOffset().x, c.endX) << c.contentWidth << " from " << c.startX;
    }

    scroll->setContentSize({3000, 0});
    scroll->setContentOffset({-5000, 0});
    EXPECT_FLOAT_EQ(row->getPositionX(), -1976);
    // A shorter row, or a wider view, brings the offset back into range.
    scroll->setContentSize({2000, 0});
    EXPECT_FLOAT_EQ(row->getPositionX(), -976);
    scroll->setViewSize({1500, 768});
    EXPECT_FLOAT_EQ(row->getPositionX(), -500);
}

TEST_F(ScrollViewTest, TheScreenUnderTheViewGetsEveryTouchToo) {
    scroll->setViewSize({500, 300});
    scroll->setPosition(100, 100);
    struct Case {
        Vec2 from, to;
        float offsetX;
    };
    const Case cases[] = {
        {{300, 250}, {200, 250}, -100},
        // Outside the view: the row stays, the screen still hears it.
        {{700, 600}, {600, 600}, 0},
    };
    for (const Case& c : cases) {
        scroll->setContentOffset({0, 0});
        screenHeard.clear();
        drag(c.from, c.to);
        EXPECT_FLOAT_EQ(scroll->getContentOffset().x, c.offsetX);
        EXPECT_EQ(screenHeard, (std::vector<std::string>{"began", "moved", "moved", "moved", "moved", "ended"}));
    }

    input().touchDown(0, view(300, 250));
    EXPECT_TRUE(scroll->isDragging());
    input().touchUp(0, view(300, 250));
    EXPECT_FALSE(scroll->isDragging());
}

TEST_F(ScrollViewTest, DragsAndHitsAreMeasuredInTheScrollViewsOwnSpace) {
    struct Case {
        const char* name;
        float screenScaleX;  // the screen layer, squeezed about its centre
        float viewScale;
        Vec2 viewPosition;
        Vec2 from, to;
        float offsetX;
    };
    const Case cases[] = {
        {"plain", 1, 1, {0, 0}, {500, 400}, {420, 400}, -80},
        {"squeezed screen", 0.8f, 1, {0, 0}, {500, 400}, {420, 400}, -100},
        // At 0.8 the view's left edge is at x 102.4 on the window.
        {"squeezed screen, left of the view", 0.8f, 1, {0, 0}, {60, 400}, {20, 400}, 0},
        {"view at twice the size", 1, 2, {0, 0}, {500, 400}, {400, 400}, -50},
        {"half-size view moved up", 1, 0.5f, {100, 100}, {300, 300}, {250, 300}, -100},
        {"half-size view, beside it", 1, 0.5f, {100, 100}, {700, 300}, {650, 300}, 0},
        {"view at scale 0", 1, 0, {0, 0}, {500, 400}, {400, 400}, 0},
    };
    for (const Case& c : cases) {
        layer->setScale(c.screenScaleX, 1);
        scroll->setScale(c.viewScale);
        scroll->setPosition(c.viewPosition);
        scroll->setContentOffset({0, 0});
        drag(c.from, c.to);
        EXPECT_NEAR(scroll->getContentOffset().x, c.offsetX, 1e-3) << c.name;
    }
}

TEST_F(ScrollViewTest, ANewContainerReplacesTheOldAndStaysInRange) {
    Layer* other = Layer::create();
    other->setPosition(-5000, 40);
    Node* holder = Node::create();
    holder->addChild(other);
    scroll->setContainer(other);
    EXPECT_EQ(other->getParent(), scroll);
    EXPECT_EQ(row->getParent(), nullptr);
    EXPECT_EQ(scroll->getChildren().size(), 1u);
    // Brought into range along x; y is not scrolled and stays put.
    EXPECT_EQ(scroll->getContentOffset(), (Vec2{-1976, 40}));

    other->removeFromParent();
    EXPECT_EQ(scroll->getContainer(), nullptr);
    drag({500, 400}, {400, 400});
    EXPECT_EQ(scroll->getContentOffset(), (Vec2{0, 0}));
}

// A gliding row, as level select has it: a flick travels on and slows, an
// end bounces softly, snap offsets catch the rest. Time runs by stepping
// the director's frames.
class GlidingScrollViewTest : public ScrollViewTest {
protected:
    void SetUp() override {
        ScrollViewTest::SetUp();
        scroll->setGliding(true);
    }

    // Down at `from`, one move a frame of `perFrame` units to the right
    // (negative: left), `moves` in all, up with the last.
    static void flick(Vec2 from, float perFrame, int moves) {
        input().touchDown(0, view(from.x, from.y));
        Vec2 at = from;
        for (int i = 0; i < moves; ++i) {
            frames(1);
            at.x += perFrame;
            input().touchMove(0, view(at.x, at.y));
        }
        input().touchUp(0, view(at.x, at.y));
    }

    // Frames until the row stops moving on its own (at most 10 s).
    static int framesToRest(ScrollView* view) {
        int n = 0;
        for (; view->isMoving() && n < 600; ++n) frames(1);
        return n;
    }

    static constexpr float kFrame = 1.0f / 60;
};

TEST_F(GlidingScrollViewTest, AFlickCoastsOnWithFrictionAndStopsWhereItsSpeedTakesIt) {
    // 20 units a frame: 1200 units a second to the left.
    scroll->setContentOffset({-500, 0});
    flick({600, 400}, -20, 10);
    const float released = scroll->getContentOffset().x;
    EXPECT_FLOAT_EQ(released, -700) << "the drag followed the finger exactly";
    const float speed = -1200;
    int stepped = 0;
    for (int n : {1, 10, 30}) {
        frames(n - stepped);
        stepped = n;
        const float t = static_cast<float>(n) * kFrame;
        const float expected = released + speed * ScrollView::kFriction * (1 - std::exp(-t / ScrollView::kFriction));
        EXPECT_NEAR(scroll->getContentOffset().x, expected, 0.5f) << "after " << n << " frames";
    }
    framesToRest(scroll);
    EXPECT_NEAR(scroll->getContentOffset().x, released + speed * ScrollView::kFriction, 0.5f);
    EXPECT_FALSE(scroll->isMoving());
}

TEST_F(GlidingScrollViewTest, ASlowDragFollowsTheFingerAndLeavesTheRowWhereItIs) {
    scroll->setContentOffset({-500, 0});
    input().touchDown(0, view(600, 400));
    for (int i = 1; i <= 5; ++i) {
        frames(3);
        input().touchMove(0, view(600 - 10.0f * static_cast<float>(i), 400));
        EXPECT_FLOAT_EQ(scroll->getContentOffset().x, -500 - 10.0f * static_cast<float>(i));
    }
    // The finger rests a moment before it lifts: no speed is left.
    frames(10);
    input().touchUp(0, view(550, 400));
    frames(30);
    EXPECT_FLOAT_EQ(scroll->getContentOffset().x, -550);
}

TEST_F(GlidingScrollViewTest, AFlickIntoAnEndOvershootsSoftlyAndSpringsBackToIt) {
    // The row ends at 1024 - 3000 = -1976.
    scroll->setContentOffset({-1700, 0});
    flick({600, 400}, -30, 6);
    float farthest = 0;
    int framesOut = 0;
    for (int i = 0; i < 300 && scroll->isMoving(); ++i) {
        frames(1);
        const float past = -1976 - scroll->getContentOffset().x;
        farthest = std::max(farthest, past);
        if (past > 0.5f) ++framesOut;
        EXPECT_GE(past, -300) << "never springs back beyond where it came from";
    }
    EXPECT_GT(farthest, 10) << "it goes past the end";
    EXPECT_LT(farthest, 150) << "but only softly";
    EXPECT_GT(framesOut, 5);
    EXPECT_FALSE(scroll->isMoving());
    EXPECT_FLOAT_EQ(scroll->getContentOffset().x, -1976);
}

TEST_F(GlidingScrollViewTest, ADragPastAnEndMovesHalfAsFarAndSpringsBack) {
    input().touchDown(0, view(300, 400));
    frames(1);
    input().touchMove(0, view(500, 400));
    EXPECT_FLOAT_EQ(scroll->getContentOffset().x, 200 * ScrollView::kRubberBand);
    frames(20);
    input().touchUp(0, view(500, 400));
    framesToRest(scroll);
    EXPECT_FLOAT_EQ(scroll->getContentOffset().x, 0);
}

TEST_F(GlidingScrollViewTest, AGlideComesToRestOnTheSnapOffsetNearestWhereItWouldHaveStopped) {
    // Snap offsets every 600 units; the last ones lie beyond the end and
    // rest at it.
    scroll->setSnapOffsets({0, -600, -1200, -1800, -2400});
    struct Case {
        float perFrame;  // the flick's speed, units a frame
        int moves;
        float rest;
    };
    const Case cases[] = {
        // From -600: 5 units a frame (300 a second) would coast 165 on.
        {-5, 6, -600},
        // 10 units a frame (600 a second) would coast 330 on: past half way.
        {-10, 6, -1200},
        {10, 6, 0},
        // Far past the end: it bounces at the end, which is where it rests.
        {-40, 8, -1976},
    };
    for (const Case& c : cases) {
        scroll->setContentOffset({-600, 0});
        flick({600, 400}, c.perFrame, c.moves);
        EXPECT_GT(framesToRest(scroll), 0) << c.perFrame;
        EXPECT_FLOAT_EQ(scroll->getContentOffset().x, c.rest) << c.perFrame;
    }
}

TEST_F(GlidingScrollViewTest, AGlideOntoASnapOffsetStartsAtTheFlicksSpeedAndEasesOutOnTime) {
    scroll->setSnapOffsets({0, -600, -1200, -1800, -2400});
    scroll->setContentOffset({-600, 0});
    // 20 units a frame, 1200 a second: from -720 it would coast to -1380,
    // nearest -1200; easing out, the 480 units take 3 * 480 / 1200 s.
    flick({600, 400}, -20, 6);
    const float from = scroll->getContentOffset().x;
    ASSERT_FLOAT_EQ(from, -720);
    const float length = -480, duration = 3 * 480.0f / 1200;
    int stepped = 0;
    for (int n : {1, 30, 71}) {
        frames(n - stepped);
        stepped = n;
        const float left = 1 - static_cast<float>(n) * kFrame / duration;
        EXPECT_NEAR(scroll->getContentOffset().x, from + length - length * left * left * left, 0.01f) << n;
        EXPECT_TRUE(scroll->isMoving()) << n;
    }
    const float firstStep = -1200 * kFrame;
    EXPECT_NEAR(from + length - length * std::pow(1 - kFrame / duration, 3.0f) - from, firstStep, 0.5f)
        << "its first step is the flick's";
    frames(1);
    EXPECT_FLOAT_EQ(scroll->getContentOffset().x, -1200);
    EXPECT_FALSE(scroll->isMoving()) << "at rest at 72 frames, 1.2 s";
}

TEST_F(GlidingScrollViewTest, AFingerOnAMovingRowCatchesIt) {
    scroll->setContentOffset({-200, 0});
    flick({600, 400}, -20, 10);
    frames(5);
    ASSERT_TRUE(scroll->isMoving());
    input().touchDown(0, view(500, 400));
    const float caught = scroll->getContentOffset().x;
    EXPECT_FALSE(scroll->isMoving());
    frames(10);
    EXPECT_FLOAT_EQ(scroll->getContentOffset().x, caught);
    input().touchUp(0, view(500, 400));
    frames(60);
    EXPECT_FLOAT_EQ(scroll->getContentOffset().x, caught) << "no snap offsets: it stays";
}

TEST_F(GlidingScrollViewTest, GlidingBySnapsStepsFromWhereTheRowIsHeadedAndStopsAtTheEnds) {
    scroll->setSnapOffsets({0, -600, -1200, -1800});
    struct Case {
        std::vector<int> steps;  // taps in quick succession
        float rest;
    };
    const Case cases[] = {
        {{1}, -600}, {{1, 1}, -1200}, {{1, 1, 1, 1, 1}, -1800}, {{-1}, 0}, {{2, -1}, -600},
    };
    for (const Case& c : cases) {
        scroll->setContentOffset({0, 0});
        for (int steps : c.steps) {
            scroll->glideBySnaps(steps);
            frames(3);
        }
        framesToRest(scroll);
        EXPECT_FLOAT_EQ(scroll->getContentOffset().x, c.rest) << c.steps.size() << " taps";
    }
    // From half way it goes to the one after the nearest.
    scroll->setContentOffset({-700, 0});
    scroll->glideBySnaps(1);
    framesToRest(scroll);
    EXPECT_FLOAT_EQ(scroll->getContentOffset().x, -1200);
}
