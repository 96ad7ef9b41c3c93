// The build of a day's world from the saved game: the map, then the fortress, the hero and the mage at the map's
// spawn points, with everything the player has bought and equipped applied. The bought items are walked in the saved
// list's order.

#include <box2d/box2d.h>

#include "Engine/graphics/SpriteFrame.h"
#include "Engine/graphics/Texture.h"
#include "Entities/Euis/Euis.h"
#include "Entities/Fortress/Fortress.h"
#include "Entities/Hero/Asep.h"
#include "Entities/Items/Gun.h"
#include "Entities/Items/Magic.h"
#include "Entities/Items/Orb.h"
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

/// The equipped gun with the special gun's growth by the day, the equipped orbs the player owns (the shop keeps
/// them within the gun's slots), and the hero's gun upgrades; null when the equipped gun is not owned. Attack and
/// multiple bullets act on the same base attack, so their order in the bought list counts.
Ref<Gun> buildGun(const PlayerState* state) {
    Ref<Gun> gun = state->getGun(state->getGunEquipped());
    if (!gun) return nullptr;
    gun->updateAttributes(state);

    std::vector<Ref<Orb>> orbs = gun->getOrbs();
    for (int slot = 0; slot < PlayerState::ORB_SLOTS; ++slot) {
        int type = state->getOrbEquipped(slot);
        Ref<Orb> owned = type == PlayerState::EMPTY_SLOT ? nullptr : state->getOrb(OrbType(type));
        if (owned) orbs.push_back(std::move(owned));
    }
    gun->setOrbs(std::move(orbs));

    forEachUpgrade(state, [&](const Upgrades& upgrade) {
        switch (upgrade.getType()) {
            case UPGRADES_TYPE_ASEP_ATK:
                gun->setAtk(gun->getBaseAtk() + static_cast<const UpgradeAsepATK&>(upgrade).getAtkIncrement());
                break;
            case UPGRADES_TYPE_ASEP_ASPD:
                gun->setAspd(gun->getAspd() /
                             (1 + static_cast<const UpgradeAsepASPD&>(upgrade).getAspdIncrementFactor()));
                break;
            case UPGRADES_TYPE_ASEP_BURST_SHOOT: {
                const auto& burst = static_cast<const UpgradeAsepBurstShoot&>(upgrade);
                gun->setBullet(burst.getBullet());
                gun->setAtk(static_cast<int>(static_cast<float>(gun->getBaseAtk()) * burst.getDamagePerBulletFactor()));
                break;
            }
            default:
                break;
        }
    });
    return gun;
}

Ref<Asep> buildAsep(const PlayerState* state, b2World* world, Vec2 at) {
    Ref<Asep> asep = Asep::create(world, at);
    asep->setGun(buildGun(state));
    forEachUpgrade(state, [&](const Upgrades& upgrade) {
        switch (upgrade.getType()) {
            case UPGRADES_TYPE_ASEP_HP:
                asep->setHp(asep->getHp() + static_cast<const UpgradeAsepHP&>(upgrade).getHpIncrement());
                asep->setMaxHP(asep->getHp());
                break;
            case UPGRADES_TYPE_ASEP_HP_REGEN:
                asep->setHpRegen(asep->getHpRegen() +
                                 static_cast<const UpgradeAsepHpRegen&>(upgrade).getHpRegenPerSecond());
                break;
            case UPGRADES_TYPE_ASEP_MOVESPEED:
                asep->setMoveSpeed(
                    asep->getMoveSpeed() *
                    (1 + static_cast<const UpgradeAsepMovespeed&>(upgrade).getMovespeedIncrementFactor()));
                break;
            default:
                break;
        }
    });
    return asep;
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
    asep_ = buildAsep(state, world, spawn(&WorldMap::hero));
    euis_ = buildEuis(state, spawn(&WorldMap::mage));
}
