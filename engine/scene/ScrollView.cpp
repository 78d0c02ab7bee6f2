#include "engine/scene/ScrollView.h"

#include <algorithm>

#include "engine/input/Touch.h"
#include "engine/time/Director.h"

namespace zv {

ScrollView* ScrollView::create(Size viewSize, Node* container) {
    return createAutoreleased<ScrollView>(viewSize, container);
}

bool ScrollView::init() {
    if (!Layer::init()) return false;
    // Placed, scaled and turned about its corner.
    setAnchorPoint({0, 0});
    viewSize_ = Director::getInstance().getWinSize();
    setContentSize(viewSize_);
    listenForTouches(ClaimedTouches::Shared);
    return true;
}

bool ScrollView::init(Size viewSize, Node* container) {
    if (!init()) return false;
    setViewSize(viewSize);
    setContentSize(viewSize);
    setContainer(container);
    return true;
}

void ScrollView::setContainer(Node* container) {
    if (container && container == getContainer()) return;
    if (Node* old = getContainer()) removeChild(old);
    container_.reset(container);
    if (!container) return;
    container->removeFromParentAndCleanup(false);
    addChild(container);
    container->setAnchorPoint({0, 0});
    setContentOffset(container->getPosition());
}

Node* ScrollView::getContainer() const {
    return container_ && container_->getParent() == this ? container_.get() : nullptr;
}

void ScrollView::setDirection(Direction direction) {
    direction_ = direction;
    setContentOffset(getContentOffset());
}

void ScrollView::setContentSize(Size size) {
    Layer::setContentSize(size);
    setContentOffset(getContentOffset());
}

void ScrollView::setViewSize(Size size) {
    viewSize_ = size;
    setContentOffset(getContentOffset());
}

Vec2 ScrollView::getContentOffset() const {
    Node* container = getContainer();
    return container ? container->getPosition() : Vec2{};
}

void ScrollView::setContentOffset(Vec2 offset) {
    if (Node* container = getContainer()) container->setPosition(clampOffset(offset));
}

Vec2 ScrollView::clampOffset(Vec2 offset) const {
    const Size content = getContentSize();
    if (direction_ != Direction::Vertical)
        offset.x = std::clamp(offset.x, std::min(0.0f, viewSize_.width - content.width), 0.0f);
    if (direction_ != Direction::Horizontal)
        offset.y = std::clamp(offset.y, std::min(0.0f, viewSize_.height - content.height), 0.0f);
    return offset;
}

bool ScrollView::onTouchBegan(Touch* touch) {
    if (!isShownInTree()) return false;
    const Vec2 location = touch->getLocation();
    const Vec2 inParent = getParent() ? getParent()->convertToNodeSpace(location) : location;
    const Rect view = getNodeToParentTransform().applyToRect({0, 0, viewSize_.width, viewSize_.height});
    if (!view.containsPoint(inParent)) return false;
    // A new finger takes over from one still down.
    dragging_ = true;
    touchId_ = touch->getId();
    return true;
}

void ScrollView::onTouchMoved(Touch* touch) {
    Node* container = getContainer();
    if (!dragging_ || touch->getId() != touchId_ || !container) return;
    // Both points through the current transform, so a scaled parent scales
    // the drag the way it scales everything else.
    const Vec2 delta = convertToNodeSpace(touch->getLocation()) - convertToNodeSpace(touch->getPreviousLocation());
    Vec2 offset = container->getPosition();
    if (direction_ != Direction::Vertical) offset.x += delta.x;
    if (direction_ != Direction::Horizontal) offset.y += delta.y;
    setContentOffset(offset);
}

void ScrollView::onTouchEnded(Touch* touch) {
    if (touch->getId() == touchId_) dragging_ = false;
}

void ScrollView::onExit() {
    dragging_ = false;
    Layer::onExit();
}

}  // namespace zv
