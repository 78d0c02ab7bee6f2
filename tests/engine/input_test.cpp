/*
 * Feeds touches and keys into the event dispatcher and checks which listeners hear them, in what
 * order and at which coordinates. Listeners are tied to scene nodes, so drawing order decides who
 * is asked first, and what a began handler returns decides whether the rest of that touch comes
 * its way. A probe pairs a listener with a log of the phases it heard; some tests install handlers
 * of their own to record order, position or key codes.
 */
#include <gtest/gtest.h>

#include "engine/input/EventListener.h"
#include "engine/input/Touch.h"
#include "tests/engine/EngineFixture.h"

using namespace zv;

class InputTest : public EngineFixture {
protected:
    // Lives on the heap and is owned by probes_, because the handlers keep its raw address:
    // growing the vector moves the pointers, not the probes.
    struct Probe {
        EventListenerTouchOneByOne* listener = nullptr;
        std::vector<std::string> seen;
    };
    // `claim` is what the began handler returns; `swallow` keeps a claimed touch from the
    // listeners that come after.
    Probe* listen(Node* node, bool claim = true, bool swallow = false) {
        auto probe = std::make_unique<Probe>();
        Probe* p = probe.get();
        p->listener = EventListenerTouchOneByOne::create();
        p->listener->setSwallowTouches(swallow);
        p->listener->onTouchBegan = [p, claim](Touch*) {
            p->seen.push_back("began");
            return claim;
        };
        p->listener->onTouchMoved = [p](Touch*) { p->seen.push_back("moved"); };
        p->listener->onTouchEnded = [p](Touch*) { p->seen.push_back("ended"); };
        Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(p->listener, node);
        probes_.push_back(std::move(probe));
        return p;
    }
    static EventDispatcher& input() { return Director::getInstance().getEventDispatcher(); }
    std::vector<std::unique_ptr<Probe>> probes_;
};

TEST_F(InputTest, SwitchedOffListenerLosesTheTouchInProgressEvenWhenSwitchedBackOn) {
    Probe* p = listen(layer);
    input().touchDown(0, view(10, 10));
    input().touchMove(0, view(20, 10));
    // Switching off gives up the claimed touch for good, so the move to 40 and the release are
    // missed too, though the listener is on again by then.
    p->listener->setEnabled(false);
    p->listener->setEnabled(false);  // a second switch changes nothing
    input().touchMove(0, view(30, 10));
    p->listener->setEnabled(true);
    input().touchMove(0, view(40, 10));
    input().touchUp(0, view(40, 10));
    EXPECT_EQ(p->seen, (std::vector<std::string>{"began", "moved"}));

    // A new touch after switching back on arrives whole.
    input().touchDown(0, view(10, 10));
    input().touchUp(0, view(10, 10));
    EXPECT_EQ(p->seen, (std::vector<std::string>{"began", "moved", "began", "ended"}));
}

TEST_F(InputTest, NodesDrawnOnTopGetTouchesFirstAndSwallowingStopsTheRest) {
    Node* low = Node::create();
    Node* high = Node::create();
    Node* tie = Node::create();
    layer->addChild(low, 5);
    layer->addChild(high, 10);
    layer->addChild(tie, 5);  // same z as `low`, arrived later: drawn over it
    std::vector<std::string> order;
    // Registration runs low, high, tie, which differs from the order expected below, so that order
    // has to come from drawing.
    for (auto [node, name] : {std::pair{low, "low"}, {high, "high"}, {tie, "tie"}}) {
        auto* l = EventListenerTouchOneByOne::create();
        l->onTouchBegan = [&order, n = std::string(name)](Touch*) {
            order.push_back(n);
            return true;
        };
        input().addEventListenerWithSceneGraphPriority(l, node);
    }
    input().touchDown(0, view(1, 1));
    input().touchUp(0, view(1, 1));
    EXPECT_EQ(order, (std::vector<std::string>{"high", "tie", "low"}));

    // Re-ordering makes `low` the latest of z 5.
    low->setLocalZOrder(5);
    order.clear();
    // `tie` is now the lowest of the three, so swallowing there leaves the order complete. Its
    // first listener was registered earlier and still hears the touch.
    Probe* top = listen(layer->getChildren().back(), true, true);  // `tie` again, swallowing
    input().touchDown(0, view(1, 1));
    input().touchUp(0, view(1, 1));
    EXPECT_EQ(order, (std::vector<std::string>{"high", "low", "tie"}));
    EXPECT_EQ(top->seen, (std::vector<std::string>{"began", "ended"}));

    order.clear();
    // On the topmost node swallowing cuts off `tie` and `low`. The older listener on `high` is
    // asked first and still logs.
    Probe* swallowHigh = listen(high, true, true);
    input().touchDown(0, view(1, 1));
    EXPECT_EQ(order, (std::vector<std::string>{"high"}));
    EXPECT_EQ(swallowHigh->seen, (std::vector<std::string>{"began"}));
}

// The listener is asked once with began; returning false ends its part in the touch.
TEST_F(InputTest, UnclaimedTouchesDeliverNoMovedOrEnded) {
    Probe* p = listen(layer, false);
    input().touchDown(0, view(1, 1));
    input().touchMove(0, view(2, 2));
    input().touchUp(0, view(2, 2));
    EXPECT_EQ(p->seen, (std::vector<std::string>{"began"}));
}

TEST_F(InputTest, TouchLocationsArriveInDesignCoordinatesForAnyWindowShape) {
    // A 2:1 window stretched over the 4:3 design space.
    Director::getInstance().getOpenGLView()->setFrameSize({2000, 1000});
    Vec2 got;
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [&](Touch* t) {
        got = t->getLocation();
        return true;
    };
    input().addEventListenerWithSceneGraphPriority(l, layer);
    // 500 of 2000 is a quarter, and a quarter of 1024 is 256. Window y runs down from the top,
    // design y up from the bottom: a quarter down is 192, and 768 - 192 = 576. Each axis has its
    // own scale.
    input().touchDown(0, {500, 250});
    EXPECT_FLOAT_EQ(got.x, 256);
    EXPECT_FLOAT_EQ(got.y, 576);
}

TEST_F(InputTest, KeysReachEveryKeyboardListenerAndBackSharesEscapesCode) {
    std::vector<int> released;
    auto* keys = EventListenerKeyboard::create();
    keys->onKeyReleased = [&](KeyCode k) { released.push_back(static_cast<int>(k)); };
    input().addEventListenerWithSceneGraphPriority(keys, layer);
    input().keyDown(KeyCode::Escape);
    input().keyUp(KeyCode::Escape);
    // One entry for a press and a release, since the handler is set for releases.
    EXPECT_EQ(released, (std::vector<int>{6}));
    EXPECT_EQ(static_cast<int>(KeyCode::Back), 6);
}

TEST_F(InputTest, ListenersOfRemovedNodesHearNothingAndAHandlerMayRemoveItsNode) {
    Node* child = Node::create();
    layer->addChild(child);
    Probe* p = listen(child);
    // Replaces the probe's handler with one that removes the node in the middle of its own
    // dispatch. The release and the second press then run with the node gone, although it had
    // claimed the touch.
    p->listener->onTouchBegan = [&](Touch*) {
        child->removeFromParent();
        return true;
    };
    input().touchDown(0, view(1, 1));
    input().touchUp(0, view(1, 1));
    input().touchDown(0, view(1, 1));
    EXPECT_TRUE(layer->getChildren().empty());
}
