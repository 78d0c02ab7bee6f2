#include "engine/actions/ActionManager.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/scene/Node.h"

namespace zv {

void ActionManager::addAction(Action* action, Node* target) {
    if (!action || !target) return;
    action->retain();
    target->retain();
    entries_.push_back({action, target, false});
    action->startWithTarget(target);
}

void ActionManager::finish(Entry& entry, Ending ending) {
    if (entry.dead) return;
    entry.dead = true;
    // stop() may run game code that adds actions and moves entries_.
    Action* action = entry.action;
    if (ending == Ending::Cancelled) action->cancel();
    action->stop();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    for (size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].target == target) finish(entries_[i], Ending::Cancelled);
    sweep();
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].target == target && !entries_[i].dead && entries_[i].action->getTag() == tag) {
            finish(entries_[i], Ending::Cancelled);
            break;
        }
    }
    sweep();
}

int ActionManager::numberOfRunningActions(const Node* target) const {
    return static_cast<int>(
        std::count_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return !e.dead && e.target == target; }));
}

Invitation ActionManager::invitationOf(const Node* target) const {
    Invitation strongest = Invitation::None;
    for (const Entry& e : entries_)
        if (!e.dead && e.target == target) strongest = std::max(strongest, e.action->getInvitation());
    return strongest;
}

void ActionManager::update(Ticks dt) {
    ++updating_;
    // Actions added by a call-back start on the next step.
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        if (entries_[i].dead || !entries_[i].target->isRunning()) continue;
        Action* action = entries_[i].action;
        action->step(dt);
        // entries_ may have grown during the step; index again.
        if (!entries_[i].dead && action->isDone()) finish(entries_[i], Ending::Done);
    }
    --updating_;
    sweep();
}

void ActionManager::sweep() {
    if (updating_ > 0) return;
    std::vector<Entry> dead;
    auto split = std::stable_partition(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.dead; });
    dead.assign(split, entries_.end());
    entries_.erase(split, entries_.end());
    // Released last: a release may destroy a node whose cleanup re-enters here.
    for (Entry& e : dead) {
        e.action->release();
        e.target->release();
    }
}

void ActionManager::clear() {
    for (Entry& e : entries_) finish(e, Ending::Cancelled);
    updating_ = 0;
    sweep();
}

}  // namespace zv
