#include "engine/input/EventDispatcher.h"

#include <algorithm>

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

EventDispatcher::Order EventDispatcher::listenersInPriorityOrder(EventListener::Kind kind) {
    Order order;
    if (!spareOrders_.empty()) {
        order = std::move(spareOrders_.back());
        spareOrders_.pop_back();
    }
    Node* scene = Director::getInstance().getInputScene();
    if (!scene) return order;
    ranked_.clear();
    for (size_t i = 0; i < listeners_.size(); ++i) {
        EventListener* l = listeners_[i];
        if (!l->removed_ && l->kind() == kind && l->node_->isRunning()) ranked_.push_back({l, -1, i});
    }
    rankedFound_ = 0;
    int next = 0;
    if (!ranked_.empty()) rankByDrawing(scene, next);
    // Listeners on nodes outside the scene (a running node elsewhere) hear
    // nothing.
    std::erase_if(ranked_, [](const Ranked& r) { return r.drawIndex < 0; });
    std::sort(ranked_.begin(), ranked_.end(), [](const Ranked& a, const Ranked& b) {
        return a.drawIndex != b.drawIndex ? a.drawIndex > b.drawIndex : a.added < b.added;
    });
    for (const Ranked& r : ranked_) order.emplace_back(r.listener);
    return order;
}

void EventDispatcher::rankByDrawing(const Node* node, int& next) {
    const std::vector<Node*>& sorted = node->sortedChildren();
    size_t i = 0;
    for (; i < sorted.size() && sorted[i]->getLocalZOrder() < 0 && rankedFound_ < ranked_.size(); ++i)
        rankByDrawing(sorted[i], next);
    const int index = next++;
    for (Ranked& r : ranked_) {
        if (r.listener->node_ != node) continue;
        r.drawIndex = index;
        ++rankedFound_;
    }
    for (; i < sorted.size() && rankedFound_ < ranked_.size(); ++i) rankByDrawing(sorted[i], next);
}

void EventDispatcher::giveBack(Order order) {
    order.clear();
    spareOrders_.push_back(std::move(order));
}

void EventDispatcher::touchDown(int id, Vec2 viewLocation) {
    // A real finger puts the keyboard's away.
    if (id != FingerCursor::kTouchId) Director::getInstance().getFingerCursor().realTouch();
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
    Order order = listenersInPriorityOrder(EventListener::Kind::Touch);
    for (auto& ref : order) {
        auto* l = static_cast<EventListenerTouchOneByOne*>(ref.get());
        if (l->removed_ || !l->isEnabled() || !l->onTouchBegan) continue;
        if (!l->onTouchBegan(touch)) continue;
        // A began handler may have switched its own listener off.
        if (l->isEnabled() && !l->removed_) l->claimed_.insert(id);
        if (l->swallow_) break;
    }
    giveBack(std::move(order));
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
    Order order = listenersInPriorityOrder(EventListener::Kind::Touch);
    for (auto& ref : order) {
        auto* l = static_cast<EventListenerTouchOneByOne*>(ref.get());
        if (l->removed_ || !l->isEnabled() || !l->claimed_.count(id)) continue;
        if (phase == Phase::Ended) l->claimed_.erase(id);
        auto& handler = phase == Phase::Moved ? l->onTouchMoved : l->onTouchEnded;
        if (handler) handler(touch.get());
        if (l->swallow_) break;
    }
    giveBack(std::move(order));
    --dispatching_;
    sweep();
}

void EventDispatcher::touchMove(int id, Vec2 viewLocation) { deliverTouch(id, viewLocation, Phase::Moved); }
void EventDispatcher::touchUp(int id, Vec2 viewLocation) { deliverTouch(id, viewLocation, Phase::Ended); }

void EventDispatcher::deliverKey(KeyCode key, KeyPhase phase) {
    ++dispatching_;
    Order order = listenersInPriorityOrder(EventListener::Kind::Keyboard);
    for (auto& ref : order) {
        auto* l = static_cast<EventListenerKeyboard*>(ref.get());
        auto& handler = phase == KeyPhase::Pressed ? l->onKeyPressed : l->onKeyReleased;
        if (!l->removed_ && l->isEnabled() && handler) handler(key);
    }
    giveBack(std::move(order));
    --dispatching_;
    sweep();
}

// The finger cursor's keys move it and touch with it; the others reach the
// listeners.
void EventDispatcher::keyDown(KeyCode key) {
    if (!Director::getInstance().getFingerCursor().keyDown(key)) deliverKey(key, KeyPhase::Pressed);
}
void EventDispatcher::keyUp(KeyCode key) {
    if (!Director::getInstance().getFingerCursor().keyUp(key)) deliverKey(key, KeyPhase::Released);
}

}  // namespace zv
