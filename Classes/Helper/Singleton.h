#pragma once
// The game's singleton idiom for its shared services.

#include <utility>

#include "Engine/core/Log.h"

/// Mixed into a shared service T (a reference-counted engine object with a boolean init()). The first
/// getInstance allocates the one T, keeps it as the instance before initialising it, and then runs its init, so
/// that the initialiser can already reach the instance. A second construction is a programming error: it logs
/// the assertion and carries on.
template <class T>
class Singleton {
public:
    /// The one instance, made on first use.
    static T* getInstance() {
        if (!instance_) {
            T* made = new T();
            made->retain();
            instance_ = made;
            made->init();
        }
        return instance_;
    }
    /// Lets the instance go; the next getInstance makes a fresh one.
    static void destroyInstance() {
        if (T* old = std::exchange(instance_, nullptr)) old->release();
    }
    /// The instance if one exists, without making it.
    static T* peekInstance() { return instance_; }

protected:
    Singleton() { ENGINE_ASSERT(instance_ == nullptr, "Attempted to allocate a second instance of a singleton."); }
    ~Singleton() = default;

private:
    static inline T* instance_ = nullptr;
};
