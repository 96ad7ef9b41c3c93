/*
 * Builds a GameWorld from the saved game and checks that map, actors, gun, orbs and spells come
 * out as the player state says. Each test first calls loadMap, which sets the day and loads the
 * packs for that map, then changes PlayerState as the shop would, and only then calls build, which
 * reads the state. Expected numbers are mostly taken from the item catalogue, so they follow when
 * its values change. The last tests cover the release of all actors with the world and a map value
 * outside the campaign.
 */
#include <gtest/gtest.h>

#include "Entities/Bullet/Bullet.h"
#include "Entities/Bullet/BulletSprite.h"
#include "Entities/Euis/Euis.h"
#include "Entities/Euis/EuisSprite.h"
#include "Entities/Fortress/Fortress.h"
#include "Entities/Fortress/FortressSprite.h"
#include "Entities/Hero/Asep.h"
#include "Entities/Hero/AsepSprite.h"
#include "Entities/Items/Gun.h"
#include "Entities/Items/Magic.h"
#include "Entities/Items/Orb.h"
#include "Entities/Items/Upgrades.h"
#include "Entities/Monster/Monster.h"
#include "Entities/Monster/MonsterSprite.h"
#include "Entities/World/GameWorld.h"
#include "Entities/World/GameWorldSprite.h"
#include "Entities/World/Obstacle.h"
#include "Preferences/Constants.h"
#include "Tests/Classes/Entities/World/BattleStage.h"

using engine::Ref;

namespace {

class GameWorldBuildTest : public BattleStage {
protected:
    // The state is read here, so later purchases do not reach a world already built. The caller
    // keeps physicsWorld alive as long as the result, because the actors' bodies belong to it.
    Ref<GameWorld> build(b2World* physicsWorld) {
        Ref<GameWorld> world = GameWorld::create();
        world->loadPlayerState(PlayerState::getInstance(), physicsWorld);
        return world;
    }
    /// Buys an upgrade at a level, as the shop does.
    static void buy(UpgradesType type, int level) {
        // Adds without asking for the price, so a test can take any level from the starting
        // balance.
        PlayerState::getInstance()->addNewItem(Upgrades::createUpgrade(type, level));
    }
    // Gives a catalogue item of the same type and level as its concrete class, to read the
    // increment that the built actor should show.
    template <class Kind>
    static Ref<Kind> upgrade(UpgradesType type, int level) {
        return engine::dynamicRef<Kind>(Upgrades::createUpgrade(type, level));
    }
};

TEST_F(GameWorldBuildTest, EveryMapStandsItsActorsAtTheMapsPoints) {
    // The fortress points of the five maps, as drawn, and the mage's.
    const engine::Vec2 fortress[WORLDMAP_TYPE_COUNT] = {{10.407067f, 20.520529f},
                                                        {24.504993f, 18.577381f},
                                                        {23.893396f, 19.8045f},
                                                        {16.909374f, 18.440626f},
                                                        {6.706462f, 18.2423f}};
    const engine::Vec2 mage[WORLDMAP_TYPE_COUNT] = {{9.407067f, 19.020529f},
                                                    {26.504993f, 17.077381f},
                                                    {25.893396f, 18.3045f},
                                                    {19.315624f, 17.221876f},
                                                    {8.706462f, 16.7423f}};
    const engine::Vec2 hero[WORLDMAP_TYPE_COUNT] = {{14.969725f, 17.852962f},
                                                    {20.204994f, 16.277382f},
                                                    {19.893396f, 17.8045f},
                                                    {12.815624f, 15.721876f},
                                                    {11.706462f, 16.2423f}};
    for (int m = 0; m < WORLDMAP_TYPE_COUNT; ++m) {
        SCOPED_TRACE(m);
        loadMap(WorldmapType(m));
        // Each pass has its own physics world, so bodies of the earlier map cannot mix in. It is
        // declared before the game world and therefore destroyed after it.
        b2World own(b2Vec2(0, 0));
        Ref<GameWorld> world = build(&own);
        EXPECT_EQ(world->getMapType(), m);
        EXPECT_EQ(world->getCurrentDay(), FIRST_DAY[m]);
        ASSERT_NE(world->getSprite(), nullptr);
        EXPECT_EQ(world->getSprite()->getSpriteFrame(), ResourceList::getInstance()->basemap(WorldmapType(m)));
        EXPECT_FALSE(world->getObstacles().empty());

        b2Vec2 at = world->getFortress()->getPosition();
        EXPECT_NEAR(at.x, fortress[m].x, 1e-4f);
        // The points are given as drawn, with heights foreshortened. The physics plane is not, so
        // y is divided by HEIGHT_SCALING while x stays as it is.
        EXPECT_NEAR(at.y, fortress[m].y / constants::HEIGHT_SCALING, 1e-4f);
        EXPECT_NEAR(world->getAsep()->getPosition().x, hero[m].x, 1e-4f);
        EXPECT_NEAR(world->getAsep()->getPosition().y, hero[m].y / constants::HEIGHT_SCALING, 1e-4f);
        EXPECT_NEAR(world->getEuis()->getPosition().x, mage[m].x, 1e-4f);
        EXPECT_NEAR(world->getEuis()->getPosition().y, mage[m].y / constants::HEIGHT_SCALING, 1e-4f);
        EXPECT_EQ(world->getFortress()->getSprite()->getFortressImage()->getSpriteFrame(),
                  ResourceList::getInstance()->fortress(WorldmapType(m)));
    }
}

TEST_F(GameWorldBuildTest, WithNothingBoughtTheActorsHaveTheirBaseStats) {
    loadMap(WORLDMAP_TYPE_FOREST);
    Ref<GameWorld> world = build(&physics);
    EXPECT_EQ(world->getFortress()->getHp(), 1000);
    EXPECT_EQ(world->getFortress()->getMaxHP(), 1000);
    EXPECT_EQ(world->getFortress()->getHpRegen(), 0);
    EXPECT_EQ(world->getEuis()->getMp(), 100);
    EXPECT_EQ(world->getEuis()->getMaxMP(), 100);
    // The mage regains 1 even without upgrades, while the fortress and the hero regain nothing;
    // the upgrade tests add to these bases.
    EXPECT_EQ(world->getEuis()->getMpRegen(), 1);
    Asep* asep = world->getAsep();
    EXPECT_EQ(asep->getHp(), 200);
    EXPECT_EQ(asep->getMaxHP(), 200);
    EXPECT_EQ(asep->getHpRegen(), 0);
    EXPECT_FLOAT_EQ(asep->getMoveSpeed(), 5.0f);
    // A fresh catalogue gun is the measure: with no upgrades bought, the hero's gun must match it
    // in every value compared here.
    Ref<Gun> catalogue = Gun::createGun(GUN_TYPE_1);
    ASSERT_NE(asep->getGun(), nullptr);
    EXPECT_EQ(asep->getGun()->getType(), GUN_TYPE_1);
    EXPECT_EQ(asep->getGun()->getBaseAtk(), catalogue->getBaseAtk());
    EXPECT_FLOAT_EQ(asep->getGun()->getAspd(), catalogue->getAspd());
    EXPECT_EQ(asep->getGun()->getBullet(), catalogue->getBullet());
    EXPECT_TRUE(asep->getGun()->getOrbs().empty());
    // A new game owns and equips the first spell only.
    ASSERT_NE(world->getEuis()->getSkill(0), nullptr);
    EXPECT_EQ(world->getEuis()->getSkill(1), nullptr);
    EXPECT_EQ(world->getEuis()->getSkill(2), nullptr);
}

TEST_F(GameWorldBuildTest, UpgradesRaiseTheFortressAndTheMageAlike) {
    loadMap(WORLDMAP_TYPE_DESERT);
    // Upgrades have nothing to equip; owning them is enough for build to apply them.
    buy(UPGRADES_TYPE_FORTRESS_HP, 4);
    buy(UPGRADES_TYPE_FORTRESS_HP_REGEN, 2);
    buy(UPGRADES_TYPE_EUIS_MP, 3);
    buy(UPGRADES_TYPE_EUIS_MP_REGEN, 5);
    const int hp = upgrade<UpgradeFortressHP>(UPGRADES_TYPE_FORTRESS_HP, 4)->getHpIncrement();
    const int regen = upgrade<UpgradeFortressHpRegen>(UPGRADES_TYPE_FORTRESS_HP_REGEN, 2)->getHpRegenPerSecond();
    const int mp = upgrade<UpgradeEuisMP>(UPGRADES_TYPE_EUIS_MP, 3)->getMpIncrement();
    const int mpRegen = upgrade<UpgradeEuisMpRegen>(UPGRADES_TYPE_EUIS_MP_REGEN, 5)->getMpRegenPerSecond();
    // An increment of 0 would let the checks below pass without the upgrade being applied, so all
    // four must count.
    ASSERT_GT(hp * regen * mp * mpRegen, 0);

    // Two builds from one saved game come out alike.
    for (int i = 0; i < 2; ++i) {
        b2World own(b2Vec2(0, 0));
        Ref<GameWorld> world = build(&own);
        EXPECT_EQ(world->getFortress()->getHp(), 1000 + hp);
        // Current and highest points rise together, so the fortress starts the day at full
        // strength rather than 1000 short of nothing but the bonus.
        EXPECT_EQ(world->getFortress()->getMaxHP(), 1000 + hp);
        EXPECT_EQ(world->getFortress()->getHpRegen(), regen);
        EXPECT_EQ(world->getEuis()->getMp(), 100 + mp);
        EXPECT_EQ(world->getEuis()->getMaxMP(), 100 + mp);
        EXPECT_EQ(world->getEuis()->getMpRegen(), 1 + mpRegen);
    }
}

TEST_F(GameWorldBuildTest, HeroUpgradesRaiseHimAndHisGun) {
    loadMap(WORLDMAP_TYPE_FOREST);
    buy(UPGRADES_TYPE_ASEP_HP, 5);
    buy(UPGRADES_TYPE_ASEP_HP_REGEN, 3);
    buy(UPGRADES_TYPE_ASEP_MOVESPEED, 2);
    buy(UPGRADES_TYPE_ASEP_ASPD, 4);
    const int hp = upgrade<UpgradeAsepHP>(UPGRADES_TYPE_ASEP_HP, 5)->getHpIncrement();
    const int regen = upgrade<UpgradeAsepHpRegen>(UPGRADES_TYPE_ASEP_HP_REGEN, 3)->getHpRegenPerSecond();
    const float speed = upgrade<UpgradeAsepMovespeed>(UPGRADES_TYPE_ASEP_MOVESPEED, 2)->getMovespeedIncrementFactor();
    const float aspd = upgrade<UpgradeAsepASPD>(UPGRADES_TYPE_ASEP_ASPD, 4)->getAspdIncrementFactor();
    ASSERT_GT(hp * regen, 0);
    ASSERT_GT(speed * aspd, 0);

    // Built only after the purchases, so all four upgrades are already in the state that it reads.
    Ref<GameWorld> world = build(&physics);
    Asep* asep = world->getAsep();
    EXPECT_EQ(asep->getHp(), 200 + hp);
    EXPECT_EQ(asep->getMaxHP(), 200 + hp);
    EXPECT_EQ(asep->getHpRegen(), regen);
    // The speed factor is a share added to the base: a factor of 0.2, for instance, would give 5 *
    // 1.2 = 6.
    EXPECT_FLOAT_EQ(asep->getMoveSpeed(), 5.0f * (1 + speed));
    // This upgrade divides: with a factor of 0.25 a value of 0.5 would become 0.4, so a higher
    // level makes the gun's figure smaller.
    EXPECT_FLOAT_EQ(asep->getGun()->getAspd(), Gun::createGun(GUN_TYPE_1)->getAspd() / (1 + aspd));
}

TEST_F(GameWorldBuildTest, AttackAndMultipleBulletsApplyInTheOrderTheyWereBought) {
    loadMap(WORLDMAP_TYPE_FOREST);
    const int base = Gun::createGun(GUN_TYPE_1)->getBaseAtk();
    const int a = upgrade<UpgradeAsepATK>(UPGRADES_TYPE_ASEP_ATK, 10)->getAtkIncrement();
    Ref<UpgradeAsepBurstShoot> burst = upgrade<UpgradeAsepBurstShoot>(UPGRADES_TYPE_ASEP_BURST_SHOOT, 3);
    const float f = burst->getDamagePerBulletFactor();
    ASSERT_GT(a, 0);

    // The order matters because one upgrade adds and the other multiplies. With a base of 10, an
    // increment of 20 and a factor of 0.5, attack first gives (10 + 20) * 0.5 = 15 and bullets
    // first 10 * 0.5 + 20 = 25. The cast drops the fraction right after the multiplication, so it
    // must stand at that point in each formula.
    struct Case {
        const char* order;
        UpgradesType first, second;
        int atk;
    };
    const Case cases[] = {
        {"attack first", UPGRADES_TYPE_ASEP_ATK, UPGRADES_TYPE_ASEP_BURST_SHOOT,
         static_cast<int>(static_cast<float>(base + a) * f)},
        {"bullets first", UPGRADES_TYPE_ASEP_BURST_SHOOT, UPGRADES_TYPE_ASEP_ATK,
         static_cast<int>(static_cast<float>(base) * f) + a},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.order);
        // Without the reset the second case would still own both upgrades from the first. The
        // reset also returns to day 0, which lies in the forest, whose packs are loaded.
        PlayerState::getInstance()->resetGame();
        // The levels must be those used for a and burst above: 10 for attack, 3 for the bullets.
        buy(c.first, c.first == UPGRADES_TYPE_ASEP_ATK ? 10 : 3);
        buy(c.second, c.second == UPGRADES_TYPE_ASEP_ATK ? 10 : 3);
        b2World own(b2Vec2(0, 0));
        Ref<GameWorld> world = build(&own);
        EXPECT_EQ(world->getAsep()->getGun()->getBaseAtk(), c.atk);
        EXPECT_EQ(world->getAsep()->getGun()->getBullet(), burst->getBullet());
    }
}

TEST_F(GameWorldBuildTest, TheSpecialGunGrowsWithTheDayAndCarriesTheOwnedOrbs) {
    loadMap(WORLDMAP_TYPE_RUIN);
    PlayerState* state = PlayerState::getInstance();
    // Day 101 still lies in this map's range of 76 to 150, so the loaded packs fit.
    state->setCurrentDay(101);
    state->addNewItem(Gun::createGun(GUN_TYPE_SPECIAL));
    // Equipped before the orbs, since a new gun empties the orb slots.
    state->setGunEquipped(GUN_TYPE_SPECIAL);
    state->addNewItem(Orb::createOrb(ORB_TYPE_BURN, 4));
    state->addNewItem(Orb::createOrb(ORB_TYPE_CRITICAL, 2));
    state->setOrbEquipped(0, ORB_TYPE_BURN);
    state->setOrbEquipped(1, ORB_TYPE_SLOW);  // not owned
    state->setOrbEquipped(2, ORB_TYPE_CRITICAL);

    Ref<GameWorld> world = build(&physics);
    Gun* gun = world->getAsep()->getGun();
    ASSERT_NE(gun, nullptr);
    // On day 101 the special gun gains 50 over its catalogue attack.
    EXPECT_EQ(gun->getBaseAtk(), Gun::createGun(GUN_TYPE_SPECIAL)->getBaseAtk() + 50);
    // The orb that is not owned is left out and the list closes up, so the orb from slot 2 stands
    // at index 1. An index in getOrbs is therefore not a slot number.
    ASSERT_EQ(gun->getOrbs().size(), 2u);
    EXPECT_EQ(gun->getOrbs()[0]->getType(), ORB_TYPE_BURN);
    EXPECT_EQ(gun->getOrbs()[0]->getLevel(), 4);
    EXPECT_EQ(gun->getOrbs()[1]->getType(), ORB_TYPE_CRITICAL);

    // A gun that is equipped but not owned leaves the hero unarmed.
    state->setGunEquipped(GUN_TYPE_7);
    // A new physics world, because the bodies of the first build are still in the other one.
    b2World own(b2Vec2(0, 0));
    EXPECT_EQ(build(&own)->getAsep()->getGun(), nullptr);
}

TEST_F(GameWorldBuildTest, EquippedSpellsFillTheirSlotsAndUnownedOnesLeaveThemEmpty) {
    loadMap(WORLDMAP_TYPE_RUIN);
    PlayerState* state = PlayerState::getInstance();
    state->addNewItem(Magic::createMagic(MAGIC_TYPE_FIRE2, 3));
    state->setMagicEquipped(0, MAGIC_TYPE_GUARD);  // not owned
    state->setMagicEquipped(2, MAGIC_TYPE_FIRE2);
    Ref<GameWorld> world = build(&physics);
    Euis* euis = world->getEuis();
    // The guard took the place of the starting spell but is not owned, so the slot stays empty.
    // Unlike the orbs, spells keep their slot numbers: the one in slot 2 is not moved forward.
    EXPECT_EQ(euis->getSkill(0), nullptr);
    ASSERT_NE(euis->getSkill(2), nullptr);
    EXPECT_EQ(euis->getSkill(2)->getType(), MAGIC_TYPE_FIRE2);
    EXPECT_EQ(euis->getSkill(2)->getLevel(), 3);
}

TEST_F(GameWorldBuildTest, EveryGunAndAFullLoadoutBuildOnEveryMap) {
    for (int m = 0; m < WORLDMAP_TYPE_COUNT; ++m) {
        SCOPED_TRACE(m);
        loadMap(WorldmapType(m));
        // The state lives on from map to map, and loadMap changes only its day. From the second
        // map on, the purchases below replace items that are already owned.
        PlayerState* state = PlayerState::getInstance();
        for (int u = 0; u < UPGRADES_TYPE_COUNT; ++u) buy(UpgradesType(u), Upgrades::maxLevelOf(UpgradesType(u)));
        for (int o = 0; o < ORB_TYPE_COUNT; ++o) state->addNewItem(Orb::createOrb(OrbType(o), Orb::MAX_LEVEL));
        for (int s = 0; s < MAGIC_TYPE_COUNT; ++s) {
            state->addNewItem(Magic::createMagic(MagicType(s), Magic::maxLevelOf(MagicType(s))));
        }
        for (int g = 0; g < GUN_TYPE_COUNT; ++g) {
            SCOPED_TRACE(g);
            state->addNewItem(Gun::createGun(GunType(g)));
            // Must come before the orbs are set, since equipping a gun empties their slots.
            state->setGunEquipped(GunType(g));
            // Gives three neighbouring orbs, such as 4, 5 and 6 for g = 4. They have to differ, as
            // setting an orb a second time would move it and empty the earlier slot.
            for (int slot = 0; slot < PlayerState::ORB_SLOTS; ++slot) state->setOrbEquipped(slot, g % 5 + slot);
            // Steps of 4 within 11 spells never meet in three slots: g = 10 gives 10, 3 and 7. A
            // repeat would empty a slot and fail the check below.
            for (int slot = 0; slot < Euis::SKILL_SLOTS; ++slot) state->setMagicEquipped(slot, (g + 4 * slot) % 11);

            b2World own(b2Vec2(0, 0));
            Ref<GameWorld> world = build(&own);
            ASSERT_NE(world->getAsep()->getGun(), nullptr);
            EXPECT_EQ(world->getAsep()->getGun()->getType(), g);
            // Holds for the first gun as well, which has no orb slots when a saved game loads.
            // Build takes the orbs that are equipped and owned without counting the gun's slots.
            EXPECT_EQ(world->getAsep()->getGun()->getOrbs().size(), 3u);
            for (int slot = 0; slot < Euis::SKILL_SLOTS; ++slot) EXPECT_NE(world->getEuis()->getSkill(slot), nullptr);
            EXPECT_GT(world->getFortress()->getMaxHP(), 1000);
        }
    }
}

TEST_F(GameWorldBuildTest, ADayOnStageLetsEveryActorGoWithTheWorld) {
    loadMap(WORLDMAP_TYPE_CAVE);
    // Declared outside the block so that the flags outlive the actors. Each flag is shared with
    // its object and turns false when that is destroyed.
    std::vector<std::shared_ptr<bool>> alive;
    {
        Ref<GameWorld> world = build(&physics);
        // The day as the battle view shows it, with a monster walking and a bullet in flight.
        Ref<engine::Node> layer = engine::Node::create();
        layer->addChild(world->getSprite());
        for (const Ref<Obstacle>& obstacle : world->getObstacles()) layer->addChild(obstacle->getSprite());
        layer->addChild(world->getFortress()->getSprite());
        layer->addChild(world->getEuis()->getSprite());
        world->getFortress()->getSprite()->attachEuisSprite(world->getEuis()->getSprite());
        layer->addChild(world->getAsep()->getSprite());
        // Held by the world's list and by this local; both let go at the end of the block, as they
        // do for the bullet.
        Ref<Monster> monster = Monster::create(MONSTER_TYPE_ROCKY, 4, &physics, {3, 3});
        ASSERT_NE(monster, nullptr);
        world->getMonsters().push_back(monster);
        layer->addChild(monster->getSprite());
        Ref<Bullet> bullet = Bullet::create(BULLET_TYPE_GUN1);
        bullet->createBody(&physics, {5, 5});
        world->getBullets().push_back(bullet);
        layer->addChild(bullet->getSprite());
        scene->addChild(layer);
        // Shield, buff and cast are started so that the references they take are tested too: one
        // that held on to its actor would show below.
        world->getFortress()->getSprite()->prepareShield();
        world->getFortress()->addBuff(BuffGuard::create(2));
        world->getEuis()->getSprite()->animateCast(false);
        // Ninety frames of 1/60 s are a second and a half, in which actors are updated and the
        // running scene is stepped.
        for (int frame = 0; frame < 90; ++frame) {
            world->getFortress()->update(1 / 60.f);
            world->getEuis()->update(1 / 60.f);
            world->getAsep()->update(1 / 60.f);
            monster->update(1 / 60.f);
            host.step();
        }
        world->getFortress()->getSprite()->destroy();
        host.run(0.6f);

        // The list holds plain pointers, so it keeps nothing alive itself. Its type is written out
        // because the elements are of different classes, and one obstacle stands for them all.
        for (const engine::RefCounted* actor : std::initializer_list<const engine::RefCounted*>{
                 world.get(), world->getFortress(), world->getAsep(), world->getEuis(), world->getSprite(),
                 monster.get(), bullet.get(), world->getObstacles().front().get()}) {
            alive.push_back(actor->liveness());
        }
        // The scene belongs to the fixture and outlives this block; left in it, the layer would
        // keep the sprites alive.
        layer->removeFromParent();
    }
    for (size_t i = 0; i < alive.size(); ++i) EXPECT_FALSE(*alive[i]) << "actor " << i << " outlived the world";
}

TEST_F(GameWorldBuildTest, AMapOutsideTheCampaignGivesTheEdgeAlone) {
    // Only reachable through a map value the calendar never gives.
    loadMap(WORLDMAP_TYPE_FOREST);
    // loadPlayerState is left out, so no actor adds a body to the count below.
    Ref<GameWorld> world = GameWorld::create();
    // The campaign's maps are 0 to 4. For 9 there are no obstacles to place, and the boundary is
    // the one body in the physics world.
    world->setMapType(WorldmapType(9));
    world->generatePhysicBoundary(&physics);
    world->generateObstacles(&physics);
    EXPECT_TRUE(world->getObstacles().empty());
    EXPECT_EQ(physics.GetBodyCount(), 1);
}

}  // namespace
