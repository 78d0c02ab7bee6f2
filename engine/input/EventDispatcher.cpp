#include "engine/input/EventDispatcher.h"

#include <algorithm>
#include <unordered_map>

#include "engine/input/EventListener.h"
#include "engine/input/Touch.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "engine/time/Director.h"

namespace zv {

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    return createAutoreleased<EventListenerTouchOneByOne>();
}
EventListenerKeyboard* EventListenerKeyboard::create() { return createAutoreleased<EventListenerKeyboard>(); }

void EventListenerTouchOneByOne::setEnabled(bool enabled) {
    if (!enabled) claimed_.clear();
    EventListener::setEnabled(enabled);
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (!listener || !node || listener->node_) return;
    listener->retain();
    listener->node_ = node;
    listeners_.push_back(listener);
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    for (EventListener* l : listeners_)
        if (l == listener) l->removed_ = true;
    sweep();
}

void EventDispatcher::removeListenersForNode(Node* node) {
    for (EventListener* l : listeners_)
        if (l->node_ == node) l->removed_ = true;
    sweep();
}

void EventDispatcher::sweep() {
    if (dispatching_ > 0) return;
    std::vector<EventListener*> dead;
    auto split = std::stable_partition(listeners_.begin(), listeners_.end(), [](auto* l) { return !l->removed_; });
    dead.assign(split, listeners_.end());
    listeners_.erase(split, listeners_.end());
    for (EventListener* l : dead) {
        l->node_ = nullptr;
        l->release();
    }
}

void EventDispatcher::clear() {
    for (EventListener* l : listeners_) l->removed_ = true;
    dispatching_ = 0;
    touchesEnabled_ = true;
    sweep();
    for (auto& [id, touch] : touches_) touch->release();
    touches_.clear();
}

std::vector<EventListener*> EventDispatcher::listenersInPriorityOrder(int kind) {
    std::vector<EventListener*> result;
    Node* scene = Director::getInstance().getInputScene();
    if (!scene) return result;
    // Number the nodes in drawing order; the last drawn is on top.
    std::unordered_map<const Node*, int> drawIndex;
    int next = 0;
    auto number = [&](auto&& self, const Node* node) -> void {
        std::vector<Node*> sorted = node->sortedChildren();
        size_t i = 0;
        for (; i < sorted.size() && sorted[i]->getLocalZOrder() < 0; ++i) self(self, sorted[i]);
        drawIndex[node] = next++;
        for (; i < sorted.size(); ++i) self(self, sorted[i]);
    };
    number(number, scene);
    for (EventListener* l : listeners_) {
        if (l->removed_ || static_cast<int>(l->kind()) != kind || !l->node_->isRunning()) continue;
        if (drawIndex.count(l->node_)) result.push_back(l);
    }
    std::stable_sort(result.begin(), result.end(),
                     [&](auto* a, auto* b) { return drawIndex[a->node_] > drawIndex[b->node_]; });
    return result;
}

void EventDispatcher::touchDown(int id, Vec2 viewLocation) {
    auto old = touches_.find(id);
    if (old != touches_.end()) {
        old->second->release();
        touches_.erase(old);
    }
    auto* touch = new Touch(id, viewLocation);
    touches_[id] = touch;
    if (!touchesEnabled_) return;
    ++dispatching_;
    RefPtr<Touch> keep(touch);
    std::vector<RefPtr<EventListener>> order;
    for (EventListener* l : listenersInPriorityOrder(static_cast<int>(EventListener::Kind::Touch)))
        order.emplace_back(l);
    for (auto& ref : order) {
        auto* l = static_cast<EventListenerTouchOneByOne*>(ref.get());
        if (l->removed_ || !l->isEnabled() || !l->onTouchBegan) continue;
        if (!l->onTouchBegan(touch)) continue;
        // A began handler may have switched its own listener off.
        if (l->isEnabled() && !l->removed_) l->claimed_.insert(id);
        if (l->swallow_) break;
    }
    --dispatching_;
    sweep();
}

void EventDispatcher::deliverTouch(int id, Vec2 viewLocation, Phase phase) {
    auto it = touches_.find(id);
    if (it == touches_.end()) return;
    RefPtr<Touch> touch(it->second);
    touch->moveTo(viewLocation);
    if (phase == Phase::Ended) {
        touches_.erase(it);
        touch->release();  // the map's reference; `touch` keeps it alive
    }
    if (!touchesEnabled_) return;
    ++dispatching_;
    std::vector<RefPtr<EventListener>> order;
    for (EventListener* l : listenersInPriorityOrder(static_cast<int>(EventListener::Kind::Touch)))
        order.emplace_back(l);
    for (auto& ref : order) {
        auto* l = static_cast<EventListenerTouchOneByOne*>(ref.get());
        if (l->removed_ || !l->isEnabled() || !l->claimed_.count(id)) continue;
        if (phase == Phase::Ended) l->claimed_.erase(id);
        auto& handler = phase == Phase::Moved ? l->onTouchMoved : l->onTouchEnded;
        if (handler) handler(touch.get());
        if (l->swallow_) break;
    }
    --dispatching_;
    sweep();
}

void EventDispatcher::touchMove(int id, Vec2 viewLocation) { deliverTouch(id, viewLocation, Phase::Moved); }
void EventDispatcher::touchUp(int id, Vec2 viewLocation) { deliverTouch(id, viewLocation, Phase::Ended); }

void EventDispatcher::deliverKey(KeyCode key, KeyPhase phase) {
    ++dispatching_;
    std::vector<RefPtr<EventListener>> order;
    for (EventListener* l : listenersInPriorityOrder(static_cast<int>(EventListener::Kind::Keyboard)))
        order.emplace_back(l);
    for (auto& ref : order) {
        auto* l = static_cast<EventListenerKeyboard*>(ref.get());
        auto& handler = phase == KeyPhase::Pressed ? l->onKeyPressed : l->onKeyReleased;
        if (!l->removed_ && l->isEnabled() && handler) handler(key);
    }
    --dispatching_;
    sweep();
}

void EventDispatcher::keyDown(KeyCode key) { deliverKey(key, KeyPhase::Pressed); }
void EventDispatcher::keyUp(KeyCode key) { deliverKey(key, KeyPhase::Released); }

}  // namespace zv
