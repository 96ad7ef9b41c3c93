#include "Engine/actions/ActionManager.h"

#include <algorithm>

#include "Engine/actions/ActionTypes.h"
#include "Engine/core/Log.h"
#include "Engine/scene/Node.h"

namespace engine {

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() {
    // Actions may hold the last reference to nodes; those nodes must not find half a manager.
    std::vector<std::unique_ptr<TargetEntry>> doomed = std::move(targets_);
    targets_.clear();
    byTarget_.clear();
}

ActionManager::TargetEntry* ActionManager::entryOf(const Node* target) const {
    auto it = byTarget_.find(target);
    return it == byTarget_.end() ? nullptr : it->second;
}

void ActionManager::addAction(Ref<Action> action, Node* target, bool paused) {
    ENGINE_ASSERT(action && target, "addAction: the action or its target is null");
    if (!action || !target) return;
    ++busy_;  // the entry below must outlive the follow that a new follow drops
    TargetEntry* entry = entryOf(target);
    if (!entry) {
        targets_.push_back(std::make_unique<TargetEntry>());
        entry = targets_.back().get();
        entry->target = target;
        entry->paused = paused;
        byTarget_[target] = entry;
    } else if (entry->dead) {
        entry->dead = false;
        entry->paused = paused;
    }
    // A node follows one node at a time: a new follow takes the place of the old.
    if (dynamic_cast<Follow*>(action.get())) {
        for (size_t i = 0; i < entry->actions.size(); ++i) {
            if (dynamic_cast<Follow*>(entry->actions[i].get())) removeAt(*entry, i);
        }
    }
    entry->actions.push_back(action);
    action->startWithTarget(target);
    --busy_;
    compact();
}

void ActionManager::removeAt(TargetEntry& entry, size_t index) {
    // The slot is left empty and swept by compact(), so that indices stay good for whoever is walking the list.
    Ref<Action> action = std::move(entry.actions[index]);
    needsCompacting_ = true;
    action->stop();
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    TargetEntry* entry = entryOf(action->getOriginalTarget());
    if (!entry) return;
    for (size_t i = 0; i < entry->actions.size(); ++i) {
        if (entry->actions[i] == action) {
            removeAt(*entry, i);
            break;
        }
    }
    compact();
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    TargetEntry* entry = entryOf(target);
    if (!entry) return;
    for (size_t i = 0; i < entry->actions.size(); ++i) {
        if (entry->actions[i] && entry->actions[i]->getTag() == tag) {
            removeAt(*entry, i);
            break;
        }
    }
    compact();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    TargetEntry* entry = entryOf(target);
    if (!entry) return;
    // Taken out whole first: a stop may start new actions on the same target, and those stay.
    std::vector<Ref<Action>> stopping;
    for (Ref<Action>& a : entry->actions) {
        if (a) stopping.push_back(std::move(a));
    }
    entry->dead = true;
    needsCompacting_ = true;
    for (const Ref<Action>& a : stopping) a->stop();
    compact();
}

void ActionManager::forgetTarget(Node* target) {
    TargetEntry* entry = entryOf(target);
    if (!entry) return;
    std::vector<Ref<Action>> dropping;
    for (Ref<Action>& a : entry->actions) {
        if (!a) continue;
        a->setTarget(nullptr);
        dropping.push_back(std::move(a));
    }
    entry->dead = true;
    needsCompacting_ = true;
    compact();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    if (TargetEntry* entry = entryOf(target)) {
        for (const Ref<Action>& a : entry->actions) {
            if (a && a->getTag() == tag) return a.get();
        }
    }
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    TargetEntry* entry = entryOf(target);
    if (!entry || entry->dead) return 0;
    return size_t(std::count_if(entry->actions.begin(), entry->actions.end(), [](const auto& a) { return bool(a); }));
}

void ActionManager::pauseTarget(Node* target) {
    if (TargetEntry* entry = entryOf(target)) entry->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (TargetEntry* entry = entryOf(target)) entry->paused = false;
}

std::vector<Ref<Node>> ActionManager::pauseAllRunningActions() {
    std::vector<Ref<Node>> paused;
    for (const auto& entry : targets_) {
        if (entry->dead || entry->paused) continue;
        if (std::none_of(entry->actions.begin(), entry->actions.end(), [](const auto& a) { return bool(a); })) continue;
        entry->paused = true;
        paused.emplace_back(entry->target);
    }
    return paused;
}

void ActionManager::resumeTargets(const std::vector<Ref<Node>>& targets) {
    for (const Ref<Node>& target : targets) resumeTarget(target.get());
}

void ActionManager::update(float dt) {
    if (updating_) return;
    updating_ = true;
    // Targets and actions added during the step start with the next one.
    const size_t targetCount = targets_.size();
    for (size_t i = 0; i < targetCount; ++i) {
        TargetEntry* entry = targets_[i].get();
        if (entry->paused || entry->dead) continue;
        // Held while its actions step, so that an action which removes its own node finishes first.
        Ref<Node> holding(entry->target);
        const size_t actionCount = entry->actions.size();
        for (size_t j = 0; j < actionCount && !entry->dead && !entry->paused; ++j) {
            Ref<Action> action = entry->actions[j];
            if (!action) continue;
            action->step(dt);
            if (entry->actions[j] == action && action->isDone()) removeAt(*entry, j);
        }
    }
    updating_ = false;
    compact();
}

void ActionManager::compact() {
    if (!needsCompacting_ || updating_ || busy_ > 0) return;
    needsCompacting_ = false;
    for (auto& entry : targets_) {
        std::erase(entry->actions, nullptr);
        if (entry->actions.empty()) entry->dead = true;
    }
    std::vector<std::unique_ptr<TargetEntry>> dropped;
    for (auto& entry : targets_) {
        if (entry->dead) {
            byTarget_.erase(entry->target);
            dropped.push_back(std::move(entry));
        }
    }
    std::erase(targets_, nullptr);
}

}  // namespace engine
