/*
 * Bends the progress of an inner action: Ease takes over its duration and passes each progress
 * value through easeProgress on the way to the inner update. The inner action is started and
 * stopped with the wrapper but driven through update alone, so its effect has to come from there.
 */
#include "engine/actions/Ease.h"

namespace zv {

namespace {
// Four parabolas of equal steepness that meet at height 1. The first reaches it at t = 1 / 2.75,
// since 2.75 squared is 7.5625; the second dips to 0.75 at 1.5 / 2.75.
float bounceOut(float t) {
    if (t < 1 / 2.75f) return 7.5625f * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

constexpr float kBackOvershoot = 1.70158f;
// Leaves [0, 1]: t = 0.5 gives about -0.088, so an inner action must cope with progress below 0,
// and with backOut above 1.
float backIn(float t) { return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot); }
float backOut(float t) {
    t -= 1;
    return t * t * ((kBackOvershoot + 1) * t + kBackOvershoot) + 1;
}
}  // namespace

float easeProgress(EaseKind kind, float t) {
    // The ends are returned exactly, so rounding in a curve cannot keep an inner action from its
    // final value.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (kind) {
        case EaseKind::BounceOut:
            return bounceOut(t);
        case EaseKind::BounceInOut:
            return t < 0.5f ? (1 - bounceOut(1 - 2 * t)) * 0.5f : bounceOut(2 * t - 1) * 0.5f + 0.5f;
        case EaseKind::BackIn:
            return backIn(t);
        case EaseKind::BackOut:
            return backOut(t);
        case EaseKind::BackInOut: {
            const float s = kBackOvershoot * 1.525f;
            float u = t * 2;
            if (u < 1) return (u * u * ((s + 1) * u - s)) / 2;
            u -= 2;
            return (u * u * ((s + 1) * u + s)) / 2 + 1;
        }
    }
    return t;
}

Ease* Ease::create(EaseKind kind, FiniteTimeAction* inner) { return createAutoreleased<Ease>(kind, inner); }

bool Ease::init(EaseKind kind, FiniteTimeAction* inner) {
    if (!inner) return false;
    kind_ = kind;
    inner_ = inner;
    inner_->retain();
    duration_ = inner->getDuration();
    return true;
}

Ease::~Ease() {
    if (inner_) inner_->release();
}

void Ease::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    inner_->startWithTarget(target);
}

void Ease::update(float t) { inner_->update(easeProgress(kind_, t)); }

void Ease::stop() { inner_->stop(); }

}  // namespace zv
