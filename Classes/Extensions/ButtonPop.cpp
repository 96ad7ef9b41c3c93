/*
 * Restarts a node's pop: the old tagged action goes first, so two never fight over the scale.
 */
#include "Extensions/ButtonPop.h"

#include "Engine/actions/Action.h"

void pop_button(engine::Node* node, float peak, float rest, float seconds) {
    node->stopActionByTag(BUTTON_POP_ACTION_TAG);
    node->setScale(peak);
    node->runAction(engine::tagged(engine::easeBounceOut(engine::scaleTo(seconds, rest)), BUTTON_POP_ACTION_TAG));
}
