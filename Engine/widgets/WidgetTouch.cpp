/*
 * Ties one touch listener to a node through the director's event dispatcher, and tells whether a
 * node is visible along with its whole parent chain.
 */
#include "Engine/widgets/WidgetTouch.h"

#include "Engine/core/Color.h"  // the director header leans on it
#include "Engine/input/Touch.h"
#include "Engine/scene/Director.h"
#include "Engine/scene/Node.h"

namespace engine {

bool isShownUpTheTree(const Node* node) {
    for (; node; node = node->getParent())
        if (!node->isVisible()) return false;
    // Reached once the walk passes the root, so a null node also counts as shown.
    return true;
}

void WidgetTouch::attach(Node* node, bool swallow, Handlers handlers) {
    // Attaching again first removes the earlier listener, so at most one stays registered.
    detach();
    listener_ = TouchListener::create();
    listener_->setSwallowTouches(swallow);
    listener_->onTouchBegan = std::move(handlers.began);
    listener_->onTouchMoved = std::move(handlers.moved);
    listener_->onTouchEnded = std::move(handlers.ended);
    listener_->onTouchCancelled = std::move(handlers.cancelled);
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener_, node);
}

void WidgetTouch::detach() {
    if (!listener_) return;
    Director::getInstance()->getEventDispatcher()->removeEventListener(listener_.get());
    listener_.reset();
}

}  // namespace engine
