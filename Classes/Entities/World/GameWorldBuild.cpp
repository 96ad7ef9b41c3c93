// The build of a day's world from the saved game: the map, then the fortress and the mage at the map's spawn
// points, with everything the player has bought and equipped applied. The bought items are walked in the saved
// list's order.

#include <box2d/box2d.h>

#include "Engine/graphics/SpriteFrame.h"
#include "Engine/graphics/Texture.h"
#include "Entities/Euis/Euis.h"
#include "Entities/Fortress/Fortress.h"
#include "Entities/Items/Magic.h"
#include "Entities/Items/Upgrades.h"
#include "Entities/Player/PlayerState.h"
#include "Entities/World/GameWorld.h"
#include "Entities/World/GameWorldSprite.h"
#include "Entities/World/WorldMaps.h"

using engine::Ref;
using engine::Vec2;

namespace {

/// Calls `apply` with every upgrade the player owns, in the bought list's order.
template <class Apply>
void forEachUpgrade(const PlayerState* state, Apply apply) {
    for (const Ref<Buyable>& item : state->getItemBought()) {
        if (item->getGroup() == BUYABLE_GROUP_UPGRADES) apply(static_cast<const Upgrades&>(*item));
    }
}

Ref<Fortress> buildFortress(const PlayerState* state, b2World* world, Vec2 at) {
    Ref<Fortress> fortress = Fortress::create(world, at);
    forEachUpgrade(state, [&](const Upgrades& upgrade) {
        switch (upgrade.getType()) {
            case UPGRADES_TYPE_FORTRESS_HP:
                fortress->setHp(fortress->getHp() + static_cast<const UpgradeFortressHP&>(upgrade).getHpIncrement());
                fortress->setMaxHP(fortress->getHp());
                break;
            case UPGRADES_TYPE_FORTRESS_HP_REGEN:
                fortress->setHpRegen(fortress->getHpRegen() +
                                     static_cast<const UpgradeFortressHpRegen&>(upgrade).getHpRegenPerSecond());
                break;
            default:
                break;
        }
    });
    return fortress;
}

Ref<Euis> buildEuis(const PlayerState* state, Vec2 at) {
    Ref<Euis> euis = Euis::create(at);
    forEachUpgrade(state, [&](const Upgrades& upgrade) {
        switch (upgrade.getType()) {
            case UPGRADES_TYPE_EUIS_MP:
                euis->setMp(euis->getMp() + static_cast<const UpgradeEuisMP&>(upgrade).getMpIncrement());
                euis->setMaxMP(euis->getMp());
                break;
            case UPGRADES_TYPE_EUIS_MP_REGEN:
                euis->setMpRegen(euis->getMpRegen() +
                                 static_cast<const UpgradeEuisMpRegen&>(upgrade).getMpRegenPerSecond());
                break;
            default:
                break;
        }
    });
    // A slot whose spell is not owned (any more) stays empty.
    for (int slot = 0; slot < Euis::SKILL_SLOTS; ++slot) {
        int type = state->getMagicEquipped(slot);
        Ref<Magic> spell = type == PlayerState::EMPTY_SLOT ? nullptr : state->getMagic(MagicType(type));
        if (spell) spell->assignSprite();
        euis->setSkill(spell, slot);
    }
    return euis;
}

}  // namespace

void GameWorld::loadPlayerState(PlayerState* state, b2World* world) {
    mapType_ = state->currentWorldmap();
    currentDay_ = state->getCurrentDay();
    sprite_ = engine::make<GameWorldSprite>();
    sprite_->initWithGameWorld(this);
    generatePhysicBoundary(world);
    generateObstacles(world);

    // A map outside the enumeration has no layout, and everyone stands at the origin.
    const WorldMap* layout = WorldMap::of(mapType_);
    auto spawn = [layout](Vec2 WorldMap::*point) { return layout ? WorldMap::toBody(layout->*point) : Vec2(); };
    fortress_ = buildFortress(state, world, spawn(&WorldMap::fortress));
    euis_ = buildEuis(state, spawn(&WorldMap::mage));
}
