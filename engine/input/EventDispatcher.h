#pragma once

#include <map>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/input/EventListener.h"
#include "engine/platform/Platform.h"

namespace zv {

class Node;
class Scene;
class Touch;

// Delivers touches and keys to the listeners of the running scene, those on
// nodes drawn on top first (scene-graph priority).
class EventDispatcher {
public:
    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    ~EventDispatcher() { clear(); }

    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    void removeListenersForNode(Node* node);
    // Touches can be held back (during a fade); keys always arrive.
    void setTouchesEnabled(bool enabled) { touchesEnabled_ = enabled; }

    // View pixels, origin top-left.
    void touchDown(int id, Vec2 viewLocation);
    void touchMove(int id, Vec2 viewLocation);
    void touchUp(int id, Vec2 viewLocation);
    // Keys the finger cursor uses (FingerCursor) stop there.
    void keyDown(KeyCode key);
    void keyUp(KeyCode key);

    void clear();

private:
    enum class Phase { Moved, Ended };
    enum class KeyPhase { Pressed, Released };
    using Order = std::vector<RefPtr<EventListener>>;
    // The running listeners of that kind in the scene input goes to, topmost
    // first, each retained for the dispatch. The list comes from a pool and
    // goes back to it with `giveBack`, so a dispatch allocates nothing once
    // the pool has grown as deep as dispatches nest.
    Order listenersInPriorityOrder(EventListener::Kind kind);
    void giveBack(Order order);
    // Numbers the nodes in drawing order (the last drawn is on top) and
    // gives each ranked listener its node's number.
    void rankByDrawing(const Node* node, int& next);
    void deliverTouch(int id, Vec2 viewLocation, Phase phase);
    void deliverKey(KeyCode key, KeyPhase phase);
    void sweep();

    struct Ranked {
        EventListener* listener = nullptr;
        // Drawing number of the listener's node; -1 while not found.
        int drawIndex = -1;
        // Place among listeners_, which breaks ties.
        size_t added = 0;
    };

    std::vector<EventListener*> listeners_;
    std::vector<Ranked> ranked_;
    size_t rankedFound_ = 0;
    std::vector<Order> spareOrders_;
    std::map<int, Touch*> touches_;
    bool touchesEnabled_ = true;
    int dispatching_ = 0;
};

}  // namespace zv
