#include "engine/actions/Action.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace zv {

Ticks FiniteTimeAction::step(Ticks dt) {
    if (done_) return dt;
    const Ticks before = elapsed_;
    elapsed_ = std::min(duration_, elapsed_ + dt);
    const Ticks used = elapsed_ - before;
    const float t =
        duration_ == 0 ? 1.0f : static_cast<float>(static_cast<double>(elapsed_) / static_cast<double>(duration_));
    update(t);
    done_ = elapsed_ >= duration_;
    return dt - used;
}

namespace {
template <class Container>
void retainAll(const Container& actions) {
    for (auto* a : actions) a->retain();
}
template <class Container>
void releaseAll(const Container& actions) {
    for (auto* a : actions) a->release();
}
bool allPresent(const std::vector<FiniteTimeAction*>& actions) {
    return !actions.empty() && std::none_of(actions.begin(), actions.end(), [](auto* a) { return a == nullptr; });
}
}  // namespace

// --- Sequence ---

Sequence* Sequence::create(ActionList actions) { return create(std::vector<FiniteTimeAction*>(actions)); }
Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    return createAutoreleased<Sequence>(actions);
}

bool Sequence::init(const std::vector<FiniteTimeAction*>& actions) {
    if (!allPresent(actions)) return false;
    actions_ = actions;
    retainAll(actions_);
    duration_ = 0;
    starts_.clear();
    for (auto* a : actions_) {
        starts_.push_back(duration_);
        duration_ += a->getDuration();
    }
    return true;
}

Sequence::~Sequence() { releaseAll(actions_); }

void Sequence::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
    seekStarted_.assign(actions_.size(), false);
}

void Sequence::update(float t) {
    const double at = static_cast<double>(t) * static_cast<double>(duration_);
    const std::vector<Ticks>& starts = starts_;
    for (size_t i = actions_.size(); i-- > 0;) {
        FiniteTimeAction* action = actions_[i];
        if (seekStarted_[i] && at < static_cast<double>(starts[i]) && action->getDuration() > 0) action->update(0);
    }
    for (size_t i = 0; i < actions_.size(); ++i) {
        if (at < static_cast<double>(starts[i])) break;
        FiniteTimeAction* action = actions_[i];
        const bool firstTime = !seekStarted_[i];
        if (firstTime) {
            action->startWithTarget(target_);
            seekStarted_[i] = true;
        }
        const Ticks length = action->getDuration();
        if (length == 0) {
            if (firstTime) action->update(1);
            if (cancelled_) return;
            continue;
        }
        const double local = (at - static_cast<double>(starts[i])) / static_cast<double>(length);
        action->update(static_cast<float>(std::min(1.0, local)));
    }
}

Ticks Sequence::step(Ticks dt) {
    while (current_ < actions_.size()) {
        FiniteTimeAction* action = actions_[current_];
        if (!currentStarted_) {
            action->startWithTarget(target_);
            currentStarted_ = true;
        }
        dt = action->step(dt);
        // A call-back inside may have removed this sequence.
        if (cancelled_) return 0;
        if (!action->isDone()) return 0;
        action->stop();
        ++current_;
        currentStarted_ = false;
    }
    done_ = true;
    return dt;
}

void Sequence::stop() {
    if (current_ < actions_.size() && currentStarted_) actions_[current_]->stop();
}

void Sequence::cancel() {
    Action::cancel();
    for (auto* a : actions_) a->cancel();
}

Invitation Sequence::getInvitation() const {
    if (invitation_ != Invitation::None || current_ >= actions_.size() || !currentStarted_) return invitation_;
    return actions_[current_]->getInvitation();
}

// --- Spawn ---

Spawn* Spawn::create(ActionList actions) { return createAutoreleased<Spawn>(std::vector<FiniteTimeAction*>(actions)); }

bool Spawn::init(const std::vector<FiniteTimeAction*>& actions) {
    if (!allPresent(actions)) return false;
    actions_ = actions;
    retainAll(actions_);
    duration_ = 0;
    for (auto* a : actions_) duration_ = std::max(duration_, a->getDuration());
    return true;
}

Spawn::~Spawn() { releaseAll(actions_); }

void Spawn::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    for (auto* a : actions_) a->startWithTarget(target);
}

Ticks Spawn::step(Ticks dt) {
    Ticks leftover = dt;
    bool allDone = true;
    for (auto* a : actions_) {
        if (a->isDone()) continue;
        Ticks left = a->step(dt);
        if (cancelled_) return 0;
        if (a->isDone()) {
            a->stop();
            leftover = std::min(leftover, left);
        } else {
            allDone = false;
        }
    }
    if (!allDone) return 0;
    done_ = true;
    return leftover;
}

void Spawn::stop() {
    for (auto* a : actions_)
        if (!a->isDone()) a->stop();
}

void Spawn::cancel() {
    Action::cancel();
    for (auto* a : actions_) a->cancel();
}

// --- Repeat ---

Repeat* Repeat::create(FiniteTimeAction* inner, unsigned times) { return createAutoreleased<Repeat>(inner, times); }
RepeatForever* RepeatForever::create(FiniteTimeAction* inner) { return createAutoreleased<RepeatForever>(inner); }

bool Repeat::init(FiniteTimeAction* inner, unsigned times, bool forever) {
    if (!inner) return false;
    inner_ = inner;
    inner_->retain();
    times_ = times;
    forever_ = forever;
    duration_ = forever ? 0 : inner->getDuration() * static_cast<Ticks>(times);
    return true;
}

Repeat::~Repeat() {
    if (inner_) inner_->release();
}

void Repeat::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    count_ = 0;
    innerStarted_ = false;
}

Ticks Repeat::step(Ticks dt) {
    while (forever_ || count_ < times_) {
        if (!innerStarted_) {
            inner_->startWithTarget(target_);
            innerStarted_ = true;
        }
        const Ticks before = dt;
        dt = inner_->step(dt);
        if (cancelled_) return 0;
        if (!inner_->isDone()) return 0;
        inner_->stop();
        innerStarted_ = false;
        ++count_;
        // An inner action that takes no time runs once per step, not forever.
        if (forever_ && dt == before) return 0;
    }
    done_ = true;
    return dt;
}

void Repeat::stop() {
    if (innerStarted_) inner_->stop();
}

void Repeat::cancel() {
    Action::cancel();
    inner_->cancel();
}

// --- instants ---

DelayTime* DelayTime::create(float seconds) { return createAutoreleased<DelayTime>(seconds); }
CallFunc* CallFunc::create(std::function<void()> function) { return createAutoreleased<CallFunc>(std::move(function)); }
RemoveSelf* RemoveSelf::create() { return createAutoreleased<RemoveSelf>(); }

void RemoveSelf::update(float) {
    if (target_) target_->removeFromParentAndCleanup(true);
}

}  // namespace zv
