#pragma once
// The layers that answer the platform's back key.

#include "Engine/input/Touch.h"
#include "Engine/scene/Scene.h"

/// A layer that answers the platform's back key. The key acts only while the layer's keyboard flag is on, and the
/// layer listens from the end of its scene's enter transition until it leaves the stage, which clears the flag.
/// Each screen has one such layer, which decides by its screen's state what the key does.
class BackKeyLayer : public engine::Layer {
public:
    /// Only sets the flag the back key is tested against.
    void setKeyboardEnabled(bool enabled) { keyboardEnabled_ = enabled; }
    bool isKeyboardEnabled() const { return keyboardEnabled_; }

    /// Begins to listen for the back key.
    void onEnterTransitionDidFinish() override;
    /// Clears the flag and stops listening.
    void onExit() override;

protected:
    /// The back key was released while the flag is on.
    virtual void backKeyReleased() = 0;

private:
    void keyReleased(engine::KeyCode key);

    engine::Ref<engine::KeyListener> keyListener_;
    bool keyboardEnabled_ = false;
};
