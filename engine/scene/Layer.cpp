/*
 * Sets up window-sized nodes and connects a layer's virtual touch and key handlers to the event
 * dispatcher. A derived layer calls the listen methods itself; without them its handlers hear
 * nothing through this code.
 */
#include "engine/scene/Layer.h"

#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/time/Director.h"

namespace zv {

namespace {
// The size is read once, at init. In a window of 800 by 600 a layer at (0, 0) covers it from
// corner to corner and turns about (400, 300).
void fillWindow(Node& node) {
    node.setIgnoreAnchorPointForPosition(true);
    node.setAnchorPoint({0.5f, 0.5f});
    node.setContentSize(Director::getInstance().getWinSize());
}
}  // namespace

Layer* Layer::create() { return createAutoreleased<Layer>(); }
bool Layer::init() {
    fillWindow(*this);
    return true;
}

EventListenerKeyboard* Layer::listenForKeys() {
    auto* listener = EventListenerKeyboard::create();
    // The lambda holds a bare `this`; Node's destructor has the dispatcher remove the node's
    // listeners.
    listener->onKeyReleased = [this](KeyCode key) { onKeyReleased(key); };
    Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, this);
    return listener;
}

EventListenerTouchOneByOne* Layer::listenForTouches(ClaimedTouches claimed) {
    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(claimed == ClaimedTouches::Swallowed);
    listener->onTouchBegan = [this](Touch* t) { return onTouchBegan(t); };
    listener->onTouchMoved = [this](Touch* t) { onTouchMoved(t); };
    listener->onTouchEnded = [this](Touch* t) { onTouchEnded(t); };
    Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, this);
    return listener;
}

Scene* Scene::create() { return createAutoreleased<Scene>(); }
bool Scene::init() {
    fillWindow(*this);
    return true;
}

// addChild refuses a layer that already has a parent, so that scene comes back empty too.
Scene* wrapInScene(Node* layer) {
    Scene* scene = Scene::create();
    if (layer) scene->addChild(layer);
    return scene;
}

// An empty scene gives its own class name.
std::string Scene::contentClassName() const {
    return getChildren().empty() ? className() : getChildren().front()->className();
}

}  // namespace zv
