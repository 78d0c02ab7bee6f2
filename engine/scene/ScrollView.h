#pragma once

#include <array>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Layer.h"
#include "engine/time/Ticks.h"

namespace zv {

// A view onto a larger content node (the container, its only child) that
// the player drags along the allowed directions. The scroll view's content
// size is the scrollable extent, in its own space; the container's own
// content size plays no part. The container's position is the content
// offset, kept so the content never scrolls past its ends: x between
// viewWidth - contentWidth and 0 (likewise y), and 0 when the content fits.
// Its touch listener does not swallow, so the screen around it gets the
// same touches. Nothing is clipped to the view.
//
// Gliding (off unless asked for) makes it feel like a phone's: a drag still
// follows the finger exactly, but a flick leaves the content moving on,
// slowing with friction; past an end it overshoots softly and springs back,
// and a drag past an end moves it half as far as the finger. With snap
// offsets it comes to rest on the one nearest to where it would have
// stopped. Motion runs on the director's clock, frame by frame.
class ScrollView : public Layer {
public:
    enum class Direction { Horizontal, Vertical, Both };

    // How a glide feels. A flick's speed falls to 1/e in kFriction seconds,
    // so unhindered it travels its speed times kFriction. Settling onto a
    // snap offset and the bounce back from an end are critically damped
    // springs of these stiffnesses (radians a second): a bounce overshoots by
    // its speed at the end / (e * kBounceStiffness). A drag past an end moves
    // the content kRubberBand of the finger's way.
    static constexpr float kFriction = 0.55f;
    static constexpr float kSettleStiffness = 10;
    static constexpr float kBounceStiffness = 14;
    static constexpr float kRubberBand = 0.5f;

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
    void setContentSize(Size size) override;
    void setViewSize(Size size);
    [[nodiscard]] Size getViewSize() const { return viewSize_; }
    // The container's position; setting it keeps it within range on the
    // allowed directions, and stops any glide.
    [[nodiscard]] Vec2 getContentOffset() const;
    void setContentOffset(Vec2 offset);
    [[nodiscard]] bool isDragging() const { return dragging_; }

    void setGliding(bool gliding);
    // Content offsets along the scrolling axis (x when horizontal, y when
    // vertical; none when both) where a glide comes to rest, each brought
    // within the scrolling range.
    void setSnapOffsets(std::vector<float> offsets);
    // Glides to the snap offset `steps` further on (negative: back) from the
    // one the content rests on or is heading for, stopping at the first and
    // the last. Nothing while a finger holds the content.
    void glideBySnaps(int steps);
    // Whether the content moves on its own (a glide, a bounce, a snap).
    [[nodiscard]] bool isMoving() const;

    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    ScrollView() = default;

private:
    // What the content does along one axis when no finger holds it: a
    // coast slows by friction with no end in view; a glide to a snap offset
    // starts at the flick's speed and eases out to rest on it in a set time;
    // a spring pulls it to its rest point.
    struct Motion {
        enum class Kind { Still, Coast, Glide, Spring };
        Kind kind = Kind::Still;
        // Units a second.
        float velocity = 0;
        // Where a glide or a spring comes to rest.
        float target = 0;
        // A glide's start, length and time so far, in seconds.
        float from = 0;
        float duration = 0;
        float elapsed = 0;
        // A spring's stiffness, radians a second.
        float omega = 0;
    };
    // A finger's position along both axes at a moment, for its speed.
    struct Sample {
        Ticks at = 0;
        Vec2 finger;
    };

    [[nodiscard]] Vec2 clampOffset(Vec2 offset) const;
    [[nodiscard]] bool scrolls(int axis) const;
    [[nodiscard]] float lowest(int axis) const;
    // The axis snap offsets belong to, or -1.
    [[nodiscard]] int snapAxis() const;
    [[nodiscard]] float nearestSnap(float offset) const;
    void stopMotion();
    // The axis's motion, begun afresh.
    Motion& startMotion(int axis, Motion::Kind kind, float velocity, float target);
    void springTo(int axis, float target, float velocity, float omega);
    // Eases out from the flick's speed to rest on the target; false, doing
    // nothing, when the target lies behind or too near or far for a glide.
    bool glideTo(int axis, float from, float target, float velocity);
    void release(int axis, float offset, float velocity);
    void step(int axis, float& offset, float dt);
    void rememberFinger();
    [[nodiscard]] Vec2 fingerVelocity() const;

    RefPtr<Node> container_;
    Size viewSize_;
    Direction direction_ = Direction::Both;
    bool dragging_ = false;
    int touchId_ = 0;
    bool gliding_ = false;
    std::vector<float> snaps_;
    std::array<Motion, 2> motion_{};
    // Where the content would be if it followed the finger exactly, past
    // the ends too.
    Vec2 finger_;
    std::array<Sample, 8> samples_{};
    size_t sampleCount_ = 0;
};

}  // namespace zv
