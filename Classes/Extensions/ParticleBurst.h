#pragma once
// One short spray of particles from a point: the fortress's breaking dome, the mage's sparkles.

#include "Engine/graphics/ParticleSystem.h"

/// The settings in which one burst differs from another. Every burst is thrown out under gravity, in all
/// directions unless narrowed, fades from its start opacity to 30 % while keeping its size (the texture's width,
/// give or take a quarter), blends normally, and takes itself away when its last particle has died. Points and
/// seconds.
struct ParticleBurst {
    int particles = 0;
    engine::Vec2 position;     // of the source, in the emitter's parent
    engine::Vec2 positionVar;  // ± on each axis
    float duration = 0;        // of the emission
    float emissionRate = 0;    // a second
    float life = 0, lifeVar = 0;
    engine::Vec2 gravity;
    float speed = 0, speedVar = 0;
    float startSpin = 0, startSpinVar = 0, endSpin = 0, endSpinVar = 0;  // clockwise degrees
    float angle = 0, angleVar = 360;  // of emission, counter-clockwise degrees from the x axis
    float startOpacity = 1;           // 0 to 1

    /// A system of these settings with the texture, emitting from the start, to be added to a parent.
    engine::Ref<engine::ParticleSystem> create(engine::Texture2D* texture) const;
};
