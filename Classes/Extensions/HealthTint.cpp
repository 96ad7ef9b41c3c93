/*
 * Sets the flash colour at once, then runs a tint to white that can be stopped by tag.
 */
#include "Extensions/HealthTint.h"

#include "Engine/actions/Action.h"
#include "Engine/graphics/Sprite.h"

void flash_health_tint(engine::Sprite* sprite, engine::Color3B colour, int tag) {
    sprite->setColor(colour);
    sprite->runAction(engine::tagged(engine::tintTo(HEALTH_TINT_BACK_TIME, engine::Color3B::white()), tag));
}
