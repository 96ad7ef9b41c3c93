// The monster views: frames by direction, the health bar, tints and marks, the effects left on the layer, and
// the parts of the cyclops, the trolly, the boxie and the boss.

#include "Engine/graphics/ParticleSystem.h"
#include "Entities/Buff/Buff.h"
#include "Tests/Classes/Entities/Monster/MonsterFixture.h"

namespace {

using engine::Color3B;
using engine::Vec2;

// The same red serves a hit's tint and a spell's mark, so a color check alone cannot tell which of
// the two is showing.
constexpr Color3B HURT_RED{255, 64, 64};

/// Angle of a drawing direction d (0 down, clockwise on screen), radians.
float facing(int d) { return -static_cast<float>(M_PI) / 2 - static_cast<float>(d) * static_cast<float>(M_PI) / 4; }

// Each test changes a monster through its model or its view, lets time pass with tick() or run(),
// and then reads the nodes: the body sprite's frame and color, the health bar, the effect overlay
// and what stands on the layer. Expected frames come from the shared resource list, whose level
// index starts at 0 while spawn() counts levels from 1.
class MonsterSpriteTest : public monster_testing::MonsterWorld {
protected:
    ResourceList* list = ResourceList::getInstance();

    /// The particle systems standing on the layer.
    std::vector<engine::ParticleSystem*> particlesOn(engine::Node* node) const {
        // Looks at direct children only, so a system hanging on a monster's view is not found on
        // the layer. The pointers are not owned and last only as long as the node keeps its
        // children.
        std::vector<engine::ParticleSystem*> found;
        for (const engine::Ref<engine::Node>& child : node->getChildren()) {
            if (auto* p = dynamic_cast<engine::ParticleSystem*>(child.get())) found.push_back(p);
        }
        return found;
    }
};

TEST_F(MonsterSpriteTest, TheViewStandsOnItsBodyAndShowsTheFramesOfItsFacing) {
    for (int d = 0; d < 8; ++d) {
        SCOPED_TRACE(testing::Message() << "direction " << d);
        Monster* m = spawn(MONSTER_TYPE_ROCKY, 2, {2.0f + 3.0f * static_cast<float>(d), 6}, facing(d));
        tick();
        // A metre is 32 points, and heights are squeezed by 0.75, so a body 6 m up has its view at
        // y = 144.
        EXPECT_EQ(m->getSprite()->getPosition(), Vec2(m->getPosition().x * 32, 6 * 32 * 0.75f));
        EXPECT_EQ(bodyOf(m)->getSpriteFrame(), list->monsterBodyIdleAnim(MONSTER_TYPE_ROCKY, 1, d)->getFrames()[0]);
        // Without damping the body keeps the speed it is given, so the view sees it walking at the
        // next tick. The speed points up for all eight facings, which shows that the row of frames
        // follows the body's angle and not its heading.
        m->getPhysicBody()->SetLinearDamping(0);
        m->getPhysicBody()->SetLinearVelocity({0, 1.0f});
        tick();
        // Walking turns nothing by itself: the battle control turns the body.
        EXPECT_EQ(bodyOf(m)->getSpriteFrame(), list->monsterBodyWalkAnim(MONSTER_TYPE_ROCKY, 1, d)->getFrames()[0]);
    }
    Monster* m = monsters[0].get();
    // The shadow under the view and the sign above everything are in the layer.
    const auto& sign = *m->getSprite()->getSign();
    EXPECT_EQ(sign.getParent(), layer.get());
    EXPECT_EQ(sign.getLocalZOrder(), 500);
    EXPECT_NE(sign.getChildByTag(MonsterSprite::TAG_SIGN_ICON), nullptr);
    run(0.6f);
    EXPECT_FLOAT_EQ(sign.getScale(), 1);
}

TEST_F(MonsterSpriteTest, TheMeterTurnsYellowAndRedAsHealthFalls) {
    struct Case {
        int percent, state;
    };
    // The cases sit on both sides of each limit: 30 % still has state 2, 29 % drops to 1, 15 %
    // still has 1 and 14 % drops to 0. With 100 HP, the damage dealt is also the percentage lost.
    for (Case c : {Case{100, 2}, Case{30, 2}, Case{29, 1}, Case{15, 1}, Case{14, 0}}) {
        Monster* m = spawn(MONSTER_TYPE_JELLYPO, 1, {5, 5});  // 100 HP
        m->applyDamage(100 - c.percent);
        tick();
        const auto* meter = static_cast<engine::Sprite*>(healthBarOf(m)->getChildren()[0].get());
        EXPECT_EQ(meter->getSpriteFrame(), list->healthbarMeterSmall(c.state)) << c.percent << " %";
        // The meter shrinks by its horizontal scale, so 29 HP of 100 gives 0.29.
        EXPECT_FLOAT_EQ(meter->getScaleX(), static_cast<float>(c.percent) / 100);
    }
}

TEST_F(MonsterSpriteTest, TheHealthBarStaysTwoSecondsAfterTheLastHit) {
    Monster* m = spawn(MONSTER_TYPE_TROLLY, 1, {5, 5});
    EXPECT_EQ(healthBarOf(m)->getOpacity(), 0);
    m->applyDamage(1);
    run(0.8f);
    // The second hit at 0.8 s has to restart the two seconds. Counted from the first hit, the bar
    // would be gone at 2.0 s, before the check at 2.7 s.
    m->applyDamage(1);
    run(1.0f);
    EXPECT_EQ(healthBarOf(m)->getOpacity(), 255);
    run(0.9f);
    // This is 1.9 s after the second hit. Any opacity above 0 will do, as the bar may already be
    // fading; 0.15 s later it must be gone.
    EXPECT_GT(healthBarOf(m)->getOpacity(), 0);
    run(0.15f);
    EXPECT_EQ(healthBarOf(m)->getOpacity(), 0);
}

TEST_F(MonsterSpriteTest, AHitTintEndsWhiteEvenOverASpellsMark) {
    Monster* m = spawn(MONSTER_TYPE_JELLYPO, 1, {5, 5});
    m->getSprite()->markAsMagicTarget();
    // A mark lasts until it is taken off, so it is still red after a full second, longer than the
    // 0.6 s allowed below for a hit's tint.
    run(1);
    EXPECT_EQ(bodyOf(m)->getColor(), HURT_RED);
    m->applyDamage(1);
    m->getSprite()->unmarkAsMagicTarget();  // during the tint: left to it
    // Taking the mark off must not cut the running tint short. The tint then ends on white and not
    // on the red it started from, or the monster would stay red for good.
    EXPECT_EQ(bodyOf(m)->getColor(), HURT_RED);
    run(0.6f);
    EXPECT_EQ(bodyOf(m)->getColor(), Color3B::white());
    // With no tint running, taking the mark off gives white at once, without a tick.
    m->getSprite()->markAsMagicTarget();
    m->getSprite()->unmarkAsMagicTarget();
    EXPECT_EQ(bodyOf(m)->getColor(), Color3B::white());
}

TEST_F(MonsterSpriteTest, AFrozenMonsterKeepsItsFrozenFrameUntilItThaws) {
    Monster* m = spawn(MONSTER_TYPE_SLIMEY, 2, {5, 5}, facing(6));
    m->addBuff(BuffFreeze::create(1));
    // Turned from right (6) to left (2) while frozen: the ice picture must keep the facing it
    // froze in, and the idle frames after the thaw must take the new one.
    m->getPhysicBody()->SetTransform(m->getPhysicBody()->GetPosition(), facing(2));
    run(0.5f);
    EXPECT_EQ(bodyOf(m)->getSpriteFrame(), list->buffFreezeImageMonster(MONSTER_TYPE_SLIMEY, 1, 6));
    run(0.55f);
    EXPECT_EQ(bodyOf(m)->getSpriteFrame()->getTexture(),
              list->monsterBodyIdleAnim(MONSTER_TYPE_SLIMEY, 1, 2)->getFrames()[0]->getTexture());
    // By 1.05 s the idle animation may have moved past its first frame, so any of its frames is
    // accepted.
    bool idleFrame = false;
    for (const auto& frame : list->monsterBodyIdleAnim(MONSTER_TYPE_SLIMEY, 1, 2)->getFrames()) {
        idleFrame = idleFrame || bodyOf(m)->getSpriteFrame() == frame.get();
    }
    EXPECT_TRUE(idleFrame);
}

TEST_F(MonsterSpriteTest, EachBurnTickReplacesThePuffAndTheSlowLoopsUntilItEnds) {
    Monster* m = spawn(MONSTER_TYPE_ROCKY, 1, {5, 5});
    // Three burns in a row leave one system on the layer, as each new puff takes the place of the
    // one before.
    for (int i = 0; i < 3; ++i) {
        m->getSprite()->burn();
        tick();
    }
    ASSERT_EQ(particlesOn(layer).size(), 1u);
    EXPECT_EQ(particlesOn(layer)[0]->getTotalParticles(), 6);

    m->addBuff(BuffSlow::create(1, 0.5f));
    run(0.5f);
    EXPECT_NE(effectOverlayOf(m)->getActionByTag(MonsterSprite::TAG_SLOW), nullptr);
    // Now 1.05 s into a slow of 1 s: the looping action must be gone and the overlay's last frame
    // cleared, or a still picture would remain over the monster.
    run(0.55f);
    EXPECT_EQ(effectOverlayOf(m)->getActionByTag(MonsterSprite::TAG_SLOW), nullptr);
    EXPECT_EQ(effectOverlayOf(m)->getSpriteFrame(), nullptr);
}

TEST_F(MonsterSpriteTest, ADyingMonsterVanishesInSmokeAsBigAsItIs) {
    Monster* rocky = spawn(MONSTER_TYPE_ROCKY, 1, {5, 5});
    // A slow of 5 s is still held at death, so its loop is stopped by animateDie() and not by
    // running out.
    rocky->addBuff(BuffSlow::create(5, 0.5f));
    rocky->applyDamage(1000);
    int done = 0;
    rocky->animateDie(engine::call([&] { ++done; }));
    ASSERT_EQ(particlesOn(layer).size(), 1u);
    EXPECT_EQ(particlesOn(layer)[0]->getTotalParticles(), 13);
    EXPECT_FALSE(healthBarOf(rocky)->isVisible());
    EXPECT_EQ(effectOverlayOf(rocky)->getActionByTag(MonsterSprite::TAG_SLOW), nullptr);
    // The end callback comes within a tick and does not wait for the smoke, which plays on by
    // itself on the layer.
    tick();
    EXPECT_EQ(done, 1);
    run(1.5f);
    EXPECT_TRUE(particlesOn(layer).empty()) << "the smoke goes once it has played";
}

TEST_F(MonsterSpriteTest, NoticesRiseOverTheMonsterAndGo) {
    Monster* m = spawn(MONSTER_TYPE_JELLYPO, 1, {5, 5});
    // The layer already holds the monster's own nodes, so the notices are counted as a difference
    // from here.
    const size_t before = layer->getChildrenCount();
    m->getSprite()->miss();
    m->getSprite()->critical();
    ASSERT_EQ(layer->getChildrenCount(), before + 2);
    int notices = 0;
    for (const auto& child : layer->getChildren()) notices += child->getLocalZOrder() == constants::MAX_ZORDER;
    EXPECT_EQ(notices, 2) << "above every body";
    run(0.8f);
    EXPECT_EQ(layer->getChildrenCount(), before);
}

TEST_F(MonsterSpriteTest, TheCyclopsSparkSitsOnTheMuzzleOfItsFacing) {
    struct Case {
        int d;
        Vec2 point;
        float rotation;
        int z;
    };
    // Rotation counts clockwise from the right: 0 faces right, 90 down and 270 up. Facing up (4),
    // the muzzle is on the far side of the body, so the spark goes behind it at -1.
    for (Case c : {Case{4, {68, 74}, 270, -1}, Case{6, {97, 55}, 0, 1}, Case{0, {22, 11}, 90, 1}}) {
        SCOPED_TRACE(testing::Message() << "direction " << c.d);
        Monster* m = spawn(MONSTER_TYPE_CYCLOPS, 1, {5, 5}, facing(c.d));
        tick();
        // The legs, added first, are always behind the body; the spark comes after them.
        const auto& parts = bodyOf(m)->getChildren();
        ASSERT_EQ(parts.size(), 2u);
        EXPECT_EQ(parts[0]->getLocalZOrder(), -1);
        const engine::Node* spark = parts[1].get();
        EXPECT_EQ(spark->getPosition(), c.point);
        EXPECT_FLOAT_EQ(spark->getRotation(), c.rotation);
        EXPECT_EQ(spark->getLocalZOrder(), c.z);
    }
}

TEST_F(MonsterSpriteTest, ACyclopsFrozenInItsBurstFiresNoMoreAndHidesItsLegsUntilItThaws) {
    auto* cyclops = spawn<Monster8>(MONSTER_TYPE_CYCLOPS, 1, {5, 5});
    int shots = 0;
    cyclops->animateAttack(engine::call([&] { ++shots; }));
    // With shots 0.2 s apart, two have been fired by 0.3 s. The other three would fall within the
    // freeze, so a count still at 2 after 0.9 s shows that the burst was cancelled and not just
    // delayed by a shot.
    run(0.3f);
    EXPECT_EQ(shots, 2);
    cyclops->addBuff(BuffFreeze::create(1));
    const engine::Node* legs = bodyOf(cyclops)->getChildren()[0].get();
    EXPECT_FALSE(legs->isVisible());
    run(0.9f);
    EXPECT_EQ(shots, 2);
    EXPECT_FALSE(legs->isVisible());
    run(0.2f);
    EXPECT_TRUE(legs->isVisible());
}

TEST_F(MonsterSpriteTest, TheTrollysLegsHoldStillWhileItStrikes) {
    Monster* troll = spawn(MONSTER_TYPE_TROLLY, 1, {5, 5}, facing(0));
    auto* legs = static_cast<engine::Sprite*>(bodyOf(troll)->getChildren()[0].get());
    run(0.2f);
    int hits = 0;
    troll->animateAttack(engine::call([&] { ++hits; }));
    engine::SpriteFrame* held = legs->getSpriteFrame();
    ASSERT_NE(held, nullptr);
    for (int i = 0; i < 40; ++i) {
        tick();
        // The legs are held only as long as the attack plays. The loop may run past its end, where
        // they are free to change again.
        if (troll->getSprite()->isAnimatingAttack()) {
            EXPECT_EQ(legs->getSpriteFrame(), held);
        }
    }
    EXPECT_EQ(hits, 1);
    // Once the strike is over, a moving body must set the legs walking again from the first frame.
    troll->getPhysicBody()->SetLinearDamping(0);
    troll->getPhysicBody()->SetLinearVelocity({2, 0});
    tick();
    EXPECT_EQ(legs->getSpriteFrame(), list->monsterTrollyLegWalkAnim(0, 0)->getFrames()[0]);
}

TEST_F(MonsterSpriteTest, ABoxiesExplosionOutlivesItsView) {
    auto* boxie = spawn<Monster6>(MONSTER_TYPE_BOXIE, 2, {5, 5});
    boxie->suicide();
    Monster6* gone = nullptr;
    // The removal callback just notes that it ran; the cleanup follows outside it, once the
    // running actions have been stepped.
    boxie->animateSuicide(engine::call([] {}), engine::call([&] { gone = boxie; }));
    run(0.55f);
    ASSERT_EQ(gone, boxie);
    const size_t withExplosion = layer->getChildrenCount();
    boxie->cleanup(&world);
    monsters.clear();
    // The explosion hangs on the layer and not on the view, so it survives the monster's release.
    // It then clears itself away: one node is left after 0.3 s and none after 0.5 s.
    EXPECT_EQ(layer->getChildrenCount(), withExplosion - 3) << "view, shadow and sign go; the explosion stays";
    run(0.3f);
    EXPECT_EQ(layer->getChildrenCount(), 1u);
    run(0.2f);
    EXPECT_EQ(layer->getChildrenCount(), 0u);
}

TEST_F(MonsterSpriteTest, TheBossTeleportsInOnePuffBurstingTwice) {
    auto* boss = spawn<Monster9>(MONSTER_TYPE_JACKY, 1, {10, 10});
    boss->animateTeleport(engine::call([] {}));
    // The puff is a child of the boss's view, not of the layer, unlike the smoke of a death.
    ASSERT_EQ(particlesOn(boss->getSprite()).size(), 1u);
    engine::ParticleSystem* puff = particlesOn(boss->getSprite())[0];
    run(0.6f);
    ASSERT_EQ(particlesOn(boss->getSprite()).size(), 1u) << "the puff stays for its second burst";
    // The same object with live particles means that the second burst restarts the first system. A
    // new system for each burst would fail here.
    EXPECT_EQ(particlesOn(boss->getSprite())[0], puff);
    EXPECT_GT(puff->getParticleCount(), 0);
    run(1.5f);
    EXPECT_TRUE(particlesOn(boss->getSprite()).empty());

    boss->animateExplosion();
    run(0.3f);
    EXPECT_EQ(boss->getSprite()->getOpacity(), 0);
    EXPECT_FALSE(healthBarOf(boss)->isVisible());
}

}  // namespace
