#pragma once
// The flash of the hero's or the fortress's picture when hit or healed.

#include "Engine/core/Color.h"

namespace engine {
class Sprite;
}

/// The colour a picture flashes when hit: a light red.
inline constexpr engine::Color3B HIT_TINT{255, 128, 128};
/// The colour a picture flashes when healed: a light green.
inline constexpr engine::Color3B HEAL_TINT{128, 255, 128};
/// Seconds of a flash's tint back to white.
inline constexpr float HEALTH_TINT_BACK_TIME = 0.5f;

/// Colours `sprite` at once and tints it back to white over HEALTH_TINT_BACK_TIME, under `tag`. The caller stops
/// whatever the flash replaces.
void flash_health_tint(engine::Sprite* sprite, engine::Color3B colour, int tag);
