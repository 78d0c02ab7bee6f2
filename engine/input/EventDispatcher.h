#pragma once

#include <map>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/platform/Platform.h"

namespace zv {

class EventListener;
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
    void removeEventListener(EventListener* listener);
    void removeListenersForNode(Node* node);
    // Touches can be held back (during a fade); keys always arrive.
    void setTouchesEnabled(bool enabled) { touchesEnabled_ = enabled; }
    [[nodiscard]] bool areTouchesEnabled() const { return touchesEnabled_; }

    // View pixels, origin top-left.
    void touchDown(int id, Vec2 viewLocation);
    void touchMove(int id, Vec2 viewLocation);
    void touchUp(int id, Vec2 viewLocation);
    void keyDown(KeyCode key);
    void keyUp(KeyCode key);

    void clear();

private:
    enum class Phase { Moved, Ended };
    enum class KeyPhase { Pressed, Released };
    // Listeners of the scene input goes to, topmost first.
    std::vector<EventListener*> listenersInPriorityOrder(int kind);
    void deliverTouch(int id, Vec2 viewLocation, Phase phase);
    void deliverKey(KeyCode key, KeyPhase phase);
    void sweep();

    std::vector<EventListener*> listeners_;
    std::map<int, Touch*> touches_;
    bool touchesEnabled_ = true;
    int dispatching_ = 0;
};

}  // namespace zv
