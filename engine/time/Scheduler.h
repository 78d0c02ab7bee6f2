#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/time/Ticks.h"

namespace zv {

class Node;

// One-shot, interval and per-frame timers on nodes. A timer belongs to a
// target node, which it retains; it only advances while that node is in the
// running scene, and the node's cleanup cancels it. Call-backs may schedule,
// unschedule or remove nodes freely: cancelled timers are only marked and are
// swept after the update.
class Scheduler {
public:
    using Callback = std::function<void(float dt)>;
    static constexpr unsigned kRepeatForever = 0xffffffffu;

    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    // Fires first after `delay` (or `interval` when delay is 0), then every
    // `interval`, `repeat` more times. An interval of 0 fires every frame.
    // Scheduling a key the target already has while its timer is pending adds
    // nothing: the pending timer keeps its time. A one-shot call may schedule
    // itself again from its own call-back.
    void schedule(Callback callback, Node* target, float interval, unsigned repeat, float delay,
                  const std::string& key);
    void scheduleOnce(Callback callback, Node* target, float delay, const std::string& key) {
        schedule(std::move(callback), target, 0, 0, delay, key);
    }
    void unschedule(const std::string& key, Node* target);
    void unscheduleAllForTarget(Node* target);
    [[nodiscard]] bool isScheduled(const std::string& key, const Node* target) const;

    // Per-frame update(dt) of a node, called before the timers.
    void scheduleUpdate(Node* target);
    void unscheduleUpdate(Node* target);

    // Advances every timer and update by one step; called by the director.
    void update(Ticks dt);
    // Releases every timer (engine shutdown).
    void clear();

    [[nodiscard]] size_t timerCount() const;

private:
    struct Timer {
        Node* target = nullptr;
        std::string key;
        // Shared, so that firing holds the call-back alive through a call
        // that cancels its own timer without copying it (a copy may
        // allocate).
        std::shared_ptr<const Callback> callback;
        Ticks interval = 0;
        Ticks delay = 0;
        Ticks elapsed = 0;
        unsigned repeatsLeft = 0;
        bool delayDone = false;
        bool dead = false;
    };
    struct Update {
        Node* target = nullptr;
        bool dead = false;
    };

    void kill(Timer& timer);
    void sweep();

    std::vector<Timer> timers_;
    std::vector<Update> updates_;
    bool updating_ = false;
};

}  // namespace zv
