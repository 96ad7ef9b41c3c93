#include <gtest/gtest.h>

#include "Controller/MagicController.h"
#include "Entities/Buff/Buff.h"
#include "Entities/Magic/MagicBlackholeSprite.h"
#include "Entities/Magic/StrikeSprites.h"
#include "Tests/Classes/Controller/SpellStage.h"

using engine::Vec2;
using spell_testing::SpellStage;

namespace {

constexpr engine::Color3B MARKED{255, 64, 64};

class MagicControllerTest : public SpellStage {
protected:
    void SetUp() override {
        SpellStage::SetUp();
        world->getEuis()->setMatk(100);
    }
    /// Long enough for any strike cast to end and its walls to break, real seconds.
    static constexpr float STRIKE_TIME = 3.0f;

    /// Runs until every cast has closed its requests (a strike cast at its end callback), or 5 s at most.
    void finishCasts() {
        for (float t = 0; t < 5 && !battle.settled(); t += 1 / 60.f) run(1 / 60.f);
    }
    /// Casts the spell in slot 0 the way the battle controller does: aimed at a point, or at the press.
    void castAt(Vec2 target) {
        if (skill(0)->getNeedTarget())
            aimAndRelease(0, target);
        else
            release(0);
    }
    static int lost(const Monster* monster) { return monster->getMaxHP() - monster->getHp(); }
    static engine::Color3B colourOf(const Monster* monster) {
        return static_cast<engine::Sprite*>(monster->getSprite()->getChildren().at(0).get())->getColor();
    }
    int countIn(const std::vector<Monster*>& list, const Monster* monster) const {
        return static_cast<int>(std::count(list.begin(), list.end(), monster));
    }
};

TEST_F(MagicControllerTest, EachStrikeSpellDamagesItsGroundHitByHitAndBuffsItOnceAtTheEnd) {
    struct Case {
        MagicType type;
        int hits;
        int damagePerHit;  // (int)(damage / hits × matk 100)
        BuffType buff;
    };
    const Case cases[] = {
        {MAGIC_TYPE_ICE1, 3, 8, BUFF_TYPE_FREEZE},     {MAGIC_TYPE_ICE2, 10, 7, BUFF_TYPE_FREEZE},
        {MAGIC_TYPE_FIRE1, 3, 11, BUFF_TYPE_BURN},     {MAGIC_TYPE_FIRE2, 10, 10, BUFF_TYPE_BURN},
        {MAGIC_TYPE_LIGHTNING1, 3, 8, BUFF_TYPE_SLOW}, {MAGIC_TYPE_LIGHTNING2, 10, 7, BUFF_TYPE_SLOW},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Magic* spell = equip(0, c.type);
        // The aimed ones strike 2.5 m round (10, 10); the screen-wide ones the view grown by 1 m.
        const engine::Rect screen = layer->getScreenAreaWithOffset(MagicController::SCREEN_AREA_OFFSET);
        const bool aimed = spell->getNeedTarget();
        const Vec2 inside = aimed ? Vec2(11.5f, 11.5f) : Vec2(screen.midX(), screen.midY());
        const Vec2 outside = aimed ? Vec2(12.0f, 12.1f) : Vec2(screen.maxX() + 3, screen.maxY() + 3);
        Monster* struck = spawn(inside);
        Monster* spared = spawn(outside);
        castAt({10, 10});
        EXPECT_EQ(battle.slowMotion, 1);
        EXPECT_EQ(battle.darkening, 1);
        finishCasts();

        EXPECT_EQ(lost(struck), c.hits * c.damagePerHit);
        EXPECT_EQ(lost(spared), 0);
        ASSERT_EQ(struck->getBuffs().size(), 1u);
        EXPECT_EQ(struck->getBuffs().items()[0]->getType(), c.buff);
        EXPECT_TRUE(spared->getBuffs().empty());
        EXPECT_EQ(battle.attackers, std::vector<Monster*>{struck});
        EXPECT_TRUE(battle.settled());
        EXPECT_FLOAT_EQ(battle.timeScale(), 1.0f);
        EXPECT_FALSE(spell->isReady());

        battle.attackers.clear();
        clearMonsters();
    }
}

TEST_F(MagicControllerTest, FireAndLightningShakeTheCameraAtEveryHitAndIceWhenItsWallsBreak) {
    struct Case {
        MagicType type;
        bool shakesAtHits;
    };
    for (const Case& c : {Case{MAGIC_TYPE_FIRE1, true}, Case{MAGIC_TYPE_LIGHTNING2, true}, Case{MAGIC_TYPE_ICE1, false},
                          Case{MAGIC_TYPE_ICE2, false}}) {
        SCOPED_TRACE(c.type);
        run(4.0f);  // the last case's shakes are over
        ASSERT_EQ(shakesRunning(), 0u);
        equip(0, c.type);
        castAt({3, 3});  // no monster anywhere
        while (battle.settled() == false && shakesRunning() == 0) run(1 / 60.f);
        EXPECT_EQ(battle.slowMotion == 1, c.shakesAtHits);  // a hit shook before the cast was over
        finishCasts();
        run(1 / 60.f);
        EXPECT_GE(shakesRunning(), 1u);
    }
}

TEST_F(MagicControllerTest, TheEndBuffsCarryTheSpellsNumbers) {
    struct Case {
        MagicType type;
        int level;
        float duration;
    };
    for (const Case& c :
         {Case{MAGIC_TYPE_ICE1, 1, 2.8f}, Case{MAGIC_TYPE_FIRE1, 10, 5.0f}, Case{MAGIC_TYPE_LIGHTNING1, 6, 5.8f}}) {
        SCOPED_TRACE(c.type);
        equip(0, c.type, c.level);
        Monster* struck = spawn({10, 10});
        aimAndRelease(0, {10, 10});
        finishCasts();
        const Buff* buff = struck->getBuffs().items().at(0).get();
        EXPECT_NEAR(buff->getDuration(), c.duration, 0.05f);
        if (auto* burn = dynamic_cast<const BuffBurn*>(buff)) {
            EXPECT_EQ(burn->getDps(), 52);  // (int)(0.522 × 100)
        }
        if (auto* slow = dynamic_cast<const BuffSlow*>(buff)) {
            EXPECT_FLOAT_EQ(slow->getPercentage(), 0.75f);
        }
        clearMonsters();
    }
}

TEST_F(MagicControllerTest, AMonsterWalkingInBetweenHitsTakesOnlyTheLaterOnes) {
    equip(0, MAGIC_TYPE_ICE1);
    Monster* waiting = spawn({10, 10});
    Monster* late = spawn({20, 20});
    aimAndRelease(0, {10, 10});
    while (lost(waiting) == 0) run(1 / 60.f);
    late->getPhysicBody()->SetTransform({10.5f, 10}, 0);
    run(STRIKE_TIME);
    EXPECT_EQ(lost(waiting), 24);
    EXPECT_EQ(lost(late), 16);
    EXPECT_EQ(battle.attackers.size(), 2u);  // the freeze goes to whoever stands there at the end
}

TEST_F(MagicControllerTest, TheAimMarksWhatItCoversTheBossIncludedAndACancelUnmarksAll) {
    equip(1, MAGIC_TYPE_FIRE1);
    Monster* near = spawn({10, 10});
    Monster* boss = spawn({11, 11}, MONSTER_TYPE_JACKY);
    Monster* far = spawn({20, 10});
    aim(1, {10, 10});
    EXPECT_EQ(battle.darkening, 1);
    run(0.1f);
    EXPECT_EQ(colourOf(near), MARKED);
    EXPECT_EQ(colourOf(boss), MARKED);
    EXPECT_EQ(colourOf(far), engine::Color3B::white());
    controller->updateSkillTarget(1, {20, 10});
    run(0.1f);
    EXPECT_EQ(colourOf(near), engine::Color3B::white());
    EXPECT_EQ(colourOf(far), MARKED);

    controller->cancelSkill(1);
    for (Monster* monster : {near, boss, far}) EXPECT_EQ(colourOf(monster), engine::Color3B::white());
    EXPECT_TRUE(battle.settled());
    EXPECT_EQ(skill(1)->getSprite()->getChildrenCount(), 0u);  // the circle has gone
    EXPECT_TRUE(skill(1)->isReady());
    // A second cancel, or one for a slot that never aimed, closes nothing.
    controller->cancelSkill(1);
    controller->cancelSkill(0);
    EXPECT_TRUE(battle.settled());
}

TEST_F(MagicControllerTest, TheBlackHolePullsSwallowsAndHoldsTheFieldUntilItsVortexHasGone) {
    auto* hole = equip<MagicBlackhole>(2, MAGIC_TYPE_BLACKHOLE);
    Monster* edge = spawn({14, 10});                      // 4 m out of the 5 m radius
    Monster* centre = spawn({10.5f, 10});                 // within 1.25 m: swallowed at once
    Monster* boss = spawn({10, 13}, MONSTER_TYPE_JACKY);  // never pulled
    Monster* outside = spawn({16, 10});                   // beyond the radius
    const b2Vec2 bossAt = boss->getPosition();
    aimAndRelease(2, {10, 10});
    EXPECT_TRUE(controller->isBlackholeActive());
    EXPECT_EQ(battle.darkening, 1);
    EXPECT_TRUE(battle.swallowed.empty());

    run(0.5f);  // the burst and most of the opening
    EXPECT_FALSE(hole->getPulling());
    EXPECT_TRUE(battle.swallowed.empty());
    run(0.1f);
    EXPECT_TRUE(hole->getPulling());
    EXPECT_EQ(battle.swallowed, std::vector<Monster*>{centre});
    run(1.0f);
    EXPECT_LT(edge->getPosition().x, 13.5f);
    EXPECT_EQ(boss->getPosition(), bossAt);
    EXPECT_FLOAT_EQ(outside->getPosition().x, 16.0f);
    EXPECT_EQ(std::count(battle.swallowed.begin(), battle.swallowed.end(), centre), 1);

    // A second black hole is refused while this one is in play: no circle, no darkening.
    hole->resetCooldown();
    aim(2, {20, 20});
    EXPECT_FALSE(hole->getActivated());
    EXPECT_EQ(battle.darkening, 1);

    run(4.0f);  // 5.6 s after the release: the pull is over, the vortex closing
    EXPECT_FALSE(hole->getPulling());
    EXPECT_EQ(battle.darkening, 0);
    EXPECT_TRUE(controller->isBlackholeActive());
    auto* sprite = static_cast<MagicBlackholeSprite*>(hole->getSprite());
    EXPECT_NE(sprite->getVortex()->getParent(), nullptr);
    run(0.5f);
    EXPECT_EQ(sprite->getVortex()->getParent(), nullptr);
    EXPECT_FALSE(controller->isBlackholeActive());
    EXPECT_TRUE(battle.settled());
}

TEST_F(MagicControllerTest, TheBlackHoleHandsOverOnlyLivingMonstersNotYetOutOfPlay) {
    equip(0, MAGIC_TYPE_BLACKHOLE);
    Monster* dead = spawn({10, 10.5f});
    dead->applyDamage(dead->getHp());
    Monster* captured = spawn({10.5f, 10});
    captured->animateSucked(engine::call([] {}));
    aimAndRelease(0, {10, 10});
    run(1.0f);
    EXPECT_TRUE(battle.swallowed.empty());
}

TEST_F(MagicControllerTest, InstantSpellsActOnTheHeroAndTheFortressAtTheCast) {
    Asep* hero = world->getAsep();
    Fortress* fortress = world->getFortress();
    hero->setHp(10);
    fortress->setHp(10);
    equip(0, MAGIC_TYPE_HEAL, 1);
    release(0);
    EXPECT_EQ(hero->getHp(), 10 + static_cast<int>(0.4f * static_cast<float>(hero->getMaxHP())));
    EXPECT_EQ(fortress->getHp(), 10 + static_cast<int>(0.4f * static_cast<float>(fortress->getMaxHP())));

    equip(0, MAGIC_TYPE_GUARD, 3);
    release(0);
    ASSERT_TRUE(hero->getBuffs().find(BUFF_TYPE_GUARD));
    EXPECT_FLOAT_EQ(hero->getBuffs().find(BUFF_TYPE_GUARD)->getDuration(), 5.0f);
    EXPECT_TRUE(fortress->getBuffs().find(BUFF_TYPE_GUARD));

    equip(0, MAGIC_TYPE_RAPID_FIRE, 1);
    release(0);
    equip(0, MAGIC_TYPE_AMPLIFY_DAMAGE, 10);
    release(0);
    auto* rapid = static_cast<const BuffMultiplier*>(hero->getBuffs().find(BUFF_TYPE_RAPID_FIRE));
    auto* amplify = static_cast<const BuffMultiplier*>(hero->getBuffs().find(BUFF_TYPE_AMPLIFY_DAMAGE));
    ASSERT_TRUE(rapid && amplify);
    EXPECT_FLOAT_EQ(rapid->getMultiplier(), 2.0f);
    EXPECT_FLOAT_EQ(rapid->getDuration(), 4.0f);
    EXPECT_FLOAT_EQ(amplify->getMultiplier(), 3.0f);
    EXPECT_FLOAT_EQ(amplify->getDuration(), 8.5f);
    EXPECT_TRUE(battle.settled());
    EXPECT_EQ(PlayerState::getInstance()->getSpellCastCounter(MAGIC_TYPE_HEAL), 1);
}

TEST_F(MagicControllerTest, InstantImagesRiseOverTheLivingAndGoAfterTheirSecond) {
    Asep* hero = world->getAsep();
    const size_t heroParts = hero->getSprite()->getChildrenCount();
    const size_t fortressParts = world->getFortress()->getSprite()->getChildrenCount();
    Magic* heal = equip(0, MAGIC_TYPE_HEAL);
    release(0);
    EXPECT_EQ(hero->getSprite()->getChildrenCount(), heroParts + 2);  // the image and the sparkle
    EXPECT_EQ(world->getFortress()->getSprite()->getChildrenCount(), fortressParts + 1);
    // A second heal straight after a refill shows its own images beside the first.
    heal->resetCooldown();
    release(0);
    EXPECT_EQ(hero->getSprite()->getChildrenCount(), heroParts + 4);
    run(1.2f);
    EXPECT_EQ(hero->getSprite()->getChildrenCount(), heroParts);
    EXPECT_EQ(world->getFortress()->getSprite()->getChildrenCount(), fortressParts);

    // While the hero lies dead only the fortress shows the image; the heal is still asked for both.
    hero->setHp(0);
    const int fortressHp = world->getFortress()->getHp();
    world->getFortress()->setHp(fortressHp - 100);
    equip(0, MAGIC_TYPE_GUARD);
    release(0);
    EXPECT_EQ(hero->getSprite()->getChildrenCount(), heroParts);
    EXPECT_EQ(world->getFortress()->getSprite()->getChildrenCount(), fortressParts + 1);
    equip(0, MAGIC_TYPE_HEAL);
    release(0);
    EXPECT_EQ(hero->getHp(), 0);
    EXPECT_GT(world->getFortress()->getHp(), fortressHp - 100);
}

// ---- Each cast holds and closes its own requests -------------------------------------------------------------

TEST_F(MagicControllerTest, ACastStartedWhileTheLastStillRunsLeavesItToFinish) {
    const engine::Rect screen = layer->getScreenAreaWithOffset(MagicController::SCREEN_AREA_OFFSET);
    const Vec2 inView(screen.midX(), screen.midY());
    struct Case {
        MagicType type;
        Vec2 firstGround, secondGround;
        int hitsOnFirst;  // over both casts
    };
    const Case cases[] = {
        {MAGIC_TYPE_ICE1, {8, 8}, {20, 8}, 3},
        {MAGIC_TYPE_FIRE1, {8, 8}, {20, 8}, 3},
        {MAGIC_TYPE_LIGHTNING1, {8, 8}, {20, 8}, 3},
        {MAGIC_TYPE_ICE2, inView, inView, 20},
    };
    // A magic attack at which each of these hits takes 1 HP and a burn none.
    world->getEuis()->setMatk(14);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Magic* spell = equip(0, c.type);
        auto* sprite = dynamic_cast<const StrikeSprite<MagicSprite>*>(spell->getSprite());
        auto* aimedSprite = dynamic_cast<const StrikeSprite<AimedMagicSprite>*>(spell->getSprite());
        Monster* first = spawn(c.firstGround);
        Monster* second = spawn(c.secondGround);
        castAt(c.firstGround);
        while (lost(first) == 0) run(1 / 60.f);
        // The crystal refill readies the spell in the middle of its cast, and the next cast goes elsewhere.
        spell->resetCooldown();
        castAt(c.secondGround);
        run(STRIKE_TIME);

        EXPECT_EQ(lost(first), c.hitsOnFirst);
        EXPECT_EQ(lost(second), c.hitsOnFirst);
        EXPECT_EQ(countIn(battle.attackers, first), c.hitsOnFirst == 3 ? 1 : 2);
        EXPECT_TRUE(battle.settled());
        EXPECT_FLOAT_EQ(battle.timeScale(), 1.0f);
        for (const auto& node : sprite ? sprite->getEffects() : aimedSprite->getEffects()) {
            EXPECT_EQ(node->getParent(), nullptr);  // every wall, ball and bolt of both casts has gone
        }
        battle.attackers.clear();
        clearMonsters();
    }
}

TEST_F(MagicControllerTest, PressingAnAimedSpellDuringItsBurstIsRefusedLikeACooldown) {
    Magic* spell = equip(0, MAGIC_TYPE_ICE1);
    aimAndRelease(0, {10, 10});
    EXPECT_FALSE(spell->isReady());
    EXPECT_FALSE(world->getEuis()->canExecuteSkill(0));
    controller->activateSkill(0);  // were the battle controller to ask anyway
    EXPECT_EQ(battle.darkening, 1);
    EXPECT_EQ(spell->getSprite()->getChildrenCount(), 1u);  // only the bursting circle
    controller->executeSkill(spell);
    EXPECT_EQ(battle.slowMotion, 1);
    run(0.35f);
    EXPECT_FALSE(spell->isReady());
    EXPECT_GT(spell->getCooldownTimer(), 14.0f);
    run(STRIKE_TIME);
    EXPECT_TRUE(battle.settled());
    EXPECT_EQ(PlayerState::getInstance()->getSpellCastCounter(MAGIC_TYPE_ICE1), 1);
}

TEST_F(MagicControllerTest, AnyMixOfCastsCancelsRefillsAndTheHerosDeathBringsTheLightBack) {
    Magic* spike = equip(0, MAGIC_TYPE_ICE1);
    equip(1, MAGIC_TYPE_LIGHTNING2);
    equip(2, MAGIC_TYPE_BLACKHOLE);
    for (int i = 0; i < 6; ++i) spawn({8.0f + 2 * i, 10});

    aim(0, {9, 10});
    controller->cancelSkill(0);
    aimAndRelease(0, {9, 10});
    run(0.1f);
    release(1);                       // the storm during the spike's burst
    world->getEuis()->restoreMana();  // which readies every spell
    run(0.4f);
    aim(0, {14, 10});  // a second spike while the first still strikes
    world->getAsep()->setHp(0);
    controller->cancelSkill(0);  // the controls give up the aim when the hero falls
    aim(2, {12, 10});
    release(2);
    aim(0, {9, 10});
    release(0);
    controller->cancelSkill(1);  // a cancel for a spell that is not aimed
    run(0.2f);
    spike->resetCooldown();
    aimAndRelease(0, {16, 10});
    run(8.0f);

    EXPECT_TRUE(battle.settled());
    EXPECT_FLOAT_EQ(battle.timeScale(), 1.0f);
    EXPECT_FALSE(controller->isBlackholeActive());
}

}  // namespace
