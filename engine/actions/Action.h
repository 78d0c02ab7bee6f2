#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/time/Ticks.h"

namespace zv {

class Node;

// What a running action asks of the player, for keyboard play: the finger
// cursor's Tab goes first to nodes whose actions invite a touch (an item
// pulsing on its shelf), or, while its finger is down, to where to bring
// what it holds (a pulsing drop marker).
enum class Invitation { None, Touch, Drop };

// An action changes its target over time. step() consumes part of a time
// step and hands back what it did not use, so composed actions (sequence,
// repeat) end on the exact tick at any step size.
class Action : public Ref {
public:
    virtual void startWithTarget(Node* target) {
        target_ = target;
        done_ = false;
    }
    // Returns the ticks of `dt` left over after the action finished (0 while
    // it still runs).
    virtual Ticks step(Ticks dt) = 0;
    // Called once when the action finishes or is removed.
    virtual void stop() {}
    // Removal while running: containers stop stepping their children.
    virtual void cancel() { cancelled_ = true; }
    [[nodiscard]] bool isDone() const { return done_; }
    void setTag(int tag) { tag_ = tag; }
    [[nodiscard]] int getTag() const { return tag_; }
    void setInvitation(Invitation invitation) { invitation_ = invitation; }
    // What it asks of the player now: its own invitation, or a sequence's
    // part now running's.
    [[nodiscard]] virtual Invitation getInvitation() const { return invitation_; }

protected:
    Node* target_ = nullptr;
    bool done_ = false;
    bool cancelled_ = false;
    int tag_ = -1;
    Invitation invitation_ = Invitation::None;
};

// An action with a known duration; its effect at elapsed time t is a pure
// function of the start state and t / duration.
class FiniteTimeAction : public Action {
public:
    [[nodiscard]] Ticks getDuration() const { return duration_; }
    void startWithTarget(Node* target) override {
        Action::startWithTarget(target);
        elapsed_ = 0;
    }
    Ticks step(Ticks dt) override;
    // Applies the effect at progress t in [0, 1].
    virtual void update(float t) = 0;

protected:
    void setDuration(float seconds) { duration_ = ticksFromSeconds(seconds < 0 ? 0 : seconds); }
    Ticks duration_ = 0;
    Ticks elapsed_ = 0;
};

using ActionList = std::initializer_list<FiniteTimeAction*>;

class Sequence : public FiniteTimeAction {
public:
    static Sequence* create(ActionList actions);
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    bool init(const std::vector<FiniteTimeAction*>& actions);
    ~Sequence() override;
    void startWithTarget(Node* target) override;
    Ticks step(Ticks dt) override;
    // The state at progress t, for an easing that drives the sequence and
    // may move it back and forth: parts passed over are put to their end,
    // parts not reached back to their start. Instant parts run once, when
    // first reached.
    void update(float t) override;
    void stop() override;
    void cancel() override;
    [[nodiscard]] Invitation getInvitation() const override;

private:
    std::vector<FiniteTimeAction*> actions_;
    // When each part starts, from the start of the sequence.
    std::vector<Ticks> starts_;
    size_t current_ = 0;
    bool currentStarted_ = false;
    std::vector<bool> seekStarted_;
};

class Spawn : public FiniteTimeAction {
public:
    static Spawn* create(ActionList actions);
    bool init(const std::vector<FiniteTimeAction*>& actions);
    ~Spawn() override;
    void startWithTarget(Node* target) override;
    Ticks step(Ticks dt) override;
    void update(float) override {}
    void stop() override;
    void cancel() override;

private:
    std::vector<FiniteTimeAction*> actions_;
};

// Runs its inner action `times` times (RepeatForever: without end).
class Repeat : public FiniteTimeAction {
public:
    static Repeat* create(FiniteTimeAction* inner, unsigned times);
    bool init(FiniteTimeAction* inner, unsigned times, bool forever = false);
    ~Repeat() override;
    void startWithTarget(Node* target) override;
    Ticks step(Ticks dt) override;
    void update(float) override {}
    void stop() override;
    void cancel() override;

private:
    FiniteTimeAction* inner_ = nullptr;
    unsigned times_ = 0;
    unsigned count_ = 0;
    bool forever_ = false;
    bool innerStarted_ = false;
};

class RepeatForever : public Repeat {
public:
    static RepeatForever* create(FiniteTimeAction* inner);
    bool init(FiniteTimeAction* inner) { return Repeat::init(inner, 0, true); }
};

class DelayTime : public FiniteTimeAction {
public:
    static DelayTime* create(float seconds);
    bool init(float seconds) {
        setDuration(seconds);
        return true;
    }
    void update(float) override {}
};

// Calls a function when the sequence reaches it.
class CallFunc : public FiniteTimeAction {
public:
    static CallFunc* create(std::function<void()> function);
    bool init(std::function<void()> function) {
        function_ = std::move(function);
        return true;
    }
    void update(float) override {
        if (function_) function_();
    }

private:
    std::function<void()> function_;
};

// Removes the target from its parent, with cleanup.
class RemoveSelf : public FiniteTimeAction {
public:
    static RemoveSelf* create();
    bool init() { return true; }
    void update(float) override;
};

}  // namespace zv
