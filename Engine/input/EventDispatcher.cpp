/*
 * Routes fingers and keys from the host to registered listeners. A new finger is put in `held` and
 * offered in hearing order; the listeners whose began callback returns true become its claimants,
 * and its moves, end or cancel go to them. Keys have no claimants: each press or release is
 * offered to the key listeners in hearing order. Ending or cancelling a finger takes it out of
 * `held` before any callback runs.
 */
#include <algorithm>
#include <unordered_set>

#include "Engine/input/Touch.h"
#include "Engine/scene/Director.h"
#include "Engine/scene/Scene.h"

namespace engine {

// Every dispatch walks a snapshot of the listeners it will call, held by reference, and asks before each call
// whether the listener is still registered: a callback may add or remove listeners, replace the scene, or end
// the very touch it is handling.
struct EventDispatcher::Impl {
    // The add methods set either `touch` or `key`, not both. `node` does not keep the node alive:
    // it is compared by address and not dereferenced here, and `removeEventListenersForTarget`
    // drops a node's entries.
    struct Entry {
        Ref<TouchListener> touch;
        Ref<KeyListener> key;
        Node* node = nullptr;  ///< null for a fixed priority
        int priority = 0;
    };
    struct Held {
        Ref<Touch> touch;
        std::vector<Ref<TouchListener>> claimants;
    };

    std::vector<Entry> entries;  ///< in the order registered
    std::vector<Held> held;

    bool isRegistered(const TouchListener* l) const {
        return std::any_of(entries.begin(), entries.end(), [l](const Entry& e) { return e.touch == l; });
    }
    bool isRegistered(const KeyListener* l) const {
        return std::any_of(entries.begin(), entries.end(), [l](const Entry& e) { return e.key == l; });
    }

    // The result points into the `held` vector, so adding or erasing a finger can invalidate it.
    // Code that runs a callback must look the finger up again afterwards.
    Held* find(int id) {
        auto it = std::find_if(held.begin(), held.end(), [id](const Held& h) { return h.touch->getId() == id; });
        return it == held.end() ? nullptr : &*it;
    }

    /// Takes a finger out of the held list, so that nothing during its last calls can reach it twice.
    bool release(int id, Held& out) {
        auto it = std::find_if(held.begin(), held.end(), [id](const Held& h) { return h.touch->getId() == id; });
        if (it == held.end()) return false;
        out = std::move(*it);
        held.erase(it);
        return true;
    }

    // The finger itself stays held, even with no claimants left, until it ends or is cancelled.
    void forget(const TouchListener* l) {
        for (Held& h : held) std::erase(h.claimants, l);
    }

    /// The listeners of one kind in hearing order: negative fixed priorities, then nodes front-most first, then
    /// the other fixed priorities. A node hears only while it stands, visible all the way up, in the running scene.
    template <class Listener>
    std::vector<Ref<Listener>> inHearingOrder(Ref<Listener> Entry::*member) const {
        std::vector<const Entry*> fixed;
        std::unordered_set<const Node*> listening;
        for (const Entry& e : entries) {
            if (!(e.*member)) continue;
            if (e.node) {
                listening.insert(e.node);
            } else {
                fixed.push_back(&e);
            }
        }
        // The stable sort keeps listeners of equal priority in the order they registered.
        std::stable_sort(fixed.begin(), fixed.end(),
                         [](const Entry* a, const Entry* b) { return a->priority < b->priority; });

        std::vector<const Node*> drawOrder;
        Director* director = Director::peekInstance();
        if (Scene* scene = director ? director->getRunningScene() : nullptr; scene && !listening.empty()) {
            collect(scene, listening, drawOrder);
        }

        std::vector<Ref<Listener>> order;
        auto fixedIt = fixed.begin();
        // With fixed priorities -5, 0 and 3, and node A drawn before node B, the order is -5, B,
        // A, 0, 3.
        for (; fixedIt != fixed.end() && (*fixedIt)->priority < 0; ++fixedIt) order.push_back((*fixedIt)->*member);
        // What is drawn last lies in front, so the draw order is walked backwards. Listeners on
        // the same node keep their registration order.
        for (auto node = drawOrder.rbegin(); node != drawOrder.rend(); ++node) {
            for (const Entry& e : entries) {
                if (e.node == *node && e.*member) order.push_back(e.*member);
            }
        }
        for (; fixedIt != fixed.end(); ++fixedIt) order.push_back((*fixedIt)->*member);
        return order;
    }

    static void collect(const Node* node, const std::unordered_set<const Node*>& listening,
                        std::vector<const Node*>& out) {
        // Returning here leaves out the whole subtree, which is how a hidden ancestor silences its
        // descendants.
        if (!node->isVisible()) return;
        const auto& children = node->getChildren();
        size_t i = 0;
        // Children with a negative z-order come before their parent and the rest after it:
        // children at -1, 0 and 2 give -1, parent, 0, 2. This relies on the children being sorted
        // by z-order, as the loop stops at the first that is not negative.
        for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) collect(children[i], listening, out);
        if (listening.count(node)) out.push_back(node);
        for (; i < children.size(); ++i) collect(children[i], listening, out);
    }
};

EventDispatcher::EventDispatcher() : impl_(std::make_unique<Impl>()) {}

// Defined here because destroying the `unique_ptr` needs the complete `Impl`, which the header
// only declares.
EventDispatcher::~EventDispatcher() = default;

// ---- Registration -------------------------------------------------------------------------------------------------

void EventDispatcher::addEventListenerWithSceneGraphPriority(Ref<TouchListener> listener, Node* node) {
    // A listener can be registered once: a second call is ignored, even with another node, and the
    // first registration stands.
    if (!listener || !node || impl_->isRegistered(listener.get())) return;
    impl_->entries.push_back({std::move(listener), nullptr, node, 0});
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(Ref<KeyListener> listener, Node* node) {
    if (!listener || !node || impl_->isRegistered(listener.get())) return;
    impl_->entries.push_back({nullptr, std::move(listener), node, 0});
}

void EventDispatcher::addEventListenerWithFixedPriority(Ref<TouchListener> listener, int priority) {
    if (!listener || impl_->isRegistered(listener.get())) return;
    impl_->entries.push_back({std::move(listener), nullptr, nullptr, priority});
}

void EventDispatcher::removeEventListener(TouchListener* listener) {
    Ref<TouchListener> keep = listener;  // its callbacks may hold what would otherwise remove it twice
    std::erase_if(impl_->entries, [listener](const Impl::Entry& e) { return e.touch == listener; });
    // Its claims are dropped too, without a cancel callback.
    impl_->forget(listener);
}

void EventDispatcher::removeEventListener(KeyListener* listener) {
    Ref<KeyListener> keep = listener;
    std::erase_if(impl_->entries, [listener](const Impl::Entry& e) { return e.key == listener; });
}

void EventDispatcher::removeEventListenersForTarget(Node* node) {
    // Holding the entries here keeps their listeners alive until both loops are done, so no
    // listener is destroyed while `entries` is being walked.
    std::vector<Impl::Entry> leaving;
    for (auto it = impl_->entries.begin(); it != impl_->entries.end();) {
        if (it->node == node) {
            leaving.push_back(std::move(*it));
            it = impl_->entries.erase(it);
        } else {
            ++it;
        }
    }
    for (const Impl::Entry& e : leaving) {
        if (e.touch) impl_->forget(e.touch.get());
    }
}

// ---- Fingers ------------------------------------------------------------------------------------------------------

void EventDispatcher::touchesBegan(int id, Vec2 location) {
    // A second began for an id that is still held is ignored, and the first touch goes on.
    if (!inputEnabled_ || impl_->find(id)) return;
    Ref<Touch> touch = make<Touch>(id, location);
    // The finger is held before any listener is asked, so a callback can already claim or cancel
    // it.
    impl_->held.push_back({touch, {}});
    for (const Ref<TouchListener>& listener : impl_->inHearingOrder(&Impl::Entry::touch)) {
        // A listener may end input, or this touch, from inside its own began.
        Impl::Held* held = impl_->find(id);
        // The id alone is not enough: a callback may have ended this finger and begun another with
        // the same id, so the touch object is compared as well.
        if (!inputEnabled_ || !held || held->touch != touch) return;
        if (!listener->isEnabled() || !listener->onTouchBegan || !impl_->isRegistered(listener.get())) continue;
        if (!listener->onTouchBegan(touch.get())) continue;
        // The callback may have changed `held`, so the earlier pointer can no longer be used.
        held = impl_->find(id);
        if (!held || held->touch != touch) return;
        // A listener that removed itself in its own began gets no claim, but if it swallows
        // touches the walk still stops below.
        if (impl_->isRegistered(listener.get())) held->claimants.push_back(listener);
        if (listener->isSwallowTouches()) break;
    }
    // A finger nobody claimed is dropped, so its later moves and end find nothing and it is not
    // counted as held.
    if (Impl::Held* held = impl_->find(id); held && held->touch == touch && held->claimants.empty()) {
        Impl::Held unclaimed;
        impl_->release(id, unclaimed);
    }
}

void EventDispatcher::touchesMoved(int id, Vec2 location) {
    Impl::Held* held = impl_->find(id);
    if (!held) return;
    Ref<Touch> touch = held->touch;
    touch->moveTo(location);
    // A callback may change the claimants, so the loop runs over a copy and checks the current
    // list before each call.
    std::vector<Ref<TouchListener>> claimants = held->claimants;
    for (const Ref<TouchListener>& listener : claimants) {
        Impl::Held* still = impl_->find(id);
        if (!still || still->touch != touch) return;
        // A listener that was removed, or lost the touch through `claimTouch`, gets no more moves.
        // Disabling it has no such effect, since `isEnabled` is read when a touch begins.
        if (std::find(still->claimants.begin(), still->claimants.end(), listener) == still->claimants.end()) continue;
        if (listener->onTouchMoved) listener->onTouchMoved(touch.get());
    }
}

void EventDispatcher::touchesEnded(int id, Vec2 location) {
    Impl::Held held;
    // Once released, the finger cannot be ended again, cancelled or claimed from inside these
    // callbacks.
    if (!impl_->release(id, held)) return;
    held.touch->moveTo(location);
    for (const Ref<TouchListener>& listener : held.claimants) {
        if (impl_->isRegistered(listener.get()) && listener->onTouchEnded) listener->onTouchEnded(held.touch.get());
    }
}

void EventDispatcher::touchesCancelled(int id) {
    Impl::Held held;
    if (!impl_->release(id, held)) return;
    for (const Ref<TouchListener>& listener : held.claimants) {
        if (impl_->isRegistered(listener.get()) && listener->onTouchCancelled) {
            listener->onTouchCancelled(held.touch.get());
        }
    }
}

// Each pass takes the front finger out before calling its claimants, so the loop stays valid when
// a callback cancels other fingers.
void EventDispatcher::cancelAllTouches() {
    while (!impl_->held.empty()) touchesCancelled(impl_->held.front().touch->getId());
}

void EventDispatcher::claimTouch(Touch* touch, TouchListener* listener) {
    if (!touch || !listener) return;
    Impl::Held* held = impl_->find(touch->getId());
    if (!held || held->touch != touch) return;
    Ref<Touch> keep = touch;
    std::vector<Ref<TouchListener>> others;
    for (const Ref<TouchListener>& l : held->claimants) {
        if (l != listener) others.push_back(l);
    }
    // The new owner is in place before any cancel goes out, and `held` is not used after that, as
    // a callback may invalidate it. If A and B hold the touch and C claims it, the list becomes C
    // alone, then A and B are cancelled. C need not have held it before.
    held->claimants.assign(1, Ref<TouchListener>(listener));
    for (const Ref<TouchListener>& l : others) {
        if (impl_->isRegistered(l.get()) && l->onTouchCancelled) l->onTouchCancelled(touch);
    }
}

size_t EventDispatcher::heldTouchCount() const { return impl_->held.size(); }

void EventDispatcher::setInputEnabled(bool enabled) {
    inputEnabled_ = enabled;
    // The flag is already off at this point, so a cancel callback cannot start a new touch.
    if (!enabled) cancelAllTouches();
}

// ---- Keys ---------------------------------------------------------------------------------------------------------

void EventDispatcher::keyPressed(KeyCode key) {
    if (!inputEnabled_) return;
    for (const Ref<KeyListener>& listener : impl_->inHearingOrder(&Impl::Entry::key)) {
        // An earlier listener may have turned input off, which ends the walk. Nothing else does:
        // keys are not swallowed.
        if (!inputEnabled_) return;
        if (listener->onKeyPressed && impl_->isRegistered(listener.get())) listener->onKeyPressed(key);
    }
}

// Pressed keys are not recorded, so a release that comes while input is off reaches nobody, and a
// listener may hear a release without having heard the press.
void EventDispatcher::keyReleased(KeyCode key) {
    if (!inputEnabled_) return;
    for (const Ref<KeyListener>& listener : impl_->inHearingOrder(&Impl::Entry::key)) {
        if (!inputEnabled_) return;
        if (listener->onKeyReleased && impl_->isRegistered(listener.get())) listener->onKeyReleased(key);
    }
}

}  // namespace engine
