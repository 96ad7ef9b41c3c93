#pragma once
// Fingers and keys, and the listeners that take them.

#include <functional>
#include <memory>
#include <vector>

#include "Engine/core/Geometry.h"
#include "Engine/core/Ref.h"

namespace engine {

class Node;

/// One finger. Locations are in design points, y up.
class Touch : public RefCounted {
public:
    Touch(int id, Vec2 location) : id_(id), start_(location), location_(location) {}
    int getId() const { return id_; }
    Vec2 getLocation() const { return location_; }
    Vec2 getStartLocation() const { return start_; }
    void moveTo(Vec2 location) { location_ = location; }

private:
    int id_;
    Vec2 start_, location_;
};

/// Key codes the game reads. The back key is 6, as on the phone.
enum class KeyCode : int {
    None = 0,
    Back = 6,
    Menu = 15,
    Enter = 35,
    Space = 59,
};

/// Takes fingers one at a time. A listener that claims a touch in onTouchBegan receives its moves and its end;
/// with swallowing on, listeners behind it do not get that touch.
class TouchListener : public RefCounted {
public:
    static Ref<TouchListener> create() { return make<TouchListener>(); }
    std::function<bool(Touch*)> onTouchBegan;
    std::function<void(Touch*)> onTouchMoved;
    std::function<void(Touch*)> onTouchEnded;
    std::function<void(Touch*)> onTouchCancelled;
    void setSwallowTouches(bool swallow) { swallow_ = swallow; }
    bool isSwallowTouches() const { return swallow_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

private:
    bool swallow_ = false;
    bool enabled_ = true;
};

/// Receives key presses and releases.
class KeyListener : public RefCounted {
public:
    static Ref<KeyListener> create() { return make<KeyListener>(); }
    std::function<void(KeyCode)> onKeyPressed;
    std::function<void(KeyCode)> onKeyReleased;
};

/// Hands fingers and keys to listeners. A listener with a scene-graph priority belongs to a node: it hears
/// only while that node is on stage and visible up its ancestors, front-most node first, and goes with it.
class EventDispatcher {
public:
    EventDispatcher();
    ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    void addEventListenerWithSceneGraphPriority(Ref<TouchListener> listener, Node* node);
    void addEventListenerWithSceneGraphPriority(Ref<KeyListener> listener, Node* node);
    /// Lower priorities hear first; fixed listeners hear before scene-graph ones when negative, after otherwise.
    void addEventListenerWithFixedPriority(Ref<TouchListener> listener, int priority);
    void removeEventListener(TouchListener* listener);
    void removeEventListener(KeyListener* listener);
    void removeEventListenersForTarget(Node* node);

    /// Input from the host, in design points. Touches that start while input is off are ignored.
    void touchesBegan(int id, Vec2 location);
    void touchesMoved(int id, Vec2 location);
    void touchesEnded(int id, Vec2 location);
    /// Cancels one finger, or every held finger.
    void touchesCancelled(int id);
    void cancelAllTouches();
    void keyPressed(KeyCode key);
    void keyReleased(KeyCode key);

    /// Input off: held touches are cancelled and nothing new is dispatched (scene changes).
    void setInputEnabled(bool enabled);
    bool isInputEnabled() const { return inputEnabled_; }

    /// Takes a held touch over for `listener`: the others that held it get a cancel (the pager's drag).
    void claimTouch(Touch* touch, TouchListener* listener);
    /// Fingers down now that a listener holds.
    size_t heldTouchCount() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    bool inputEnabled_ = true;
};

}  // namespace engine
