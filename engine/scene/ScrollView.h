#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Layer.h"

namespace zv {

// A view onto a larger content node (the container, its only child) that
// the player drags along the allowed directions. The scroll view's content
// size is the scrollable extent, in its own space; the container's own
// content size plays no part. The container's position is the content
// offset, kept so the content never scrolls past its ends: x between
// viewWidth - contentWidth and 0 (likewise y), and 0 when the content fits.
// Its touch listener does not swallow, so the screen around it gets the
// same touches. Nothing is clipped to the view.
class ScrollView : public Layer {
public:
    enum class Direction { Horizontal, Vertical, Both };

    static ScrollView* create(Size viewSize, Node* container = nullptr);
    // A view the size of the window.
    bool init() override;
    bool init(Size viewSize, Node* container);

    // Takes the container from any parent it had; it scales about its
    // corner and keeps its position, brought within the scrolling range.
    void setContainer(Node* container);
    // Null when there is none, or it has been removed.
    [[nodiscard]] Node* getContainer() const;
    void setDirection(Direction direction);
    [[nodiscard]] Direction getDirection() const { return direction_; }
    void setContentSize(Size size) override;
    void setViewSize(Size size);
    [[nodiscard]] Size getViewSize() const { return viewSize_; }
    // The container's position; setting it keeps it within range on the
    // allowed directions.
    [[nodiscard]] Vec2 getContentOffset() const;
    void setContentOffset(Vec2 offset);
    [[nodiscard]] bool isDragging() const { return dragging_; }

    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onExit() override;

    ScrollView() = default;

private:
    [[nodiscard]] Vec2 clampOffset(Vec2 offset) const;

    RefPtr<Node> container_;
    Size viewSize_;
    Direction direction_ = Direction::Both;
    bool dragging_ = false;
    int touchId_ = 0;
};

}  // namespace zv
