#pragma once
// Intrusive reference counting: every engine and game object that is shared derives from RefCounted and is
// held through Ref<T>. Owners hold a Ref; back pointers and delegates are plain pointers.

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

/// Base of every shared object. The count starts at 0; the first Ref takes it to 1.
class RefCounted {
public:
    RefCounted() = default;
    RefCounted(const RefCounted&) = delete;
    RefCounted& operator=(const RefCounted&) = delete;
    virtual ~RefCounted() {
        if (alive_) *alive_ = false;
    }

    /// Adds one owner.
    void retain() const noexcept { ++refs_; }
    /// Drops one owner; the last one deletes the object.
    void release() const noexcept {
        if (--refs_ == 0) delete this;
    }
    /// Current number of owners (for tests and diagnostics only).
    int referenceCount() const noexcept { return refs_; }
    /// A flag that turns false when this object is deleted: what a WeakRef watches.
    const std::shared_ptr<bool>& liveness() const {
        if (!alive_) alive_ = std::make_shared<bool>(true);
        return alive_;
    }

private:
    mutable int refs_ = 0;
    mutable std::shared_ptr<bool> alive_;
};

/// An owning handle to a RefCounted object; null when empty.
template <class T>
class Ref {
public:
    Ref() noexcept = default;
    // NOLINTNEXTLINE(google-explicit-constructor): null converts as a plain pointer does
    Ref(std::nullptr_t) noexcept {}
    Ref(T* p) noexcept : p_(p) {  // NOLINT(google-explicit-constructor): adopting a raw pointer is the idiom
        if (p_) p_->retain();
    }
    Ref(const Ref& o) noexcept : Ref(o.p_) {}
    Ref(Ref&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    template <class U>
    Ref(const Ref<U>& o) noexcept : Ref(static_cast<T*>(o.get())) {}  // NOLINT(google-explicit-constructor)
    template <class U>
    Ref(Ref<U>&& o) noexcept : p_(static_cast<T*>(o.detach())) {}  // NOLINT(google-explicit-constructor)
    ~Ref() {
        if (p_) p_->release();
    }

    Ref& operator=(Ref o) noexcept {
        std::swap(p_, o.p_);
        return *this;
    }

    T* get() const noexcept { return p_; }
    T* operator->() const noexcept { return p_; }
    T& operator*() const noexcept { return *p_; }
    explicit operator bool() const noexcept { return p_ != nullptr; }
    // NOLINTNEXTLINE(google-explicit-constructor): lets a Ref stand for a plain pointer
    operator T*() const noexcept { return p_; }

    /// Gives up ownership without releasing; the caller takes the reference.
    T* detach() noexcept { return std::exchange(p_, nullptr); }
    void reset() noexcept { Ref().swap(*this); }
    void swap(Ref& o) noexcept { std::swap(p_, o.p_); }

private:
    T* p_ = nullptr;
};

/// Allocates a T with the given constructor arguments.
template <class T, class... Args>
Ref<T> make(Args&&... args) {
    return Ref<T>(new T(std::forward<Args>(args)...));
}

/// The factory idiom: default-constructs a T, runs its boolean init with the arguments, and returns the object,
/// or null when init refuses.
template <class T, class... Args>
Ref<T> create(Args&&... args) {
    Ref<T> object(new T());
    if (!object->init(std::forward<Args>(args)...)) return nullptr;
    return object;
}

/// Downcast of a handle; null when the object is not a U.
template <class U, class T>
Ref<U> dynamicRef(const Ref<T>& r) {
    return Ref<U>(dynamic_cast<U*>(r.get()));
}

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
    std::size_t operator()(const engine::Ref<T>& r) const noexcept { return std::hash<T*>()(r.get()); }
};
