#pragma once
// The one-per-process services of the layer (files, store, bridge, audio) share this slot.

namespace engine {

/// Holds the single instance of T: made on first use, deleted on request, made afresh after that.
template <class T>
class Singleton {
public:
    static T* get() {
        if (!instance_) instance_ = new T();
        return instance_;
    }
    static void destroy() {
        delete instance_;
        instance_ = nullptr;
    }

private:
    static inline T* instance_ = nullptr;
};

}  // namespace engine
