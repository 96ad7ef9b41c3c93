#pragma once
// Runs actions by target. Targets not on stage wait; pausing all hands back exactly the targets it paused.

#include <vector>

#include "Engine/core/Ref.h"

namespace engine {

class Action;
class Node;

class ActionManager {
public:
    ActionManager();
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    /// Starts an action on a target; paused when the target is paused or not running.
    void addAction(Ref<Action> action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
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
    struct TargetEntry;
    std::vector<TargetEntry*> targets_;
    bool updating_ = false;
};

}  // namespace engine
