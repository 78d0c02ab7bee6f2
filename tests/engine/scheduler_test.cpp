#include <gtest/gtest.h>

#include "engine/actions/Tween.h"
#include "tests/engine/EngineFixture.h"

using namespace zv;

using SchedulerTest = EngineFixture;

TEST_F(SchedulerTest, OneShotIntervalAndPerFrameTimersFireOnTheirFrames) {
    std::vector<std::pair<std::string, int>> fired;
    int frame = 0;
    layer->scheduleOnce([&](float) { fired.emplace_back("once", frame); }, 0.5f, "once");
    layer->scheduleOnce([&](float) { fired.emplace_back("later", frame); }, 1.0f, "later");
    layer->schedule([&](float) { fired.emplace_back("every", frame); }, 0.25f, 2, 0, "every");
    int updates = 0;
    layer->schedule([&](float) { ++updates; }, 0, "tick");
    for (frame = 1; frame <= 120; ++frame) frames(1);
    const std::vector<std::pair<std::string, int>> expected = {
        {"every", 15}, {"once", 30}, {"every", 30}, {"every", 45}, {"later", 60}};
    EXPECT_EQ(fired, expected);
    EXPECT_EQ(updates, 120);
}

TEST_F(SchedulerTest, SchedulingTheSameKeyAgainReplacesTheTimer) {
    int fired = 0;
    layer->scheduleOnce([&](float) { ++fired; }, 1.0f, "setTouchOn");
    frames(30);
    layer->scheduleOnce([&](float) { fired += 10; }, 1.0f, "setTouchOn");
    frames(59);
    EXPECT_EQ(fired, 0);
    frames(1);
    EXPECT_EQ(fired, 10);
}

TEST_F(SchedulerTest, PauseHoldsActionsAndTimersButNotInput) {
    Node* node = Node::create();
    layer->addChild(node);
    node->runAction(MoveBy::create(1, {60, 0}));
    int fired = 0;
    layer->scheduleOnce([&](float) { ++fired; }, 0.5f, "t");
    auto* listener = EventListenerTouchOneByOne::create();
    int touches = 0;
    listener->onTouchBegan = [&](Touch*) { return ++touches, true; };
    Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, layer);

    frames(15);
    Director::getInstance().pause();
    frames(120);
    EXPECT_FLOAT_EQ(node->getPositionX(), 15);
    EXPECT_EQ(fired, 0);
    Director::getInstance().getEventDispatcher().touchDown(0, view(5, 5));
    EXPECT_EQ(touches, 1);

    Director::getInstance().resume();
    frames(15);
    EXPECT_EQ(fired, 1);
    EXPECT_FLOAT_EQ(node->getPositionX(), 30);
}

TEST_F(SchedulerTest, CallBacksMayUnscheduleOthersAndThemselves) {
    int a = 0, b = 0;
    layer->schedule([&](float) {
        ++a;
        layer->unschedule("b");
        layer->unschedule("a");
    }, 0.1f, "a");
    layer->schedule([&](float) { ++b; }, 0.1f, "b");
    frames(60);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
}

TEST_F(SchedulerTest, TimersOfANodeOutsideTheRunningSceneWaitUntilItEnters) {
    Node* node = Node::create();
    node->retain();
    int fired = 0;
    node->scheduleOnce([&](float) { ++fired; }, 0.1f, "t");
    frames(30);
    EXPECT_EQ(fired, 0);
    layer->addChild(node);
    frames(6);
    EXPECT_EQ(fired, 1);
    node->release();
}
