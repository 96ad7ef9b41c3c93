/*
 * Runs per-frame updates and timed callbacks from one list, in two passes a frame. While a frame
 * runs, additions go to pending_ and removals only set the dead flag, so entries_ neither moves
 * nor shrinks under a running callback. The end of update sweeps the dead and merges the pending,
 * so a callback added during a frame first runs in a later one. Lookups search both lists, which
 * lets a new entry be found or cancelled within the same frame.
 */
#include "Engine/core/Scheduler.h"

#include <algorithm>

#include "Engine/scene/Node.h"

namespace engine {

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

Scheduler::Entry* Scheduler::find(void* target, const std::string& key) {
    return const_cast<Entry*>(std::as_const(*this).find(target, key));
}

const Scheduler::Entry* Scheduler::find(void* target, const std::string& key) const {
    for (const auto* list : {&entries_, &pending_}) {
        for (const Entry& e : *list) {
            // Per-frame entries are skipped because their key is empty and would match a timed
            // callback with an empty key.
            if (!e.dead && !e.updateTarget && e.target == target && e.key == key) return &e;
        }
    }
    return nullptr;
}

Scheduler::Entry* Scheduler::findUpdate(Node* target) {
    for (auto* list : {&entries_, &pending_}) {
        for (Entry& e : *list) {
            if (!e.dead && e.updateTarget == target) return &e;
        }
    }
    return nullptr;
}

void Scheduler::scheduleUpdate(Node* target) {
    // Dead entries do not count as duplicates, so unscheduling and scheduling again within one
    // frame works.
    if (!target || findUpdate(target)) return;
    Entry entry;
    entry.target = target;
    entry.updateTarget = target;
    (updating_ ? pending_ : entries_).push_back(std::move(entry));
}

void Scheduler::unscheduleUpdate(Node* target) {
    if (Entry* e = findUpdate(target)) e->dead = true;
}

void Scheduler::schedule(std::function<void(float)> fn, void* target, const std::string& key, float interval,
                         int repeat, float delay, bool paused) {
    if (!fn || !target) return;
    // A live entry with the same key and target is replaced, and its elapsed time is lost.
    unschedule(key, target);
    Entry entry;
    entry.target = target;
    entry.key = key;
    entry.fn = std::move(fn);
    entry.interval = std::max(0.f, interval);
    entry.delay = std::max(0.f, delay);
    // Counts the calls after the first: 0 runs once, 2 runs three times, a negative number runs
    // forever.
    entry.repeatsLeft = repeat;
    (updating_ ? pending_ : entries_).push_back(std::move(entry));
    // Must follow the push, since pauseTarget ignores a target without live entries. It pauses the
    // target's other callbacks as well.
    if (paused) pauseTarget(target);
}

void Scheduler::unschedule(const std::string& key, void* target) {
    if (Entry* e = find(target, key)) e->dead = true;
}

bool Scheduler::isScheduled(const std::string& key, void* target) const { return find(target, key) != nullptr; }

void Scheduler::unscheduleAllForTarget(void* target) {
    for (auto* list : {&entries_, &pending_}) {
        for (Entry& e : *list) {
            if (e.target == target) e.dead = true;
        }
    }
    // Drops the pause too, so a later object at the same address does not start out paused.
    std::erase(pausedTargets_, target);
}

void Scheduler::pauseTarget(void* target) {
    // Only targets with callbacks are remembered: every node that leaves the stage pauses, and most have none.
    if (!target || isTargetPaused(target) || !hasEntries(target)) return;
    pausedTargets_.push_back(target);
}

bool Scheduler::hasEntries(void* target) const {
    for (const auto* list : {&entries_, &pending_}) {
        for (const Entry& e : *list) {
            if (!e.dead && e.target == target) return true;
        }
    }
    return false;
}

void Scheduler::resumeTarget(void* target) { std::erase(pausedTargets_, target); }

bool Scheduler::isTargetPaused(void* target) const {
    return std::find(pausedTargets_.begin(), pausedTargets_.end(), target) != pausedTargets_.end();
}

void Scheduler::run(Entry& entry, float dt) {
    entry.elapsed += dt;
    // Until the first call the entry waits for its delay, afterwards for its interval.
    float due = entry.delay > 0 ? entry.delay : entry.interval;
    // With an interval of 0.5 and frames of 0.3, the second frame reaches 0.6 and calls with 0.6.
    // Elapsed restarts at 0, so the extra 0.1 is not carried over, and a long frame still makes
    // one call.
    if (entry.elapsed + kTimeSlack < due) return;
    float sinceLast = entry.elapsed;
    entry.elapsed = 0;
    entry.delay = 0;
    if (entry.repeatsLeft == 0) {
        entry.dead = true;
    } else if (entry.repeatsLeft > 0) {
        --entry.repeatsLeft;
    }
    // Called last, with the bookkeeping done: during its final call the entry is already dead, so
    // the callback can schedule its own key afresh.
    entry.fn(sinceLast);
}

void Scheduler::update(float dt) {
    // A callback that calls update gets no nested frame.
    if (updating_) return;
    updating_ = true;
    dt *= timeScale_;
    // Entries are reached by index: a callback may unschedule anything, which only marks it dead.
    for (size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        if (e.dead || !e.updateTarget || isTargetPaused(e.target)) continue;
        Ref<Node> updating = e.updateTarget;  // held, so that an update which removes its own node can finish
        updating->update(dt);
    }
    for (size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        // A paused entry gathers no time, so after resuming it waits out the rest.
        if (!e.dead && !e.updateTarget && !isTargetPaused(e.target)) run(e, dt);
    }
    updating_ = false;
    std::erase_if(entries_, [](const Entry& e) { return e.dead; });
    for (Entry& e : pending_) {
        if (!e.dead) entries_.push_back(std::move(e));
    }
    pending_.clear();
}

}  // namespace engine
