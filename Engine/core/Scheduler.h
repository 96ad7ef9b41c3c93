#pragma once
// The scheduler: per-frame and timed callbacks by target, on time scaled by one global factor.

#include <functional>
#include <string>
#include <vector>

#include "Engine/core/Ref.h"

namespace engine {

class Node;

/// Seconds by which a wait may fall short and still count as over: frame times summed in floats lose a little,
/// and half a second of frames must finish a half-second action.
inline constexpr float kTimeSlack = 1e-5f;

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
    /// Pauses a target's callbacks; a target with none is not remembered.
    void pauseTarget(void* target);
    void resumeTarget(void* target);
    bool isTargetPaused(void* target) const;

    /// Runs one frame: per-frame updates, then timed callbacks, each with dt × scale. Changes made from inside a
    /// callback take effect safely.
    void update(float dt);

private:
    struct Entry {
        void* target = nullptr;
        Node* updateTarget = nullptr;  ///< set for per-frame updates, which have no key
        std::string key;
        std::function<void(float)> fn;
        float interval = 0, delay = 0, elapsed = 0;
        int repeatsLeft = -1;  ///< calls still to come after the next one; negative: forever
        bool dead = false;
    };
    Entry* find(void* target, const std::string& key);
    const Entry* find(void* target, const std::string& key) const;
    Entry* findUpdate(Node* target);
    bool hasEntries(void* target) const;
    void run(Entry& entry, float dt);

    // New entries wait in pending_ while a frame runs, so that no entry moves while its callback runs.
    std::vector<Entry> entries_;
    std::vector<Entry> pending_;
    std::vector<void*> pausedTargets_;
    float timeScale_ = 1;
    bool updating_ = false;
};

}  // namespace engine
