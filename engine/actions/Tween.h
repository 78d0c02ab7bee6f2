#pragma once

#include <cmath>

#include "engine/actions/Action.h"
#include "engine/scene/Node.h"

namespace zv {

// One template serves move, scale, rotate and fade: a Property says how to
// read and write the value, the mode whether the end is absolute or relative.
namespace property {
struct Position {
    using Value = Vec2;
    static Value get(const Node& n) { return n.getPosition(); }
    static void set(Node& n, Value v) { n.setPosition(v); }
};
struct Scale {
    using Value = Vec2;
    static Value get(const Node& n) { return {n.getScaleX(), n.getScaleY()}; }
    static void set(Node& n, Value v) { n.setScale(v.x, v.y); }
};
struct Rotation {
    using Value = float;
    static Value get(const Node& n) { return n.getRotation(); }
    static void set(Node& n, Value v) { n.setRotation(v); }
};
struct Opacity {
    using Value = float;
    static Value get(const Node& n) { return n.getOpacity(); }
    static void set(Node& n, Value v) {
        n.setOpacity(static_cast<unsigned char>(std::lround(std::fmin(255.0f, std::fmax(0.0f, v)))));
    }
};
}  // namespace property

enum class TweenMode { To, By };

template <class Property, TweenMode Mode>
class Tween : public FiniteTimeAction {
public:
    using Value = typename Property::Value;
    static Tween* create(float seconds, Value value) { return createAutoreleased<Tween>(seconds, value); }
    bool init(float seconds, Value value) {
        setDuration(seconds);
        value_ = value;
        return true;
    }
    void startWithTarget(Node* target) override {
        FiniteTimeAction::startWithTarget(target);
        from_ = Property::get(*target);
        delta_ = Mode == TweenMode::To ? value_ - from_ : value_;
    }
    void update(float t) override {
        // The end value is set exactly, not approached. A move to a place is
        // set to that place itself: from far off (the parking point) the sum
        // from + delta would miss it by the rounding of the large start.
        Property::set(*target_, t >= 1 ? (Mode == TweenMode::To ? value_ : from_ + delta_) : from_ + delta_ * t);
    }

private:
    Value value_{};
    Value from_{};
    Value delta_{};
};

using MoveTo = Tween<property::Position, TweenMode::To>;
using MoveBy = Tween<property::Position, TweenMode::By>;
using RotateTo = Tween<property::Rotation, TweenMode::To>;
using RotateBy = Tween<property::Rotation, TweenMode::By>;
using FadeTo = Tween<property::Opacity, TweenMode::To>;

class ScaleTo : public Tween<property::Scale, TweenMode::To> {
public:
    static ScaleTo* create(float seconds, float scale) { return create(seconds, scale, scale); }
    static ScaleTo* create(float seconds, float sx, float sy) {
        return createAutoreleased<ScaleTo>(seconds, Vec2{sx, sy});
    }
};

struct FadeIn {
    static FadeTo* create(float seconds) { return FadeTo::create(seconds, 255); }
};
struct FadeOut {
    static FadeTo* create(float seconds) { return FadeTo::create(seconds, 0); }
};

}  // namespace zv
