// The boss fight on a real boss day: the boss's arrival, the rules under which its four skills start, the
// lightning's reach, its move to the fortress once the hero has fallen, and the last boss's heals, each through
// the battle controller with the real world, actors and assets.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Controller/BossController.h"
#include "Engine/core/Geometry.h"
#include "Engine/graphics/Sprite.h"
#include "Entities/Bullet/Bullet.h"
#include "Entities/Monster/Monster9.h"
#include "Library/VirtualJoystick.h"
#include "Preferences/Constants.h"
#include "Tests/Classes/Controller/BattleDay.h"
#include "Tests/Support/RandomDraws.h"

namespace {

using engine::Vec2;

class BossControllerTest : public BattleDay {
protected:
    /// An open stretch of the forest, away from the fortress, trees and terrain.
    inline static const b2Vec2 FIELD{16, 12};
    /// A corner of the forest behind the fortress, where the boss leaves the hero for the fortress.
    inline static const b2Vec2 HIDEOUT{18, 28};

    /// The day's map's monsters and the boss are loaded, the final wave is reported, and the staging runs until
    /// the boss is in the world; the boss then stands still, away from the hero.
    void arrive(int day = 25) {
        std::vector<MonsterType> kinds{MONSTER_TYPE_JACKY};
        for (int kind = 0; kind < MONSTER_TYPE_JACKY; ++kind) {
            if (GameWorld::getMonsterLevel(MonsterType(kind), GameWorld::getMapType(day)) > 0)
                kinds.push_back(MonsterType(kind));
        }
        startDay(day, kinds);
        place(asep(), FIELD + b2Vec2(0, -6));
        // Tough enough to take whatever the boss does in a test.
        asep()->setMaxHP(100000);
        asep()->setHp(100000);
        controller->finalWaveReady();
        for (float t = 0; !fight()->getBossObject() && t < 10; t += FRAME) frame();
        ASSERT_NE(fight()->getBossObject(), nullptr);
        boss()->setMoveSpeed(0);
    }

    BossController* fight() const { return controller->getBossController(); }
    Monster9* boss() const { return static_cast<Monster9*>(fight()->getBossObject()); }
    /// A skill has started and not yet ended: the global cooldown is far beyond any real pause.
    bool skillUnderWay() const { return fight()->getGlobalCooldown() > BossController::SKILL_BUSY / 2; }

    /// The boss at the field and the hero `apart` metres to its right, both at rest.
    void setApart(float apart) {
        place(boss(), FIELD);
        place(asep(), FIELD + b2Vec2(apart, 0));
        boss()->getPhysicBody()->SetLinearVelocity(b2Vec2(0, 0));
        asep()->getPhysicBody()->SetLinearVelocity(b2Vec2(0, 0));
    }
    /// Waits with the hero in the hideout until every skill is ready and a decision is due; the boss decides
    /// nothing meanwhile and goes for the fortress.
    void waitInHideout() {
        place(asep(), HIDEOUT);
        untilSkillEnds();
        for (float t = 0; t < BossController::SKILL_COOLDOWN[BOSS_SKILL_SPAWN_MONSTER] + 0.1f; t += FRAME) {
            frame();
            ASSERT_EQ(boss()->getTarget(), fortress());
            ASSERT_FALSE(skillUnderWay()) << "no skill starts while the hero hides " << asep()->getPosition().x << ","
                                          << asep()->getPosition().y << " t " << t;
        }
        for (int skill = 0; skill < BOSS_SKILL_COUNT; ++skill)
            ASSERT_LE(fight()->getSkillCooldown(BossSkill(skill)), 0);
        ASSERT_LE(fight()->getGlobalCooldown(), 0);
    }
    /// The next decision draws this skill.
    static void drawNext(BossSkill skill) { engine::testing::makeDrawNext(1, (long(skill) << 29) | 1); }
    /// Frames until no skill is under way, at most a few seconds.
    void untilSkillEnds() {
        for (float t = 0; skillUnderWay() && t < 5; t += FRAME) frame();
        ASSERT_FALSE(skillUnderWay());
    }
    int plays(const char* file) {
        int n = 0;
        for (const auto& effect : host.audioPort().effects) n += effect.path.find(file) != std::string::npos;
        return n;
    }
    int others() const {
        int n = 0;
        for (const engine::Ref<Monster>& m : world->getMonsters()) n += m->getType() != MONSTER_TYPE_JACKY;
        return n;
    }
};

TEST_F(BossControllerTest, TheBossArrivesAtTheMapsCornerAfterTheMagesForebodingAndTheWarning) {
    startDay(25, {MONSTER_TYPE_JELLYPO, MONSTER_TYPE_JACKY});
    controller->finalWaveReady();
    EXPECT_FALSE(controller->getSpawnController()->getActive()) << "the spawner stays off for the fight";
    run(0.5f);
    EXPECT_EQ(labelsStartingWith(cutsceneView, "I have a bad feeling about this..."), 1);
    EXPECT_EQ(labelsStartingWith(cutsceneView, "WARNING!"), 0);
    float t = 0;
    while (labelsStartingWith(cutsceneView, "WARNING!") == 0 && t < 4) {
        frame();
        t += FRAME;
    }
    EXPECT_NEAR(t, 2.5f, 0.1f) << "the warning follows the mage's timed box";
    EXPECT_EQ(plays(ResourceList::getInstance()->bossWarning()), 1);
    EXPECT_EQ(fight()->getBossObject(), nullptr);

    while (!fight()->getBossObject() && t < 10) {
        frame();
        t += FRAME;
    }
    ASSERT_NE(fight()->getBossObject(), nullptr) << "the boss comes once the warning has gone";
    Monster* jacky = fight()->getBossObject();
    EXPECT_EQ(jacky->getType(), MONSTER_TYPE_JACKY);
    EXPECT_EQ(jacky->getLevel(), 0) << "the forest's boss is at level 1";
    EXPECT_LT(jacky->getPositionInVec2().distance(Vec2(constants::WORLD_WIDTH, 0)), 0.5f) << "the forest's corner";
    EXPECT_EQ(jacky->getTarget(), asep());
    EXPECT_NE(host.audioPort().currentMusic().find(ResourceList::getInstance()->bossBgm()), std::string::npos);
    // The barrage hits twice the boss's attack.
    EXPECT_EQ(fight()->getDarkLightningSkill()->getDamage(), 2 * jacky->getAtk());
}

TEST_F(BossControllerTest, EverySkillStartsOnItsFullCooldownAfterTheFirstFiveSeconds) {
    arrive();
    // Whatever the draw, nothing for five seconds; then, until the eighth, a teleport and nothing else.
    const BossSkill others[] = {BOSS_SKILL_SPAWN_MONSTER, BOSS_SKILL_ULTIMATE_SLASH, BOSS_SKILL_DARK_LIGHTNING};
    int frames = 0;
    for (float t = 0; t < 8 - FRAME; t += FRAME, ++frames) {
        setApart(4);
        drawNext(t < BossController::START_SKILL_TIMER - FRAME ? BOSS_SKILL_TELEPORT : others[frames % 3]);
        frame();
        ASSERT_FALSE(skillUnderWay()) << t;
    }
    setApart(4);
    drawNext(BOSS_SKILL_TELEPORT);
    frame();
    EXPECT_TRUE(skillUnderWay());
    EXPECT_EQ(plays(ResourceList::getInstance()->monsterJackyTeleportDisappear()), 1);
}

TEST_F(BossControllerTest, EachSkillStartsOnlyUnderItsRuleAndDoesWhatItSays) {
    arrive();
    struct Case {
        const char* what;
        BossSkill drawn;
        float apart;       // metres from the boss to the hero
        int othersAround;  // monsters in the field besides the boss
        bool topDraw;      // the largest draw there is, in place of the skill's
        bool starts;
    };
    const Case cases[] = {
        {"a teleport at 2 m", BOSS_SKILL_TELEPORT, 2.0f, 0, false, false},
        {"a slash at 2 m", BOSS_SKILL_ULTIMATE_SLASH, 2.0f, 0, false, false},
        {"lightning at 1.5 m", BOSS_SKILL_DARK_LIGHTNING, 1.5f, 0, false, false},
        {"a summon among two others", BOSS_SKILL_SPAWN_MONSTER, 4.0f, 2, false, false},
        {"a teleport beyond 2 m", BOSS_SKILL_TELEPORT, 2.1f, 0, false, true},
        {"a slash beyond 2 m", BOSS_SKILL_ULTIMATE_SLASH, 2.1f, 0, false, true},
        {"lightning beyond 1.5 m", BOSS_SKILL_DARK_LIGHTNING, 1.6f, 0, false, true},
        {"a summon beside one other", BOSS_SKILL_SPAWN_MONSTER, 4.0f, 1, false, true},
        {"the largest draw is still one of the four", BOSS_SKILL_DARK_LIGHTNING, 4.0f, 0, true, true},
    };
    ResourceList* list = ResourceList::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        waitInHideout();
        std::vector<Monster*> around;
        for (int i = 0; i < c.othersAround; ++i) {
            around.push_back(spawn(MONSTER_TYPE_JELLYPO, {FIELD.x - 4, FIELD.y + 3.0f * float(i)}));
            around.back()->setMoveSpeed(0);
        }
        setApart(c.apart);
        if (c.topDraw) {
            engine::testing::makeDrawNext(1, (1L << 31) - 1);
        } else {
            drawNext(c.drawn);
        }
        const int bullets = int(world->getBullets().size());
        const int circles = plays(list->monsterJackyLightningCharge());
        fight()->callForSkill();
        EXPECT_EQ(skillUnderWay(), c.starts);
        if (!c.starts) continue;

        frame();
        untilSkillEnds();
        EXPECT_NEAR(fight()->getSkillCooldown(c.drawn), BossController::SKILL_COOLDOWN[c.drawn], 0.05f);
        EXPECT_GE(fight()->getGlobalCooldown(), 1 - 2 * FRAME);
        EXPECT_LT(fight()->getGlobalCooldown(), 3);
        switch (c.drawn) {
            case BOSS_SKILL_TELEPORT: {
                // A metre behind the hero, against the way he faces.
                const float facing = asep()->getPhysicBody()->GetAngle();
                const Vec2 behind = asep()->getPositionInVec2() - Vec2(std::cos(facing), std::sin(facing));
                EXPECT_LT(boss()->getPositionInVec2().distance(behind), 0.2f);
                break;
            }
            case BOSS_SKILL_ULTIMATE_SLASH: {
                ASSERT_EQ(int(world->getBullets().size()), bullets + 1);
                EXPECT_EQ(world->getBullets().back()->getType(), BULLET_TYPE_BOSS_SLASH);
                EXPECT_EQ(world->getBullets().back()->getDamage(), 3 * boss()->getAtk());
                break;
            }
            case BOSS_SKILL_DARK_LIGHTNING:
                EXPECT_EQ(plays(list->monsterJackyLightningCharge()), circles + 3) << "three strikes in the cast";
                break;
            default: {
                // Ten minions on the first map, one every quarter of a second.
                run(10 * constants::MONSTER_SPAWN_DELAY + 0.5f);
                EXPECT_EQ(others(), c.othersAround + BossController::TOTAL_MONSTER_SPAWN);
                break;
            }
        }
        for (const engine::Ref<Monster>& m : std::vector<engine::Ref<Monster>>(world->getMonsters())) {
            if (m->getType() != MONSTER_TYPE_JACKY) controller->queueDying(m);
        }
        frame();
    }
}

TEST_F(BossControllerTest, TheLightningStrikesWhereTheHeroWasHeadingAndHurtsOnlyWithinItsReach) {
    arrive();
    waitInHideout();
    setApart(4);
    drawNext(BOSS_SKILL_DARK_LIGHTNING);
    fight()->callForSkill();
    ASSERT_TRUE(skillUnderWay());
    const char* charge = ResourceList::getInstance()->monsterJackyLightningCharge();
    const int marked = plays(charge);
    const float reach = fight()->getDarkLightningSkill()->getRadius();
    const int damage = fight()->getDarkLightningSkill()->getDamage();
    struct Strike {
        const char* what;
        float offset;  // metres from the strike's point to the hero when it lands
        bool hurts;
    };
    const Strike strikes[] = {
        {"at the edge of its reach", reach, true}, {"just beyond it", reach + 0.01f, false}, {"on the spot", 0, true}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(strikes[i].what);
        // The first strike comes with the barrage, the others a second apart, each aimed at the hero at rest.
        float waited = 0;
        while (plays(charge) == marked + i && waited < 1.5f) {
            frame();
            waited += FRAME;
        }
        ASSERT_EQ(plays(charge), marked + i + 1);
        if (i > 0) {
            EXPECT_NEAR(waited, 1.0f - DarkLightningSkill::STRIKE_WARNING, 2 * FRAME) << "a second apart";
        }
        const b2Vec2 aimed = asep()->getPosition();
        place(asep(), aimed + b2Vec2(strikes[i].offset, 0));
        const int before = asep()->getHp();
        run(DarkLightningSkill::STRIKE_WARNING);
        const int lost = before - asep()->getHp();
        EXPECT_EQ(lost, strikes[i].hurts ? damage : 0);
    }
    untilSkillEnds();

    // A hero on the move is aimed at where he will be 0.65 s on.
    waitInHideout();
    setApart(4);
    drawNext(BOSS_SKILL_DARK_LIGHTNING);
    fight()->callForSkill();
    // Gliding at 2 m/s to the right.
    asep()->getPhysicBody()->SetLinearDamping(0);
    asep()->getPhysicBody()->SetLinearVelocity(b2Vec2(2, 0));
    const Vec2 heading = asep()->getPositionInVec2() + Vec2(2 * (FRAME + 0.65f), 0);
    frame();
    bool aimedAhead = false;
    for (const engine::Ref<engine::Node>& child : worldView->getChildren()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(child.get());
        if (!sprite || sprite->getSpriteFrame() != ResourceList::getInstance()->monsterBossLightningCircle()) continue;
        const Vec2 at = sprite->getPosition();
        const Vec2 metres(at.x / constants::PTM_RATIO, at.y / (constants::PTM_RATIO * constants::HEIGHT_SCALING));
        aimedAhead = aimedAhead || metres.distance(heading) < 0.1f;
    }
    EXPECT_TRUE(aimedAhead);
}

TEST_F(BossControllerTest, ASummonWhoseCastEndsAfterTheBossHasFallenBringsNobody) {
    arrive();
    waitInHideout();
    setApart(4);
    drawNext(BOSS_SKILL_SPAWN_MONSTER);
    fight()->callForSkill();
    ASSERT_TRUE(skillUnderWay());
    boss()->applyDamage(boss()->getHp());
    run(4);
    EXPECT_TRUE(boss()->getIgnored());
    EXPECT_EQ(others(), 0);
}

/// A skill whose effect makes a sound, and that sound.
struct SoundingSkill {
    const char* name;
    BossSkill skill;
    const char* (ResourceList::*sound)() const;
};

class BossSkillAfterFallTest : public BossControllerTest, public testing::WithParamInterface<SoundingSkill> {};

TEST_P(BossSkillAfterFallTest, ASkillWhoseCastEndsAfterTheBossHasFallenMakesNoSound) {
    arrive();
    waitInHideout();
    setApart(4);
    drawNext(GetParam().skill);
    fight()->callForSkill();
    ASSERT_TRUE(skillUnderWay());
    boss()->applyDamage(boss()->getHp());
    run(4);
    ASSERT_TRUE(boss()->getIgnored());
    EXPECT_EQ(plays((ResourceList::getInstance()->*GetParam().sound)()), 0);
}

INSTANTIATE_TEST_SUITE_P(
    SkillsWithAnEndSound, BossSkillAfterFallTest,
    testing::Values(SoundingSkill{"Teleport", BOSS_SKILL_TELEPORT, &ResourceList::monsterJackyTeleportAppear},
                    SoundingSkill{"Slash", BOSS_SKILL_ULTIMATE_SLASH, &ResourceList::monsterJackySlashImpact}),
    [](const testing::TestParamInfo<SoundingSkill>& info) { return std::string(info.param.name); });

TEST_F(BossControllerTest, ALightningStrikeStillToLandWhenTheBossFallsNeitherHurtsNorSounds) {
    arrive();
    waitInHideout();
    setApart(4);
    drawNext(BOSS_SKILL_DARK_LIGHTNING);
    const int marked = plays(ResourceList::getInstance()->monsterJackyLightningCharge());
    fight()->callForSkill();
    frame();
    ASSERT_EQ(plays(ResourceList::getInstance()->monsterJackyLightningCharge()), marked + 1) << "a circle is down";
    const int before = asep()->getHp();
    boss()->applyDamage(boss()->getHp());
    run(DarkLightningSkill::STRIKE_WARNING + 0.5f);
    ASSERT_TRUE(boss()->getIgnored());
    EXPECT_EQ(asep()->getHp(), before);
    EXPECT_EQ(plays(ResourceList::getInstance()->monsterJackyLightningImpact()), 0);
}

/// The hero falls with the boss `fromFortress` metres straight below the fortress; where it is 1.7 s later, metres
/// from the fortress, after which it is taken far away again.
class BossAfterHeroFallTest : public BossControllerTest {
protected:
    float fallWithBossAt(float fromFortress) {
        arrive();
        const b2Vec2 fort = fortress()->getPosition();
        place(boss(), fort + b2Vec2(0, -fromFortress));
        asep()->applyDamage(asep()->getMaxHP());
        run(0.9f);
        EXPECT_NEAR((boss()->getPosition() - fort).Length(), fromFortress, 0.1f) << "not before a second";
        run(0.8f);
        const b2Vec2 now = boss()->getPosition() - fort;
        EXPECT_NEAR(now.x, 0, 0.1f) << "on the side where it stood";
        EXPECT_LT(now.y, 0);
        const float landed = now.Length();

        // Decided once: taken far away again, it stays; and with the hero down it starts no skill.
        place(boss(), fort + b2Vec2(0, -12));
        run(12);
        EXPECT_NEAR((boss()->getPosition() - fort).Length(), 12, 0.1f);
        EXPECT_EQ(boss()->getTarget(), fortress());
        EXPECT_FALSE(skillUnderWay());
        return landed;
    }
};

TEST_F(BossAfterHeroFallTest, ABossFarFromTheFortressComesToFiveMetresFromIt) {
    EXPECT_NEAR(fallWithBossAt(10), 5, 0.1f);
}

TEST_F(BossAfterHeroFallTest, ABossNearTheFortressStaysWhereItIs) { EXPECT_NEAR(fallWithBossAt(6), 6, 0.1f); }

class LastBossTest : public BossControllerTest {
protected:
    static constexpr int LAST_DAY = GameWorld::LAST_DAY;
    void setHpShare(int hp) { boss()->applyDamage(boss()->getHp() - hp); }
    /// Frames until the boss's HP changes, at most `limit` seconds; the time it took.
    float untilHealed(float limit) {
        const int hp = boss()->getHp();
        float t = 0;
        while (boss()->getHp() == hp && t < limit) {
            setApart(4);
            frame();
            t += FRAME;
        }
        return t;
    }
};

TEST_F(LastBossTest, HealsToFullThreeTimesWhenItsHealthFallsToAQuarter) {
    arrive(LAST_DAY);
    const int quarter = boss()->getMaxHP() / 4;
    setHpShare(quarter + 1);
    EXPECT_GE(untilHealed(6), 6) << "just above a quarter it does not heal";

    for (int left = 3; left >= 1; --left) {
        SCOPED_TRACE(left);
        setHpShare(quarter);
        const std::string countdown = std::to_string(left) + "...";
        const int notes = labelsStartingWith(cutsceneView, countdown);
        EXPECT_LT(untilHealed(8), 8);
        EXPECT_EQ(boss()->getHp(), boss()->getMaxHP());
        EXPECT_EQ(fight()->getFinalSummonsLeft(), left - 1);
        EXPECT_NEAR(fight()->getGlobalCooldown(), 6, 2 * FRAME) << "the heal lands at the end of the cast";
        EXPECT_EQ(labelsStartingWith(cutsceneView, countdown), notes + 1);
        EXPECT_EQ(others(), 0) << "no minions come with a heal";
    }
    setHpShare(quarter);
    EXPECT_GE(untilHealed(10), 10) << "after the third heal it fights on";
}

TEST_F(LastBossTest, OnceTheGameIsFinishedTheLastBossNeitherHealsNorRises) {
    PlayerState::getInstance()->setGameFinished(true);
    arrive(LAST_DAY);
    setHpShare(boss()->getMaxHP() / 4);
    EXPECT_GE(untilHealed(8), 8);

    boss()->applyDamage(boss()->getHp());
    run(1.5f);
    EXPECT_EQ(labelsStartingWith(cutsceneView, "Argh..."), 1);
    for (float t = 0; controller->getOutcome() == GameWorldController::DayOutcome::NONE && t < 40; t += FRAME) {
        if (cutsceneView->isWaitingForTap()) host.tap({240, 160});
        frame();
    }
    EXPECT_EQ(controller->getOutcome(), GameWorldController::DayOutcome::WON);
    EXPECT_TRUE(boss()->getIgnored()) << "it vanished, and does not rise";
    EXPECT_FALSE(fight()->getFinalPhaseDone());
}

TEST_F(LastBossTest, ABlowFromAboveAQuarterStraightToNothingSkipsTheHealsAndTheRisenBossDecidesNothing) {
    arrive(LAST_DAY);
    boss()->applyDamage(boss()->getHp());
    for (float t = 0; !fight()->getFinalPhaseDone() && t < 20; t += FRAME) {
        if (cutsceneView->isWaitingForTap()) host.tap({240, 160});
        frame();
    }
    ASSERT_TRUE(fight()->getFinalPhaseDone());
    EXPECT_FALSE(boss()->getIgnored());
    EXPECT_EQ(boss()->getHp(), 1);
    EXPECT_EQ(fight()->getFinalSummonsLeft(), 3);
    EXPECT_TRUE(controlView->getShootJoystick()->getEnabled()) << "the controls are back for the final blow";
    const int effects = int(host.audioPort().effects.size());
    for (float t = 0; t < 15; t += FRAME) {
        setApart(4);
        frame();
        ASSERT_FALSE(skillUnderWay());
    }
    EXPECT_EQ(int(host.audioPort().effects.size()), effects) << "no skill, no heal, no strike";
}

}  // namespace
