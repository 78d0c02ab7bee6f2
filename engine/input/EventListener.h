#pragma once

#include <functional>
#include <set>

#include "engine/core/Ref.h"
#include "engine/platform/Platform.h"

namespace zv {

class Node;
class Touch;

class EventListener : public Ref {
public:
    enum class Kind { Touch, Keyboard };
    [[nodiscard]] virtual Kind kind() const = 0;
    [[nodiscard]] bool isEnabled() const { return enabled_; }
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }

private:
    friend class EventDispatcher;
    Node* node_ = nullptr;
    bool enabled_ = true;
    bool removed_ = false;
};

// Touches one at a time. A listener that claims a touch (began returns true)
// gets its moved and ended events; a swallowing one keeps it from listeners
// below. Disabling drops the touches it has claimed: their remaining events
// never reach it, even after it is enabled again.
class EventListenerTouchOneByOne : public EventListener {
public:
    static EventListenerTouchOneByOne* create();
    bool init() { return true; }
    [[nodiscard]] Kind kind() const override { return Kind::Touch; }
    void setSwallowTouches(bool swallow) { swallow_ = swallow; }
    void setEnabled(bool enabled) override;

    std::function<bool(Touch*)> onTouchBegan;
    std::function<void(Touch*)> onTouchMoved;
    std::function<void(Touch*)> onTouchEnded;

private:
    friend class EventDispatcher;
    bool swallow_ = false;
    std::set<int> claimed_;
};

class EventListenerKeyboard : public EventListener {
public:
    static EventListenerKeyboard* create();
    bool init() { return true; }
    [[nodiscard]] Kind kind() const override { return Kind::Keyboard; }
    std::function<void(KeyCode)> onKeyPressed;
    std::function<void(KeyCode)> onKeyReleased;
};

}  // namespace zv
