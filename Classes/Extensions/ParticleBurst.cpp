/*
 * Turns a burst's settings into a particle system. The gravity mode, white tint and blending are
 * fixed here, the rest comes from the struct, and the system is reset last, once it is fully
 * configured.
 */
#include "Extensions/ParticleBurst.h"

#include "Engine/graphics/Texture.h"

using engine::ParticleSystem;
using engine::Ref;

engine::Ref<ParticleSystem> ParticleBurst::create(engine::Texture2D* texture) const {
    Ref<ParticleSystem> burst = ParticleSystem::create(particles);
    burst->setTexture(texture);
    burst->setPosition(position);
    burst->setPosVar(positionVar);
    burst->setPositionType(engine::ParticlePositionType::Relative);
    burst->setDuration(duration);
    burst->setEmissionRate(emissionRate);
    burst->setLife(life);
    burst->setLifeVar(lifeVar);
    burst->setEmitterMode(engine::ParticleMode::Gravity);
    burst->setGravity(gravity);
    burst->setSpeed(speed);
    burst->setSpeedVar(speedVar);
    burst->setAngle(angle);
    burst->setAngleVar(angleVar);
    burst->setStartSpin(startSpin);
    burst->setStartSpinVar(startSpinVar);
    burst->setEndSpin(endSpin);
    burst->setEndSpinVar(endSpinVar);
    // White leaves the texture's own colours as they are; only the opacity changes over a
    // particle's life.
    burst->setStartColor({1, 1, 1, startOpacity});
    burst->setStartColorVar({0, 0, 0, 0});
    burst->setEndColor({1, 1, 1, 0.3f});
    burst->setEndColorVar({0, 0, 0, 0});
    burst->setBlendAdditive(false);
    // A texture 32 points wide gives start sizes of 24 to 40; with no texture the size is 0.
    float size = texture ? texture->getContentSize().width : 0;
    burst->setStartSize(size);
    burst->setStartSizeVar(size / 4);
    burst->setEndSize(ParticleSystem::START_SIZE_EQUAL_TO_END_SIZE);
    burst->setAutoRemoveOnFinish(true);
    burst->resetSystem();
    return burst;
}
