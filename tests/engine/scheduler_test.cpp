/*
 * Checks when timers and actions run by stepping time with frames() and comparing what fired with
 * what was due. A frame is a sixtieth of a second, so a delay of 0.5 s falls on frame 30. Timers
 * carry a string key, by which a pending one is recognised or unscheduled.
 */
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
    // A repeat count of 2 means three calls in all, at frames 15, 30 and 45. At frame 30 "once"
    // comes first, having been scheduled first.
    layer->schedule([&](float) { fired.emplace_back("every", frame); }, 0.25f, 2, 0, "every");
    int updates = 0;
    layer->schedule([&](float) { ++updates; }, 0, "tick");
    for (frame = 1; frame <= 120; ++frame) frames(1);
    const std::vector<std::pair<std::string, int>> expected = {
        {"every", 15}, {"once", 30}, {"every", 30}, {"every", 45}, {"later", 60}};
    EXPECT_EQ(fired, expected);
    EXPECT_EQ(updates, 120);
}

TEST_F(SchedulerTest, APendingCallScheduledAgainKeepsItsFirstTime) {
    std::vector<std::pair<int, int>> fired;  // (which call, frame)
    int frame = 0;
    // The inner lambda copies which, since the parameter is gone once the outer one returns; frame
    // stays a reference so that the firing frame is recorded.
    auto once = [&](int which) { return [&fired, &frame, which](float) { fired.emplace_back(which, frame); }; };
    layer->scheduleOnce(once(1), 1.0f, "wtrSFX");
    for (frame = 1; frame <= 30; ++frame) frames(1);
    // Still pending: neither added nor moved.
    layer->scheduleOnce(once(2), 0.2f, "wtrSFX");
    EXPECT_EQ(Director::getInstance().getScheduler().timerCount(), 1u);
    for (; frame <= 90; ++frame) frames(1);
    // Once it has fired, the same key schedules anew, also from inside a call-back.
    layer->scheduleOnce(
        [&](float) {
            fired.emplace_back(3, frame);
            layer->scheduleOnce(once(4), 0.5f, "wtrSFX");
        },
        0.5f, "wtrSFX");
    for (; frame <= 180; ++frame) frames(1);
    // Had the second call replaced the first, it would have fired at frame 42, 12 frames after
    // frame 30.
    const std::vector<std::pair<int, int>> expected = {{1, 60}, {3, 120}, {4, 150}};
    EXPECT_EQ(fired, expected);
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
    // Two seconds, enough to finish both the move and the timer if either still ran. After
    // resuming, both go on from 15 frames without catching up.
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
    layer->schedule(
        [&](float) {
            ++a;
            layer->unschedule("b");
            layer->unschedule("a");
        },
        0.1f, "a");
    // Both timers are due on the same frame, and "a" was scheduled first, so it removes "b" before
    // its turn.
    layer->schedule([&](float) { ++b; }, 0.1f, "b");
    frames(60);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
}

TEST_F(SchedulerTest, TimersOfANodeOutsideTheRunningSceneWaitUntilItEnters) {
    Node* node = Node::create();
    // Keeps the node alive while it has no parent; the release at the end balances it.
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
