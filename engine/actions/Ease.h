#pragma once

#include "engine/actions/Action.h"

namespace zv {

enum class EaseKind { BounceOut, BounceInOut, BackIn, BackOut, BackInOut };

// Maps progress in [0, 1] through an easing curve.
float easeProgress(EaseKind kind, float t);

// Runs its inner action along an easing curve; same duration.
class Ease : public FiniteTimeAction {
public:
    static Ease* create(EaseKind kind, FiniteTimeAction* inner);
    bool init(EaseKind kind, FiniteTimeAction* inner);
    ~Ease() override;
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

private:
    EaseKind kind_ = EaseKind::BounceOut;
    FiniteTimeAction* inner_ = nullptr;
};

struct EaseBounceInOut {
    static Ease* create(FiniteTimeAction* inner) { return Ease::create(EaseKind::BounceInOut, inner); }
};
struct EaseBackInOut {
    static Ease* create(FiniteTimeAction* inner) { return Ease::create(EaseKind::BackInOut, inner); }
};

}  // namespace zv
