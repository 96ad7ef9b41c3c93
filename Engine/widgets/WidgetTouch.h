#pragma once
// What the touch-driven widgets share: a listener tied to their node while it is on stage.

#include <functional>

#include "Engine/core/Ref.h"

namespace engine {

class Node;
class Touch;
class TouchListener;

/// Whether a node and every ancestor are visible: a hidden branch takes no touch.
bool isShownUpTheTree(const Node* node);

/// A widget's touch listener, registered with the scene-graph priority of its node between attach and detach
/// (onEnter and onExit).
class WidgetTouch {
public:
    struct Handlers {
        std::function<bool(Touch*)> began;
        std::function<void(Touch*)> moved, ended, cancelled;
    };

    WidgetTouch() = default;
    WidgetTouch(const WidgetTouch&) = delete;
    WidgetTouch& operator=(const WidgetTouch&) = delete;

    /// Registers a fresh listener for `node`, swallowing the touches it takes or not.
    void attach(Node* node, bool swallow, Handlers handlers);
    void detach();
    TouchListener* listener() const { return listener_.get(); }

private:
    Ref<TouchListener> listener_;
};

}  // namespace engine
