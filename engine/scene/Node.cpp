/*
 * Keeps a tree of nodes and walks it for lifecycle, geometry and drawing. Adding a child to a
 * running node enters it, and removing a running child exits it; both pass down the subtree.
 * Transforms are rebuilt from position, scale, rotation and anchor on each call, and composed
 * parent by parent up to the root. Drawing uses a sorted copy of the child list, rebuilt only when
 * marked stale. Actions, timers and listeners live in the Director's managers, keyed by the node's
 * pointer, so a node has to be taken out of them before it goes away.
 */
#include "engine/scene/Node.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/actions/ActionManager.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/Touch.h"
#include "engine/time/Director.h"

namespace zv {

namespace {
// One counter for all nodes, so no two arrivals handed out are equal and ties in z-order always
// resolve the same way.
uint64_t gNextArrival = 1;
constexpr float kPi = 3.14159265358979f;
}  // namespace

Node* Node::create() { return createAutoreleased<Node>(); }

Node::~Node() {
    // The Director may already be gone when the last nodes die at shutdown.
    if (Director::exists()) Director::getInstance().getEventDispatcher().removeListenersForNode(this);
    for (Node* child : children_) {
        // A child retained elsewhere outlives this node, so its parent pointer must not dangle.
        child->parent_ = nullptr;
        child->release();
    }
}

void Node::addChild(Node* child, int zOrder, int tag) {
    // A node that already has a parent is left where it is; remove it there first.
    if (!child || child->parent_ || child == this) return;
    child->retain();
    child->parent_ = this;
    child->zOrder_ = zOrder;
    child->arrival_ = gNextArrival++;
    // A tag of -1 leaves the child's earlier tag in place.
    if (tag != -1) child->tag_ = tag;
    children_.push_back(child);
    drawOrderStale_ = true;
    // Last, so that the child's onEnter finds it fully linked into the tree.
    if (running_) child->onEnter();
}

void Node::addChild(Node* child, int zOrder, const std::string& name) {
    addChild(child, zOrder);
    // The name is set only if the child ended up here. One that was already a child of this node
    // is renamed, but keeps its z-order.
    if (child && child->parent_ == this) child->name_ = name;
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::removeChild(Node* child, bool cleanup) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    detachChild(child, static_cast<size_t>(it - children_.begin()), cleanup);
}

void Node::detachChild(Node* child, size_t index, bool cleanup) {
    // Keep the child alive through its own exit and cleanup.
    RefPtr<Node> keep(child);
    // Exit and cleanup run while the child still has its parent. Without cleanup its actions and
    // timers stay registered, for a node that will be added again.
    if (child->running_) child->onExit();
    if (cleanup) child->cleanup();
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
    drawOrderStale_ = true;
    child->parent_ = nullptr;
    // Gives back the reference addChild took.
    child->release();
}

Node* Node::getChildByTag(int tag) const {
    // Direct children only, in the order they were added; the first match wins.
    for (Node* c : children_)
        if (c->tag_ == tag) return c;
    return nullptr;
}

const std::vector<Node*>& Node::sortedChildren() const {
    if (drawOrderStale_) {
        drawOrder_ = children_;
        // std::sort is not stable, so the arrival number decides ties: z-orders 0, 0, -1 with
        // arrivals 1, 2, 3 draw as third, first, second.
        std::sort(drawOrder_.begin(), drawOrder_.end(), [](const Node* a, const Node* b) {
            return a->zOrder_ != b->zOrder_ ? a->zOrder_ < b->zOrder_ : a->arrival_ < b->arrival_;
        });
        drawOrderStale_ = false;
    }
    return drawOrder_;
}

void Node::setLocalZOrder(int zOrder) {
    zOrder_ = zOrder;
    arrival_ = gNextArrival++;
    if (parent_) parent_->drawOrderStale_ = true;
}

bool Node::isShownInTree() const {
    for (const Node* node = this; node; node = node->parent_)
        if (!node->visible_ || node->scaleX_ == 0 || node->scaleY_ == 0) return false;
    return true;
}

AffineTransform Node::getNodeToParentTransform() const {
    const float radians = rotation_ * kPi / 180.0f;
    // Clockwise rotation in a y-up space.
    const float cs = std::cos(radians), sn = std::sin(radians);
    const Vec2 anchorPoints{anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
    AffineTransform t;
    // At 90 degrees and scale 1, a = 0 and b = -1: the node's x axis points down, a clockwise
    // quarter turn.
    t.a = cs * scaleX_;
    t.b = -sn * scaleX_;
    t.c = sn * scaleY_;
    t.d = cs * scaleY_;
    // The anchor point lands on the position; nodes that ignore the anchor
    // for position keep their corner there and still turn about the anchor.
    Vec2 pivot = ignoreAnchorForPosition_ ? position_ + anchorPoints : position_;
    // Size 100 by 50, anchor (0.5, 0.5), position (200, 100), scale 2, no rotation: the anchor is
    // (50, 25) in the node, so the corner lands at (100, 50). Ignoring the anchor, the pivot is
    // (250, 125) and the corner lands at (150, 75).
    t.tx = pivot.x - (t.a * anchorPoints.x + t.c * anchorPoints.y);
    t.ty = pivot.y - (t.b * anchorPoints.x + t.d * anchorPoints.y);
    return t;
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    // The parent's transform goes on the left, so the child's applies first.
    for (const Node* p = parent_; p; p = p->parent_) t = p->getNodeToParentTransform() * t;
    return t;
}

// Needs a non-zero scale on both axes all the way up, which isShownInTree checks.
AffineTransform Node::getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().applyToRect({0, 0, contentSize_.width, contentSize_.height});
}

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const { return getWorldToNodeTransform().apply(worldPoint); }
Vec2 Node::convertToWorldSpace(Vec2 nodePoint) const { return getNodeToWorldTransform().apply(nodePoint); }
Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const { return convertToNodeSpace(touch->getLocation()); }

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    Director::getInstance().getActionManager().addAction(action, this);
    return action;
}

void Node::stopAllActions() {
    if (Director::exists()) Director::getInstance().getActionManager().removeAllActionsFromTarget(this);
}
void Node::stopActionByTag(int tag) { Director::getInstance().getActionManager().removeActionByTag(tag, this); }
int Node::getNumberOfRunningActions() const {
    return Director::getInstance().getActionManager().numberOfRunningActions(this);
}

void Node::scheduleOnce(Scheduler::Callback callback, float delay, const std::string& key) {
    Director::getInstance().getScheduler().scheduleOnce(std::move(callback), this, delay, key);
}
void Node::schedule(Scheduler::Callback callback, float interval, const std::string& key) {
    Director::getInstance().getScheduler().schedule(std::move(callback), this, interval, Scheduler::kRepeatForever, 0,
                                                    key);
}
void Node::schedule(Scheduler::Callback callback, float interval, unsigned repeat, float delay,
                    const std::string& key) {
    Director::getInstance().getScheduler().schedule(std::move(callback), this, interval, repeat, delay, key);
}
void Node::unschedule(const std::string& key) { Director::getInstance().getScheduler().unschedule(key, this); }
void Node::unscheduleAllCallbacks() {
    if (Director::exists()) Director::getInstance().getScheduler().unscheduleAllForTarget(this);
}
bool Node::isScheduled(const std::string& key) const {
    return Director::getInstance().getScheduler().isScheduled(key, this);
}
void Node::scheduleUpdate() { Director::getInstance().getScheduler().scheduleUpdate(this); }
void Node::unscheduleUpdate() { Director::getInstance().getScheduler().unscheduleUpdate(this); }

void Node::onEnter() {
    // Set before the children enter: a child added meanwhile is entered by addChild, and the
    // running check below keeps it from entering twice.
    running_ = true;
    // A copy: a child's onEnter may add or remove siblings.
    std::vector<RefPtr<Node>> children(children_.begin(), children_.end());
    for (auto& c : children)
        if (c->parent_ == this && !c->running_) c->onEnter();
}

void Node::onExit() {
    // Cleared first, so that a child added during the exit is not entered.
    running_ = false;
    std::vector<RefPtr<Node>> children(children_.begin(), children_.end());
    for (auto& c : children)
        if (c->parent_ == this && c->running_) c->onExit();
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    std::vector<RefPtr<Node>> children(children_.begin(), children_.end());
    for (auto& c : children) c->cleanup();
}

void Node::visit(DrawContext& context, const AffineTransform& parentToWorld) {
    // Scale 0 on either axis draws nothing, children included.
    if (!visible_ || scaleX_ == 0 || scaleY_ == 0) return;
    const AffineTransform toWorld = parentToWorld * getNodeToParentTransform();
    // Indexed, not iterated: a child's drawing must not be able to leave a
    // dangling iterator should it change this node's children.
    const std::vector<Node*>& sorted = sortedChildren();
    size_t i = 0;
    // Children with a negative z-order go behind the node's own drawing, the rest in front: -1,
    // the node, 0, 2.
    for (; i < sorted.size() && sorted[i]->zOrder_ < 0; ++i) sorted[i]->visit(context, toWorld);
    draw(context, toWorld);
    for (; i < sorted.size(); ++i) sorted[i]->visit(context, toWorld);
}

std::string Node::className() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free. If it fails, the mangled
    // name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    // Drops the namespace: "zv::Node" becomes "Node".
    auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

}  // namespace zv
