#include "engine/scene/ScrollView.h"

#include <gtest/gtest.h>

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
