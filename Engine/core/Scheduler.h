#pragma once
// The scheduler: per-frame and timed callbacks by target, on time scaled by one global factor.

#include <functional>
#include <string>
#include <vector>

#include "Engine/core/Ref.h"

namespace engine {

class Node;

/// Runs callbacks for targets. A target is a plain pointer; its clean-up unschedules it, so no callback outlives
/// what it captures.
class Scheduler {
public:
    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    /// Slow motion: every scheduled callback and every action runs on dt × scale.
    void setTimeScale(float scale) { timeScale_ = scale; }
    float getTimeScale() const { return timeScale_; }

    /// Calls target->update(dt) every frame.
    void scheduleUpdate(Node* target);
    void unscheduleUpdate(Node* target);
    /// See Node::schedule.
    void schedule(std::function<void(float)> fn, void* target, const std::string& key, float interval, int repeat,
                  float delay, bool paused);
    void unschedule(const std::string& key, void* target);
    bool isScheduled(const std::string& key, void* target) const;
    void unscheduleAllForTarget(void* target);
    void pauseTarget(void* target);
    void resumeTarget(void* target);
    bool isTargetPaused(void* target) const;

    /// Runs one frame: per-frame updates, then timed callbacks, each with dt × scale. Changes made from inside a
    /// callback take effect safely.
    void update(float dt);

private:
    struct Entry;
    std::vector<Entry> entries_;
    float timeScale_ = 1;
    bool updating_ = false;
    struct Pending;
    std::vector<Pending> pending_;
};

}  // namespace engine
