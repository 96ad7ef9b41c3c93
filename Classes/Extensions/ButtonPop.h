#pragma once
// The bounce of a pressed button.

#include "Engine/scene/Node.h"

/// Tag of the scale-back action that `pop_button` runs, so that a new press replaces a pop still running.
constexpr int BUTTON_POP_ACTION_TAG = 0x706f70;

/// Sets `node` to scale `peak` at once and scales it back to `rest` over `seconds` (0.5 s unless told) with a
/// bounce-out ease. The HUD's and the panels' buttons pop from 1.1 to 1.0; a counter icon resting at 0.75 pops
/// from 0.95; the panels' corner items pop from 1.5 and their counted cells from 1.25, both over 0.35 s. A pop
/// still running on the node is stopped first.
void pop_button(engine::Node* node, float peak = 1.1f, float rest = 1.0f, float seconds = 0.5f);
