#include "engine/time/Scheduler.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace zv {

Scheduler::~Scheduler() { clear(); }

void Scheduler::schedule(Callback callback, Node* target, float interval, unsigned repeat, float delay,
                         const std::string& key) {
    // A call still pending under that key keeps the time it was first given.
    if (!target || isScheduled(key, target)) return;
    target->retain();
    Timer timer;
    timer.target = target;
    timer.key = key;
    timer.callback = std::make_shared<const Callback>(std::move(callback));
    timer.interval = ticksFromSeconds(std::max(0.0f, interval));
    timer.delay = ticksFromSeconds(std::max(0.0f, delay));
    timer.repeatsLeft = repeat == kRepeatForever ? kRepeatForever : repeat + 1;
    timers_.push_back(std::move(timer));
}

void Scheduler::kill(Timer& timer) {
    if (timer.dead) return;
    timer.dead = true;
    timer.callback.reset();
}

void Scheduler::unschedule(const std::string& key, Node* target) {
    for (Timer& timer : timers_)
        if (!timer.dead && timer.target == target && timer.key == key) kill(timer);
    if (!updating_) sweep();
}

void Scheduler::unscheduleAllForTarget(Node* target) {
    for (Timer& timer : timers_)
        if (!timer.dead && timer.target == target) kill(timer);
    unscheduleUpdate(target);
}

bool Scheduler::isScheduled(const std::string& key, const Node* target) const {
    return std::any_of(timers_.begin(), timers_.end(),
                       [&](const Timer& t) { return !t.dead && t.target == target && t.key == key; });
}

void Scheduler::scheduleUpdate(Node* target) {
    for (const Update& u : updates_)
        if (!u.dead && u.target == target) return;
    target->retain();
    updates_.push_back({target, false});
}

void Scheduler::unscheduleUpdate(Node* target) {
    for (Update& u : updates_)
        if (!u.dead && u.target == target) u.dead = true;
    if (!updating_) sweep();
}

void Scheduler::update(Ticks dt) {
    updating_ = true;
    const float seconds = secondsFromTicks(dt);
    const size_t updateCount = updates_.size();
    for (size_t i = 0; i < updateCount; ++i) {
        Node* target = updates_[i].target;
        if (!updates_[i].dead && target->isRunning()) target->update(seconds);
    }

    // Timers added by a call-back start counting on the next step.
    const size_t timerCount = timers_.size();
    for (size_t i = 0; i < timerCount; ++i) {
        if (timers_[i].dead || !timers_[i].target->isRunning()) continue;
        timers_[i].elapsed += dt;
        bool firedThisStep = false;
        while (!timers_[i].dead) {
            Timer& timer = timers_[i];
            Ticks due = timer.delayDone || timer.delay == 0 ? timer.interval : timer.delay;
            // A zero interval fires once per step.
            if (due == 0 ? firedThisStep : timer.elapsed < due) break;
            timer.elapsed = due == 0 ? 0 : timer.elapsed - due;
            timer.delayDone = true;
            firedThisStep = true;
            if (timer.repeatsLeft != kRepeatForever) --timer.repeatsLeft;
            const bool last = timer.repeatsLeft == 0;
            const std::shared_ptr<const Callback> callback = timer.callback;
            if (last) kill(timer);
            (*callback)(secondsFromTicks(due == 0 ? dt : due));
        }
    }
    updating_ = false;
    sweep();
}

void Scheduler::sweep() {
    std::vector<Node*> toRelease;
    auto deadTimer = [&](Timer& t) {
        if (t.dead) toRelease.push_back(t.target);
        return t.dead;
    };
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(), deadTimer), timers_.end());
    auto deadUpdate = [&](Update& u) {
        if (u.dead) toRelease.push_back(u.target);
        return u.dead;
    };
    updates_.erase(std::remove_if(updates_.begin(), updates_.end(), deadUpdate), updates_.end());
    // Released last: a release may destroy a node whose cleanup re-enters here.
    for (Node* node : toRelease) node->release();
}

void Scheduler::clear() {
    for (Timer& t : timers_) t.dead = true;
    for (Update& u : updates_) u.dead = true;
    sweep();
}

size_t Scheduler::timerCount() const {
    return static_cast<size_t>(std::count_if(timers_.begin(), timers_.end(), [](const Timer& t) { return !t.dead; }));
}

}  // namespace zv
