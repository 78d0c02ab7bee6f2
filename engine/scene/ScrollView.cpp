/*
 * Moves one container node by touch and keeps its offset between the far end, which is negative,
 * and 0. A touch runs through onTouchBegan, onTouchMoved and onTouchEnded; with gliding on, its
 * end measures the finger's speed and release picks a coast, a glide or a spring for each
 * scrolling axis. update then advances those motions frame by frame. The offset lives only in the
 * container's position, while motion_ holds speed and target between frames. setContentOffset
 * stops motion and clamps, so code that may pass an end sets the position directly.
 */
#include "engine/scene/ScrollView.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/input/Touch.h"
#include "engine/time/Director.h"

namespace zv {

namespace {

// A glide to a snap offset lasts between these; one that would take less or
// more springs there instead.
constexpr float kShortestGlide = 0.3f;
constexpr float kLongestGlide = 2.0f;
// The glide's ease-out: the distance left goes as (1 - t)^kGlideEase, so
// starting at speed v it lasts kGlideEase * distance / v.
constexpr float kGlideEase = 3;
// A release's speed is the finger's over its last tenth of a second.
constexpr Ticks kSpeedWindow = kTicksPerSecond / 10;
// The fastest flick, units a second.
constexpr float kTopSpeed = 8000;
// Closer and slower than this, a motion has come to rest.
constexpr float kRestDistance = 0.5f;
constexpr float kRestSpeed = 5;

float& along(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float along(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

// Where the content shows for a finger position past an end, and back.
float rubberBand(float finger, float lowest) {
    // With lowest at -300, a finger at -340 shows the content at -320, and a finger at 40 shows it
    // at 20.
    if (finger > 0) return finger * ScrollView::kRubberBand;
    if (finger < lowest) return lowest + (finger - lowest) * ScrollView::kRubberBand;
    return finger;
}
// Undoes rubberBand: a shown -320 gives -340 again. onTouchBegan needs this so that content caught
// while stretched does not jump at the next move.
float fingerFor(float shown, float lowest) {
    if (shown > 0) return shown / ScrollView::kRubberBand;
    if (shown < lowest) return lowest + (shown - lowest) / ScrollView::kRubberBand;
    return shown;
}

}  // namespace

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
    // Only a container still in this view counts as unchanged; one removed since is added again.
    // Null goes on, to take the old one out.
    if (container && container == getContainer()) return;
    if (Node* old = getContainer()) removeChild(old);
    container_.reset(container);
    if (!container) return;
    container->removeFromParentAndCleanup(false);
    addChild(container);
    container->setAnchorPoint({0, 0});
    // Has to follow addChild: until the parent is set, getContainer returns null and
    // setContentOffset moves nothing.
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
    stopMotion();
    if (Node* container = getContainer()) container->setPosition(clampOffset(offset));
}

bool ScrollView::scrolls(int axis) const {
    return axis == 0 ? direction_ != Direction::Vertical : direction_ != Direction::Horizontal;
}

// A view 320 wide over content 1000 wide gives -680; content 200 wide gives min(0, 120) = 0. The
// result is never above 0, which std::clamp needs of its lower bound.
float ScrollView::lowest(int axis) const {
    const Size content = getContentSize();
    return axis == 0 ? std::min(0.0f, viewSize_.width - content.width)
                     : std::min(0.0f, viewSize_.height - content.height);
}

Vec2 ScrollView::clampOffset(Vec2 offset) const {
    for (int axis = 0; axis < 2; ++axis)
        if (scrolls(axis)) along(offset, axis) = std::clamp(along(offset, axis), lowest(axis), 0.0f);
    return offset;
}

void ScrollView::setGliding(bool gliding) {
    gliding_ = gliding;
    // With gliding off no spring is started to bring back content that is past an end, so it is
    // clamped at once.
    if (!gliding) setContentOffset(getContentOffset());
}

void ScrollView::setSnapOffsets(std::vector<float> offsets) { snaps_ = std::move(offsets); }

int ScrollView::snapAxis() const {
    if (snaps_.empty()) return -1;
    if (direction_ == Direction::Horizontal) return 0;
    if (direction_ == Direction::Vertical) return 1;
    return -1;
}

// Needs at least one snap offset and a snapAxis other than -1. Snaps are clamped before they are
// compared, so one beyond the end stands for the end itself. On a tie the one listed first wins:
// with 0 and -100, an offset of -50 gives 0.
float ScrollView::nearestSnap(float offset) const {
    const int axis = snapAxis();
    const float low = lowest(axis);
    float best = std::clamp(snaps_.front(), low, 0.0f);
    for (float snap : snaps_) {
        const float at = std::clamp(snap, low, 0.0f);
        if (std::abs(at - offset) < std::abs(best - offset)) best = at;
    }
    return best;
}

bool ScrollView::isMoving() const {
    return std::any_of(motion_.begin(), motion_.end(), [](const Motion& m) { return m.kind != Motion::Kind::Still; });
}

void ScrollView::stopMotion() { motion_.fill(Motion{}); }

// Clears the whole entry first, so no elapsed time or omega of an earlier motion stays behind. The
// speed comes by value, so callers may pass it from the very entry being cleared.
ScrollView::Motion& ScrollView::startMotion(int axis, Motion::Kind kind, float velocity, float target) {
    Motion& m = motion_[static_cast<size_t>(axis)];
    m = Motion{};
    m.kind = kind;
    m.velocity = velocity;
    m.target = target;
    return m;
}

void ScrollView::springTo(int axis, float target, float velocity, float omega) {
    startMotion(axis, Motion::Kind::Spring, velocity, target).omega = omega;
}

void ScrollView::glideBySnaps(int steps) {
    const int axis = snapAxis();
    Node* container = getContainer();
    if (axis < 0 || dragging_ || !container) return;
    const Motion& now = motion_[static_cast<size_t>(axis)];
    // A spring or glide counts from its target, so two quick calls go two stops on even if the
    // content has barely moved. A coast has no target and counts from where the content is.
    const bool heading = now.kind == Motion::Kind::Spring || now.kind == Motion::Kind::Glide;
    const float from = nearestSnap(heading ? now.target : along(container->getPosition(), axis));
    // The rest points in order from the start of the content (offset 0) on.
    const float low = lowest(axis);
    // Snaps beyond the end fall together and must count as one stop: 0, -300, -600 and -700 with
    // low at -500 give 0, -300, -500. From -300, steps of 1 or 5 both lead to -500. nearestSnap
    // clamps the same way, so find meets an exact match.
    std::vector<float> rests;
    for (float snap : snaps_) rests.push_back(std::clamp(snap, low, 0.0f));
    std::sort(rests.begin(), rests.end(), std::greater<>());
    rests.erase(std::unique(rests.begin(), rests.end()), rests.end());
    const auto here = std::find(rests.begin(), rests.end(), from) - rests.begin();
    const auto last = static_cast<long>(rests.size()) - 1;
    const float target = rests[static_cast<size_t>(std::clamp(here + steps, 0L, last))];
    springTo(axis, target, now.velocity, kSettleStiffness);
}

void ScrollView::release(int axis, float offset, float velocity) {
    const float low = lowest(axis);
    const bool snapping = snapAxis() == axis;
    const float inRange = std::clamp(offset, low, 0.0f);
    if (offset != inRange) {
        springTo(axis, snapping ? nearestSnap(inRange) : inRange, velocity, kBounceStiffness);
        return;
    }
    // Speed times kFriction is the whole way a coast would go: from -100 at -600 it would stop at
    // -430, and the snap nearest to that becomes the target.
    const float projected = offset + velocity * kFriction;
    if (!snapping || projected < low || projected > 0) {
        // Free, or on past an end, where it will bounce.
        if (velocity != 0) startMotion(axis, Motion::Kind::Coast, velocity, 0);
        return;
    }
    const float target = nearestSnap(projected);
    // Where glideTo refuses, the spring still starts at the finger's speed, so a flick away from
    // the target slows and turns back smoothly.
    if (!glideTo(axis, offset, target, velocity)) springTo(axis, target, velocity, kSettleStiffness);
}

bool ScrollView::glideTo(int axis, float from, float target, float velocity) {
    // Going from -100 to -400 at -600 lasts 3 * -300 / -600 = 1.5 seconds. A target behind the
    // flick makes this negative and no speed makes it 0; both fall below kShortestGlide.
    const float duration = velocity != 0 ? kGlideEase * (target - from) / velocity : 0;
    if (duration < kShortestGlide || duration > kLongestGlide) return false;
    Motion& m = startMotion(axis, Motion::Kind::Glide, velocity, target);
    m.from = from;
    m.duration = duration;
    return true;
}

void ScrollView::step(int axis, float& offset, float dt) {
    Motion& m = motion_[static_cast<size_t>(axis)];
    const float low = lowest(axis);
    switch (m.kind) {
        case Motion::Kind::Still:
            return;
        case Motion::Kind::Coast: {
            // The exact path of a speed that decays by friction.
            const float decay = std::exp(-dt / kFriction);
            offset += m.velocity * kFriction * (1 - decay);
            m.velocity *= decay;
            if (offset < low || offset > 0) {
                const float end = std::clamp(offset, low, 0.0f);
                // The speed left over goes into the spring, which is what carries the content past
                // the end before it returns.
                springTo(axis, snapAxis() == axis ? nearestSnap(end) : end, m.velocity, kBounceStiffness);
                return;
            }
            // Stopped within half a unit of where it would come to rest.
            if (std::abs(m.velocity) * kFriction >= kRestDistance) return;
            m = Motion{};
            return;
        }
        case Motion::Kind::Glide: {
            m.elapsed += dt;
            const float left = 1 - std::min(1.0f, m.elapsed / m.duration);
            // From -100 to -400 in 1.5 seconds: after 0.75 seconds left is 0.5, an eighth of the
            // way remains and the offset is -362.5.
            offset = m.target - (m.target - m.from) * std::pow(left, kGlideEase);
            // The slope of that curve, kept up to date so that glideBySnaps can take over at the
            // same speed.
            m.velocity = kGlideEase * (m.target - m.from) * std::pow(left, kGlideEase - 1) / m.duration;
            // A hair of tolerance: frame lengths summed in floats fall short.
            if (left > 1e-4f) return;
            offset = m.target;
            m = Motion{};
            return;
        }
        case Motion::Kind::Spring: {
            // The exact path of a critically damped spring.
            const float d0 = offset - m.target;
            const float v0 = m.velocity;
            const float decay = std::exp(-m.omega * dt);
            const float d = (d0 + (v0 + m.omega * d0) * dt) * decay;
            m.velocity = (v0 - m.omega * (v0 + m.omega * d0) * dt) * decay;
            offset = m.target + d;
            // Both must be small: a spring can cross its target at speed, or stand still for a
            // moment far from it.
            if (std::abs(d) >= kRestDistance || std::abs(m.velocity) >= kRestSpeed) return;
            offset = m.target;
            m = Motion{};
            return;
        }
    }
}

void ScrollView::update(float dt) {
    Node* container = getContainer();
    if (!container || dragging_ || !isMoving()) return;
    Vec2 offset = container->getPosition();
    for (int axis = 0; axis < 2; ++axis)
        if (scrolls(axis)) step(axis, along(offset, axis), dt);
    // Not through setContentOffset, which would stop the motion and clamp the overshoot away.
    container->setPosition(offset);
}

void ScrollView::rememberFinger() {
    // The count runs on while the index wraps, so the ninth sample overwrites the first.
    samples_[sampleCount_ % samples_.size()] = {Director::getInstance().getGameTicks(), finger_};
    ++sampleCount_;
}

Vec2 ScrollView::fingerVelocity() const {
    if (sampleCount_ == 0) return {};
    const Ticks now = Director::getInstance().getGameTicks();
    const Sample& newest = samples_[(sampleCount_ - 1) % samples_.size()];
    // Samples come only from a touch's start and its moves, so a finger that rested before lifting
    // has no recent one and gives no flick.
    if (newest.at < now - kSpeedWindow) return {};
    const Sample* oldest = &newest;
    const size_t kept = std::min(sampleCount_, samples_.size());
    for (size_t back = 1; back < kept; ++back) {
        const Sample& s = samples_[(sampleCount_ - 1 - back) % samples_.size()];
        if (s.at < now - kSpeedWindow) break;
        oldest = &s;
    }
    // A single sample, or several within one tick, spans no time to divide by.
    if (oldest->at == newest.at) return {};
    const Vec2 v = (newest.finger - oldest->finger) * (1 / secondsFromTicks(newest.at - oldest->at));
    return {std::clamp(v.x, -kTopSpeed, kTopSpeed), std::clamp(v.y, -kTopSpeed, kTopSpeed)};
}

bool ScrollView::onTouchBegan(Touch* touch) {
    if (!isShownInTree()) return false;
    const Vec2 location = touch->getLocation();
    const Vec2 inParent = getParent() ? getParent()->convertToNodeSpace(location) : location;
    // The view's box is tested, not the content size, which would also take touches on content
    // lying outside the view.
    const Rect view = getNodeToParentTransform().applyToRect({0, 0, viewSize_.width, viewSize_.height});
    if (!view.containsPoint(inParent)) return false;
    // A new finger takes over from one still down; a finger on moving
    // content catches it.
    dragging_ = true;
    touchId_ = touch->getId();
    stopMotion();
    finger_ = getContentOffset();
    for (int axis = 0; axis < 2; ++axis)
        if (scrolls(axis)) along(finger_, axis) = fingerFor(along(finger_, axis), lowest(axis));
    sampleCount_ = 0;
    rememberFinger();
    return true;
}

void ScrollView::onTouchMoved(Touch* touch) {
    Node* container = getContainer();
    if (!dragging_ || touch->getId() != touchId_ || !container) return;
    // Both points through the current transform, so a scaled parent scales
    // the drag the way it scales everything else.
    const Vec2 delta = convertToNodeSpace(touch->getLocation()) - convertToNodeSpace(touch->getPreviousLocation());
    // Without gliding each move starts from the clamped position, so a finger that ran past an end
    // moves the content as soon as it turns back. With gliding, finger_ keeps the overrun, which
    // has to be undone first.
    Vec2 finger = gliding_ ? finger_ : container->getPosition();
    for (int axis = 0; axis < 2; ++axis)
        if (scrolls(axis)) along(finger, axis) += along(delta, axis);
    if (!gliding_) {
        setContentOffset(finger);
        return;
    }
    finger_ = finger;
    rememberFinger();
    Vec2 shown = finger;
    for (int axis = 0; axis < 2; ++axis)
        if (scrolls(axis)) along(shown, axis) = rubberBand(along(finger, axis), lowest(axis));
    container->setPosition(shown);
}

void ScrollView::onTouchEnded(Touch* touch) {
    // A finger that another took over from no longer matches touchId_, so lifting it leaves the
    // new drag alone.
    if (touch->getId() != touchId_ || !dragging_) return;
    dragging_ = false;
    Node* container = getContainer();
    if (!gliding_ || !container) return;
    const Vec2 velocity = fingerVelocity();
    const Vec2 offset = container->getPosition();
    for (int axis = 0; axis < 2; ++axis)
        if (scrolls(axis)) release(axis, along(offset, axis), along(velocity, axis));
}

void ScrollView::onEnter() {
    Layer::onEnter();
    scheduleUpdate();
}

void ScrollView::onExit() {
    // Left set, this would hold up update and glideBySnaps after the node enters a scene again.
    dragging_ = false;
    stopMotion();
    unscheduleUpdate();
    Layer::onExit();
}

}  // namespace zv
