#pragma once
// A handle that does not own: it reads as null once its object has been deleted.

#include <memory>

#include "Engine/core/Ref.h"

namespace engine {

/// For registries that must not keep their entries alive, and must never call into a deleted object.
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(T* p) : p_(p), alive_(p ? p->liveness() : nullptr) {}  // NOLINT(google-explicit-constructor)

    /// The object, or null once it has gone.
    T* get() const { return alive_ && *alive_ ? p_ : nullptr; }
    /// An owning handle for the duration of a use; null once the object has gone, and while it is being
    /// deleted or not yet owned (count 0), when taking a handle would delete it a second time.
    Ref<T> lock() const {
        T* p = get();
        return p && p->referenceCount() > 0 ? Ref<T>(p) : Ref<T>();
    }
    bool expired() const { return get() == nullptr; }

private:
    T* p_ = nullptr;
    std::shared_ptr<bool> alive_;
};

}  // namespace engine
