// Combat on a real day: what the monsters see and do, what a bullet does with the hero's orbs, the combo, the
// bomber's blast, the boss's slash and the boss's fall, each through the battle controller with the real world,
// actors and assets.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Entities/Buff/Buff.h"
#include "Entities/Items/Orb.h"
#include "Entities/Monster/Monster9.h"
#include "Entities/Monster/MonsterKind.h"
#include "Entities/Monster/MonsterKinds.h"
#include "Entities/Monster/MonsterSprite.h"
#include "Entities/World/Obstacle.h"
#include "Helper/Helper.h"
#include "Preferences/Constants.h"
#include "Tests/Classes/Controller/BattleDay.h"
#include "Tests/Support/RandomDraws.h"

namespace {

using engine::Ref;
constexpr float PI = std::numbers::pi_v<float>;
/// The largest 31-bit draw: a chance test it meets fails for any chance below 1.
constexpr long HIGHEST_DRAW = (1L << 31) - 1;

/// A jellypo with half of every bullet taken away by its armour, and HP to spare.
constexpr MonsterStats ARMOURED_STATS[] = {{1000, 0.5f, 3.75f, 25, 1.0f, 0.3f, 1}};
class ArmouredJellypo final : public MonsterOf<ArmouredJellypo, Monster1Sprite> {
public:
    static const MonsterKind KIND;
};
const MonsterKind ArmouredJellypo::KIND{MONSTER_TYPE_JELLYPO, true, Monster1::MONSTER_1_SIZE,
                                        Monster1::MONSTER_1_DENSITY, ARMOURED_STATS};

class CombatTest : public BattleDay {
protected:
    /// An open stretch of the forest, away from the fortress, trees and terrain.
    inline static const b2Vec2 FIELD{16, 12};

    void startOn(int day) {
        startDay(day, {MONSTER_TYPE_JELLYPO, MONSTER_TYPE_ROCKY, MONSTER_TYPE_BATSY, MONSTER_TYPE_SLIMEY,
                       MONSTER_TYPE_BOXIE, MONSTER_TYPE_GHOSTY, MONSTER_TYPE_CYCLOPS, MONSTER_TYPE_JACKY});
        place(asep(), FIELD);
        // The camera catches up with him.
        run(1.0f);
    }
    void SetUp() override {
        BattleDay::SetUp();
        startOn(1);
    }

    static engine::Vec2 at(b2Vec2 p) { return {p.x, p.y}; }
    /// A monster that takes hits but neither walks nor attacks for the rest of the test.
    Monster* standing(Monster* monster) {
        monster->addBuff(BuffFreeze::create(1000));
        return monster;
    }
    Monster* armoured(b2Vec2 p) { return enter(ArmouredJellypo::create(1, physics(), at(p))); }
    /// Hands the controller a hit of the hero's bullet on the monster, as the contact would.
    void hit(Monster* monster, int damage, std::vector<Ref<Orb>> orbs = {}) {
        controller->bullet(shotAt(monster, damage, std::move(orbs)), monster);
    }
    /// Takes a monster out of the day at the end of a frame.
    void remove(Monster* monster) {
        controller->queueDying(monster);
        frame();
    }
    /// How often an effect whose file name contains `name` has been started, and at what volume last.
    int plays(const std::string& name, float* volume = nullptr) {
        int n = 0;
        for (const auto& effect : host.audioPort().effects) {
            if (effect.path.find(name) == std::string::npos) continue;
            ++n;
            if (volume) *volume = effect.volume;
        }
        return n;
    }
};

TEST_F(CombatTest, AMonsterNoticesTheHeroCloseByOrWithinItsSightCone) {
    struct Case {
        const char* what;
        MonsterType kind;
        float distance;    // m between centres, the monster to the right of the hero
        float turnedAway;  // rad between its facing and the way to the hero
        bool notices;
    };
    const Case cases[] = {
        {"close by, facing away", MONSTER_TYPE_JELLYPO, 2.0f, PI, true},
        {"within the cone", MONSTER_TYPE_JELLYPO, 5.0f, 1.05f, true},
        {"just outside the cone", MONSTER_TYPE_JELLYPO, 5.0f, 1.2f, false},
        {"beyond sight, facing him", MONSTER_TYPE_JELLYPO, 7.0f, 0, false},
        {"locked on the fortress", MONSTER_TYPE_SLIMEY, 2.0f, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Monster* m = spawn(c.kind, at(FIELD + b2Vec2(c.distance, 0)), PI + c.turnedAway);
        frame();
        EXPECT_EQ(m->getTarget(), c.notices ? static_cast<PhysicObject*>(asep()) : fortress());
        // Whatever it chose, it now faces it.
        const b2Vec2 toTarget = m->getTarget()->getPosition() - m->getPosition();
        EXPECT_NEAR(m->getPhysicBody()->GetAngle(), Helper::vector_to_angle(toTarget), 1e-4f);
        remove(m);
    }
}

TEST_F(CombatTest, AHitCountsDefenceOrbsAndTheirChances) {
    struct Case {
        const char* what;
        std::vector<std::pair<OrbType, int>> orbs;  // kind and level
        long orbDraw;                               // the draw after the dodge's, or -1 to leave it
        int loss;
        int healed;
    };
    const long TENTH = (1L << 31) / 10;
    const Case cases[] = {
        {"defence 0.5 halves it", {}, -1, 5, 0},
        {"the critical orb multiplies what is left", {{ORB_TYPE_CRITICAL, 1}}, 0, 12, 0},
        {"a critical that does not trigger", {{ORB_TYPE_CRITICAL, 1}}, HIGHEST_DRAW, 5, 0},
        {"the later orb of a kind holds", {{ORB_TYPE_CRITICAL, 1}, {ORB_TYPE_CRITICAL, 10}}, TENTH, 12, 0},
        {"the magical orb halves the defence", {{ORB_TYPE_MAGICAL, 1}}, -1, 7, 0},
        {"lifesteal heals by the damage dealt", {{ORB_TYPE_LIFESTEAL, 1}}, 0, 5, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Monster* m = standing(armoured(FIELD + b2Vec2(0, 3)));
        asep()->setHp(100);
        std::vector<Ref<Orb>> orbs;
        for (auto [type, level] : c.orbs) orbs.push_back(Orb::createOrb(type, level));
        if (c.orbDraw >= 0) engine::testing::makeDrawNext(2, c.orbDraw);
        hit(m, 10, orbs);
        EXPECT_EQ(m->getMaxHP() - m->getHp(), c.loss);
        EXPECT_EQ(asep()->getHp(), 100 + c.healed);
        // A monster that is shot turns on the hero for good, and the hit opens a combo.
        EXPECT_EQ(m->getTarget(), asep());
        EXPECT_TRUE(m->getTargetLocked());
        remove(m);
    }
}

TEST_F(CombatTest, OrbsThatTriggerLeaveTheirMark) {
    struct Case {
        OrbType type;
        int buff;  // the BuffType the hit leaves, or -1 for none
    };
    const Case cases[] = {
        {ORB_TYPE_SLOW, BUFF_TYPE_SLOW},
        {ORB_TYPE_FREEZE, BUFF_TYPE_FREEZE},
        {ORB_TYPE_BURN, BUFF_TYPE_BURN},
        {ORB_TYPE_PULLBACK, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Monster* m = armoured(FIELD + b2Vec2(0, 3));
        const Ref<Orb> orb = Orb::createOrb(c.type, 1);
        engine::testing::makeDrawNext(2, 0);
        controller->bullet(fire(BULLET_TYPE_GUN1, 10, m->getPositionInVec2(), b2Vec2(0, 18), {orb}), m);
        if (c.buff >= 0) {
            ASSERT_TRUE(m->getBuffs().has(BuffType(c.buff)));
        }
        if (c.type == ORB_TYPE_BURN) {
            // Ticks of the fire orb's share of the bullet's damage before defence, 0.55 of 10 at level 1.
            EXPECT_EQ(static_cast<const BuffBurn*>(m->getBuffs().find(BUFF_TYPE_BURN))->getDps(), 5);
        }
        if (c.type == ORB_TYPE_PULLBACK) {
            // Knocked back along the bullet's flight, and kept from walking for a moment.
            const b2Vec2 v = m->getPhysicBody()->GetLinearVelocity();
            EXPECT_NEAR(v.y, static_cast<OrbPullback*>(orb.get())->getImpulse(), 1e-3f);
            EXPECT_NEAR(v.x, 0, 1e-4f);
            EXPECT_FALSE(m->canMove());
        }
        remove(m);
    }
}

TEST_F(CombatTest, AGhostyNeverDodgesABulletWithTheMagicalOrb) {
    for (bool magical : {false, true}) {
        SCOPED_TRACE(magical ? "magical orb" : "no orb");
        Monster* ghosty = standing(spawn(MONSTER_TYPE_GHOSTY, at(FIELD + b2Vec2(0, 3))));
        std::vector<Ref<Orb>> orbs;
        if (magical) orbs.push_back(Orb::createOrb(ORB_TYPE_MAGICAL, 1));
        const int combo = world->getComboCounter();
        // The lowest draw: any chance of evading at all would take it.
        engine::testing::makeDrawNext(1, 0);
        hit(ghosty, 10, orbs);
        EXPECT_EQ(ghosty->getHp() < ghosty->getMaxHP(), magical);
        EXPECT_EQ(ghosty->getTarget() == asep(), magical);
        EXPECT_EQ(world->getComboCounter(), magical ? combo + 1 : combo);
        remove(ghosty);
    }
}

TEST_F(CombatTest, HitsWithinTheWindowBuildTheComboWhichShowsFromTheFifth) {
    Monster* m = standing(armoured(FIELD + b2Vec2(0, 3)));
    for (int n = 1; n <= 5; ++n) {
        EXPECT_EQ(labelsStartingWith(scene, "x"), 0) << "before hit " << n;
        hit(m, 1);
        EXPECT_EQ(world->getComboCounter(), n);
        if (n < 5) run(1.0f);
    }
    EXPECT_EQ(labelsStartingWith(scene, "x5"), 1);
    EXPECT_EQ(world->getMaxCombo(), 5);

    // A gap past the window while monsters are in the field starts over.
    run(1.3f);
    hit(m, 1);
    EXPECT_EQ(world->getComboCounter(), 1);
    EXPECT_EQ(world->getMaxCombo(), 5);

    // With the field empty the window waits.
    remove(m);
    run(3.0f);
    m = standing(armoured(FIELD + b2Vec2(0, 3)));
    hit(m, 1);
    EXPECT_EQ(world->getComboCounter(), 2);
}

TEST_F(CombatTest, ABomberShotDeadStillBlowsUpAndIsPaidOnce) {
    const int coinsBefore = PlayerState::getInstance()->getCoin();
    Monster* bomber = spawn(MONSTER_TYPE_BOXIE, at(FIELD + b2Vec2(6, 0)));
    Monster* neighbour = standing(armoured(FIELD + b2Vec2(7.5f, 0)));
    const int coin = bomber->getCoin();
    hit(bomber, 100000);
    run(0.3f);
    EXPECT_TRUE(inWorld(bomber));
    EXPECT_EQ(neighbour->getHp(), neighbour->getMaxHP()) << "the blast waits for the flash";
    run(1.5f);

    EXPECT_FALSE(inWorld(bomber));
    EXPECT_LT(neighbour->getHp(), neighbour->getMaxHP());
    EXPECT_EQ(asep()->getHp(), asep()->getMaxHP()) << "the hero stands beyond the blast";
    EXPECT_EQ(world->getMonsterKilled(), 1);
    EXPECT_EQ(world->getCoinCollected(), coin);
    EXPECT_EQ(PlayerState::getInstance()->getCoin(), coinsBefore + coin);
    EXPECT_EQ(PlayerState::getInstance()->getMonsterKillCounter(MONSTER_TYPE_BOXIE), 1);
}

TEST_F(CombatTest, AKillPaysItsCoinsAndNowAndThenACrystal) {
    struct Case {
        long draw;  // the kill's draw for a crystal
        int crystals;
    };
    const long CHANCE = static_cast<long>(constants::GEM_RANDOM_CHANCE * 2147483648.0);
    for (const Case& c : {Case{CHANCE / 2, 1}, Case{CHANCE * 2, 0}}) {
        SCOPED_TRACE(c.draw);
        PlayerState* player = PlayerState::getInstance();
        const int coins = player->getCoin(), gems = player->getGem(), kills = world->getMonsterKilled();
        const int gemsOfDay = world->getGemCollected(), sounds = plays(ResourceList::getInstance()->gemAcquiredSfx());
        Monster* m = standing(spawn(MONSTER_TYPE_JELLYPO, at(FIELD + b2Vec2(0, 4))));
        engine::testing::makeDrawNext(1, c.draw);
        controller->addMonsterKilled(m);
        EXPECT_EQ(world->getMonsterKilled(), kills + 1);
        EXPECT_EQ(player->getCoin(), coins + m->getCoin());
        EXPECT_EQ(player->getGem(), gems + c.crystals);
        EXPECT_EQ(world->getGemCollected(), gemsOfDay + c.crystals);
        EXPECT_EQ(plays(ResourceList::getInstance()->gemAcquiredSfx()), sounds + c.crystals);
        remove(m);
    }
}

TEST_F(CombatTest, AMonsterSwallowedByTheBlackHoleIsPaidAtOnceAndLeavesAfterItsFall) {
    Monster* m = spawn(MONSTER_TYPE_JELLYPO, at(FIELD + b2Vec2(0, 4)));
    controller->suckMonster(m);
    EXPECT_EQ(world->getMonsterKilled(), 1);
    EXPECT_EQ(world->getCoinCollected(), m->getCoin());
    EXPECT_TRUE(inWorld(m));
    run(2.0f);
    EXPECT_FALSE(inWorld(m));
    EXPECT_EQ(world->getMonsterKilled(), 1) << "paid once";
}

TEST_F(CombatTest, OnceTheFortressHasFallenMonstersStandStill) {
    fortress()->setHp(0);
    frame();
    ASSERT_TRUE(controller->getGameOver());
    Monster* m = spawn(MONSTER_TYPE_JELLYPO, at(FIELD + b2Vec2(1.0f, 0)), PI);
    run(2.0f);
    EXPECT_EQ(m->getPosition(), FIELD + b2Vec2(1.0f, 0));
    EXPECT_EQ(asep()->getHp(), asep()->getMaxHP());
}

TEST_F(CombatTest, TheBlastReachesTheHeroOnlyWithinItsRadius) {
    struct Case {
        float gap;  // m between the shapes
        int damage;
    };
    // The boxie's blast at level 1: 500 at the centre, 2.5 m of reach.
    for (const Case& c : {Case{2.55f, 0}, Case{2.003f, 99}}) {
        SCOPED_TRACE(c.gap);
        asep()->setHp(asep()->getMaxHP());
        place(asep(), FIELD);
        asep()->getPhysicBody()->SetLinearVelocity(b2Vec2(0, 0));
        const float centres = c.gap + Asep::ASEP_SIZE + Monster6::MONSTER_6_SIZE;
        auto* bomber = static_cast<Monster6*>(spawn(MONSTER_TYPE_BOXIE, at(FIELD + b2Vec2(centres, 0))));
        bomber->suicide();
        bool pushed = false;
        for (int i = 0; i < 60; ++i) {
            frame();
            pushed = pushed || asep()->getPhysicBody()->GetLinearVelocity().x < -1e-3f;
        }
        EXPECT_FALSE(inWorld(bomber));
        EXPECT_EQ(asep()->getMaxHP() - asep()->getHp(), c.damage);
        EXPECT_EQ(pushed, c.damage > 0) << "pushed away from the blast";
        if (c.damage == 0) {
            EXPECT_EQ(asep()->getPosition(), FIELD);
        }
    }
}

TEST_F(CombatTest, TheBossSlashCutsDownAMonsterUnpaidAndPassesThroughTheHero) {
    Monster* victim = spawn(MONSTER_TYPE_JELLYPO, at(FIELD + b2Vec2(-3, 0)));
    Bullet* slash = fire(BULLET_TYPE_BOSS_SLASH, 30, at(FIELD + b2Vec2(-6, 0)),
                         b2Vec2(Bullet::BULLET_BOSS_SPECIAL_ATTACK_SPEED_FACTOR, 0));
    run(0.6f);
    EXPECT_FALSE(inWorld(victim));
    EXPECT_EQ(world->getMonsterKilled(), 0);
    EXPECT_EQ(world->getCoinCollected(), 0);
    EXPECT_EQ(asep()->getMaxHP() - asep()->getHp(), 30);
    ASSERT_TRUE(inWorld(slash));
    EXPECT_FLOAT_EQ(slash->getPhysicBody()->GetLinearVelocity().x, Bullet::BULLET_BOSS_SPECIAL_ATTACK_SPEED_FACTOR);
}

TEST_F(CombatTest, ShotsBurstOnSolidObstaclesButTheSlashGoesThrough) {
    // The lone tree to the south-east of the field.
    const Obstacle* tree = nullptr;
    for (const Ref<Obstacle>& o : world->getObstacles()) {
        if (o->getType() == OBSTACLE_TYPE_FOREST_TREE && o->getPosition().y < 10 && o->getPosition().x > 20) tree = o;
    }
    ASSERT_NE(tree, nullptr);
    struct Case {
        BulletType type;
        bool bursts;
    };
    for (const Case& c : {Case{BULLET_TYPE_BATSY, true}, Case{BULLET_TYPE_BOSS_SLASH, false}}) {
        SCOPED_TRACE(c.type);
        Bullet* shot = fire(c.type, 10, at(tree->getPosition() + b2Vec2(3, 0)), b2Vec2(-10, 0));
        run(1.0f);
        if (c.bursts) {
            EXPECT_FALSE(inWorld(shot));
        } else {
            ASSERT_TRUE(inWorld(shot));
            EXPECT_LT(shot->getPosition().x, tree->getPosition().x - 1);
        }
    }
}

TEST_F(CombatTest, ShotsReachTheirTargetsThroughThePhysicsWorld) {
    // The hero's bullet into a monster above him bursts on it; a monster's bullet into the hero or the fortress
    // hurts them and bursts.
    Monster* m = standing(armoured(FIELD + b2Vec2(0, 3)));
    Bullet* mine = fire(BULLET_TYPE_GUN1, 10, at(FIELD + b2Vec2(0, 1)), b2Vec2(0, Bullet::BULLET_1_SPEED_FACTOR));
    Bullet* atHero =
        fire(BULLET_TYPE_BATSY, 20, at(FIELD + b2Vec2(3, 0)), b2Vec2(-Bullet::BULLET_ENEMY_1_SPEED_FACTOR, 0));
    const b2Vec2 wall = fortress()->getPosition() + b2Vec2(Fortress::BODY_RADIUS + 2, 0);
    Bullet* atFortress = fire(BULLET_TYPE_CYCLOPS, 40, at(wall), b2Vec2(-Bullet::BULLET_ENEMY_2_SPEED_FACTOR, 0));
    run(1.0f);
    EXPECT_EQ(m->getMaxHP() - m->getHp(), 5);
    EXPECT_EQ(asep()->getMaxHP() - asep()->getHp(), 20);
    EXPECT_EQ(fortress()->getMaxHP() - fortress()->getHp(), 40);
    for (const Bullet* shot : {mine, atHero, atFortress}) EXPECT_FALSE(inWorld(shot));
}

TEST_F(CombatTest, AShotFromFartherUpTheFieldVanishesAndOneFromNearerBurstsInView) {
    struct Case {
        const char* what;
        float heroAbove;  // metres the hero stands above the monster
        bool vanishes;
    };
    const Case cases[] = {
        {"the hero above strikes the monster's far side", 2, true},
        {"the hero below sees the shot burst", -2, false},
        {"the hero level with it sees it burst too", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Monster* m = standing(armoured(FIELD + b2Vec2(4, 0)));
        place(asep(), m->getPosition() + b2Vec2(-4, c.heroAbove));
        Bullet* shot = shotAt(m, 10);
        controller->bullet(shot, m);
        frame();
        EXPECT_EQ(inWorld(shot), !c.vanishes) << "a burst keeps the shot until its explosion has played";
        run(1.0f);
        EXPECT_FALSE(inWorld(shot));
        EXPECT_EQ(m->getMaxHP() - m->getHp(), 5) << "hit once either way";
        remove(m);
    }
}

TEST_F(CombatTest, AMeleeStrikeLandsOnlyOnATargetStillInReachAndInFront) {
    for (bool stepsAway : {false, true}) {
        SCOPED_TRACE(stepsAway ? "the hero steps away" : "the hero stands");
        asep()->setHp(asep()->getMaxHP());
        place(asep(), FIELD);
        Monster* m = spawn(MONSTER_TYPE_JELLYPO, at(FIELD + b2Vec2(1.1f, 0)), PI);
        const int sounds = plays(ResourceList::getInstance()->monsterAttackSfx(MONSTER_TYPE_JELLYPO));
        for (int i = 0; i < 120 && !m->getSprite()->isAnimatingAttack(); ++i) frame();
        ASSERT_TRUE(m->getSprite()->isAnimatingAttack());
        if (stepsAway) place(asep(), FIELD + b2Vec2(-3, 0));
        for (int i = 0; i < 120 && m->getSprite()->isAnimatingAttack(); ++i) frame();
        EXPECT_EQ(asep()->getMaxHP() - asep()->getHp(), stepsAway ? 0 : m->getAtk());
        EXPECT_EQ(plays(ResourceList::getInstance()->monsterAttackSfx(MONSTER_TYPE_JELLYPO)), sounds + 1);
        remove(m);
    }
}

TEST_F(CombatTest, ARangedMonsterInReachShootsAtItsTarget) {
    struct Case {
        MonsterType kind;
        BulletType shot;
        int shots;  // in one attack
    };
    // The cyclops fires its whole burst from one attack.
    for (const Case& c :
         {Case{MONSTER_TYPE_BATSY, BULLET_TYPE_BATSY, 1}, Case{MONSTER_TYPE_CYCLOPS, BULLET_TYPE_CYCLOPS, 5}}) {
        SCOPED_TRACE(c.kind);
        asep()->setMaxHP(100000);
        asep()->setHp(100000);
        Monster* m = spawn(c.kind, at(FIELD + b2Vec2(3, 0)), PI);
        // Held, so that no later shot can take a spent one's place in memory.
        std::vector<Ref<Bullet>> shots;
        // Up to the end of one attack; the next waits longer than that.
        for (int i = 0; i < 66; ++i) {
            frame();
            for (const Ref<Bullet>& b : world->getBullets()) {
                if (b->getType() == c.shot && std::find(shots.begin(), shots.end(), b) == shots.end()) {
                    shots.push_back(b);
                }
            }
        }
        EXPECT_EQ(static_cast<int>(shots.size()), c.shots);
        EXPECT_EQ(asep()->getMaxHP() - asep()->getHp(), c.shots * m->getAtk());
        remove(m);
        run(1.0f);
    }
}

TEST_F(CombatTest, AttacksSoundSofterFartherFromTheScreensCentre) {
    // A jellypo strikes the fortress while the camera follows the hero at different distances from it.
    const float W = engine::Director::getInstance()->getVisibleSize().width / constants::PTM_RATIO;
    const b2Vec2 post = fortress()->getPosition() + b2Vec2(Fortress::BODY_RADIUS + Monster1::MONSTER_1_SIZE + 0.1f, 0);
    const std::string sound = ResourceList::getInstance()->monsterAttackSfx(MONSTER_TYPE_JELLYPO);
    struct Case {
        b2Vec2 hero;
        float near, far;  // the band of distances, in screen widths, that the monster is heard from
    };
    const Case cases[] = {{post + b2Vec2(0, -7), 0, 0.5f}, {b2Vec2(post.x, 12), 0.5f, 1}, {b2Vec2(24, 4), 1, 2}};
    for (const Case& c : cases) {
        place(asep(), c.hero);
        run(1.0f);
        Monster* m = spawn(MONSTER_TYPE_JELLYPO, at(post), PI);
        const int before = plays(sound);
        for (int i = 0; i < 180 && plays(sound) == before; ++i) frame();
        float volume = 0;
        ASSERT_EQ(plays(sound, &volume), before + 1);
        const float e = Helper::distance_between_point(worldView->getCenterPoint(), m->getPositionInVec2());
        SCOPED_TRACE(testing::Message() << "at " << e << " m of a " << W << " m screen");
        ASSERT_GT(e, c.near * W);
        ASSERT_LE(e, c.far * W);
        if (c.far <= 0.5f) {
            EXPECT_FLOAT_EQ(volume, 1.0f);
        } else if (c.far <= 1) {
            EXPECT_NEAR(volume, 0.15f + 0.85f * (1 - (e - W / 2) / (W / 2)), 1e-3f);
        } else {
            EXPECT_FLOAT_EQ(volume, 0.15f);
        }
        remove(m);
    }
}

class BossFallTest : public CombatTest {
protected:
    void SetUp() override {
        BattleDay::SetUp();
        startOn(25);
        if (fortressFallsFirst()) {
            fortress()->setHp(0);
            frame();
            ASSERT_TRUE(controller->getGameOver());
        }
        controller->finalWaveReady();
        ASSERT_NE(controller->getBossController(), nullptr);
        controller->spawnBoss(at(FIELD + b2Vec2(0, 6)), 1);
        for (const Ref<Monster>& m : world->getMonsters()) {
            if (m->getType() == MONSTER_TYPE_JACKY) boss = m;
        }
        ASSERT_NE(boss, nullptr);
        standing(spawn(MONSTER_TYPE_JELLYPO, at(FIELD + b2Vec2(5, 3))));
        standing(spawn(MONSTER_TYPE_JELLYPO, at(FIELD + b2Vec2(-5, 3))));
    }
    /// Whether the day is lost before the boss comes.
    virtual bool fortressFallsFirst() const { return false; }
    int ordinaryMonsters(bool aliveOnly) const {
        int n = 0;
        for (const Ref<Monster>& m : world->getMonsters()) {
            if (m->getType() != MONSTER_TYPE_JACKY && !(aliveOnly && m->getIgnored())) ++n;
        }
        return n;
    }
    Monster* boss = nullptr;
};

TEST_F(BossFallTest, TheFieldDiesUnpaidAndTheMinionsStillToComeNeverCome) {
    controller->bossSpawningMinions(20);
    run(0.6f);
    EXPECT_GT(ordinaryMonsters(true), 2) << "some minions have come";

    boss->applyDamage(boss->getMaxHP());
    run(0.3f);
    EXPECT_TRUE(boss->getIgnored()) << "the boss retreats";
    run(0.4f);
    EXPECT_EQ(ordinaryMonsters(true), 0);
    run(3.0f);
    EXPECT_EQ(ordinaryMonsters(false), 0);
    EXPECT_EQ(world->getMonsterKilled(), 0);
    EXPECT_EQ(world->getCoinCollected(), 0);
}

class BossFallAfterLossTest : public BossFallTest {
protected:
    bool fortressFallsFirst() const override { return true; }
};

TEST_F(BossFallAfterLossTest, ChangesNothing) {
    boss->applyDamage(boss->getMaxHP());
    run(1.5f);
    EXPECT_EQ(controller->getOutcome(), GameWorldController::DayOutcome::LOST);
    EXPECT_EQ(ordinaryMonsters(true), 2);
}

}  // namespace
