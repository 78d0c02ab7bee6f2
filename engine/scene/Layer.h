#pragma once

#include "engine/platform/Platform.h"
#include "engine/scene/Node.h"

namespace zv {

class EventListenerKeyboard;
class EventListenerTouchOneByOne;
class Touch;

// What a touch a listener claims does to the listeners below it: they hear it
// too, or it is kept from them.
enum class ClaimedTouches { Shared, Swallowed };

// A full-window node: its corner sits at its position, it scales and turns
// about its centre. Screens derive from it and bind their listeners to the
// handlers below.
class Layer : public Node {
public:
    static Layer* create();
    bool init() override;

    virtual bool onTouchBegan(Touch* /*touch*/) { return false; }
    virtual void onTouchMoved(Touch* /*touch*/) {}
    virtual void onTouchEnded(Touch* /*touch*/) {}
    virtual void onKeyReleased(KeyCode /*key*/) {}

protected:
    // Key releases to onKeyReleased, at this layer's scene-graph priority.
    EventListenerKeyboard* listenForKeys();
    // One touch at a time to the three touch handlers, at this layer's
    // scene-graph priority.
    EventListenerTouchOneByOne* listenForTouches(ClaimedTouches claimed);
};

class Scene : public Node {
public:
    static Scene* create();
    bool init() override;
    // The class of the layer the scene shows (its first child), for logs.
    [[nodiscard]] virtual std::string contentClassName() const;
};

// A new scene showing `layer` as its only child; a null layer (its factory
// failed) leaves the scene empty.
Scene* wrapInScene(Node* layer);

}  // namespace zv
