#pragma once
// Runs actions by target. Targets not on stage wait; pausing all hands back exactly the targets it paused.

#include <memory>
#include <unordered_map>
#include <vector>

#include "Engine/core/Ref.h"

namespace engine {

class Action;
class Node;

/// The director's one manager steps every action each frame on scaled time. It holds its actions but not their
/// targets: a target that goes takes its actions with it.
class ActionManager {
public:
    ActionManager();
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    /// Starts an action on a target; paused when asked and the target has no other actions. A follow replaces any
    /// follow the target already runs.
    void addAction(Ref<Action> action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    /// Drops a target's actions without stopping them: the target is being destroyed and must not be touched.
    void forgetTarget(Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    /// Pauses every target that has running actions and returns them, retained. Actions started afterwards run.
    std::vector<Ref<Node>> pauseAllRunningActions();
    void resumeTargets(const std::vector<Ref<Node>>& targets);

    /// Steps every running action by dt (already scaled).
    void update(float dt);

private:
    struct TargetEntry {
        Node* target = nullptr;
        std::vector<Ref<Action>> actions;  ///< a removed action leaves a null slot until the step is over
        bool paused = false;
        bool dead = false;  ///< every action removed; dropped when the step is over
    };
    TargetEntry* entryOf(const Node* target) const;
    void removeAt(TargetEntry& entry, size_t index);
    void compact();

    // Entries in the order their targets first ran an action, so that frames are the same on every run.
    std::vector<std::unique_ptr<TargetEntry>> targets_;
    std::unordered_map<const Node*, TargetEntry*> byTarget_;
    bool updating_ = false;
    int busy_ = 0;
    bool needsCompacting_ = false;
};

}  // namespace engine
