#pragma once
// The puffs and notices that monsters leave on the battle layer.

#include "Engine/core/Color.h"
#include "Engine/core/Geometry.h"
#include "Engine/graphics/ParticleSystem.h"

namespace monster_effects {

/// How one smoke puff looks; the rest of a puff (a 0.3 s burst rising at 60 ± 20 points a second, turning a
/// little, each particle the size of the smoke texture ± a quarter) is the same for every puff.
struct SmokePuff {
    int particles;
    engine::Vec2 spread;  // ± points around the emitter
    float life;           // s
    float lifeVariance;   // ± s
    engine::Color4F startColor;
    engine::Color4F endColor;
};

/// A new puff of smoke, not yet started, whose particles stay with the emitter's parent.
engine::Ref<engine::ParticleSystem> smokePuff(const SmokePuff& look);

}  // namespace monster_effects
