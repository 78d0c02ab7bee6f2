#pragma once

#include <vector>

#include "engine/time/Ticks.h"

namespace zv {

class Action;
class Node;
enum class Invitation;

// Runs every action of the running scene. An entry retains its action and
// target; removing an action (also from inside its own call-back) only marks
// it, and the sweep after the update releases it.
class ActionManager {
public:
    ActionManager() = default;
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;
    ~ActionManager() { clear(); }

    void addAction(Action* action, Node* target);
    void removeAllActionsFromTarget(Node* target);
    void removeActionByTag(int tag, Node* target);
    [[nodiscard]] int numberOfRunningActions(const Node* target) const;
    // The strongest invitation among the target's running actions (Drop
    // over Touch over None).
    [[nodiscard]] Invitation invitationOf(const Node* target) const;
    [[nodiscard]] size_t size() const { return entries_.size(); }

    // Advances the actions of running targets; paused targets keep theirs.
    void update(Ticks dt);
    void clear();

private:
    struct Entry {
        Action* action = nullptr;
        Node* target = nullptr;
        bool dead = false;
    };
    // A cancelled action is stopped where it stands; a done one has ended.
    enum class Ending { Done, Cancelled };
    void finish(Entry& entry, Ending ending);
    void sweep();

    std::vector<Entry> entries_;
    int updating_ = 0;
};

}  // namespace zv
