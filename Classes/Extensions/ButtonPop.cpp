#include "Extensions/ButtonPop.h"

#include "Engine/actions/Action.h"

namespace {
constexpr float POP_DURATION = 0.5f;  // seconds, of scaled time
}

void pop_button(engine::Node* node, float peak, float rest) {
    node->stopActionByTag(BUTTON_POP_ACTION_TAG);
    node->setScale(peak);
    node->runAction(engine::tagged(engine::easeBounceOut(engine::scaleTo(POP_DURATION, rest)), BUTTON_POP_ACTION_TAG));
}
