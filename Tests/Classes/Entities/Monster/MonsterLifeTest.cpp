// Each kind at each of its levels lives a short battle as the battle control drives it: it walks to its target,
// attacks it in reach (the bomber blows itself up), is frozen and thaws, dies, and is cleaned up, its body back
// at its own weight all along.

#include "Entities/Buff/Buff.h"
#include "Helper/Helper.h"
#include "Tests/Classes/Entities/Monster/MonsterFixture.h"

namespace {

using engine::Ref;
using monster_testing::levelsOf;

/// A heavy round target that stands where it is put, as the fortress does.
class Post : public PhysicObject {
public:
    void createBody(b2World* world, engine::Vec2 position) override {
        b2BodyDef def;
        def.position.Set(position.x, position.y);
        b2Body* body = world->CreateBody(&def);
        b2CircleShape circle;
        circle.m_radius = 1.0f;
        body->CreateFixture(&circle, 1.0f);
        bindBody(body);
    }
};

class MonsterLifeTest : public monster_testing::MonsterWorld {
protected:
    void SetUp() override {
        MonsterWorld::SetUp();
        post = engine::make<Post>();
        post->createBody(&world, {20, 10});
    }
    void TearDown() override {
        world.DestroyBody(post->getPhysicBody());
        MonsterWorld::TearDown();
    }

    /// One frame of the battle control's monster step for m, without the hero: turn to the target, walk while out
    /// of reach, attack in reach.
    void drive(Monster* m, int& attacks) {
        m->update(1 / 60.f);
        if (m->getDead()) return;
        b2Body* body = m->getPhysicBody();
        const b2Vec2 toTarget = m->getTarget()->getPosition() - body->GetPosition();
        const float gap = Helper::distance_between_body(body, m->getTarget()->getPhysicBody());
        const float reach = m->getMelee() ? Monster::MONSTERS_MELEE_CONST : m->getRange();
        if (m->canResponse()) body->SetTransform(body->GetPosition(), Helper::vector_to_angle(toTarget));
        if (m->canMove() && body->GetLinearVelocity().Length() < m->getMoveSpeed() && gap > reach) {
            b2Vec2 direction = toTarget;
            direction.Normalize();
            body->ApplyLinearImpulse(body->GetMass() * (m->getMoveSpeed() * direction - body->GetLinearVelocity()),
                                     body->GetWorldCenter(), true);
        }
        if (m->canAttack() && gap <= reach) {
            if (m->getType() == MONSTER_TYPE_BOXIE) {
                static_cast<Monster6*>(m)->suicide();
            } else {
                m->animateAttack(engine::call([&attacks] { ++attacks; }));
            }
        }
    }

    Ref<Post> post;
};

TEST_F(MonsterLifeTest, EveryKindWalksAttacksFreezesDiesAndLeaves) {
    for (int k = 0; k < MONSTER_TYPE_COUNT; ++k) {
        for (int level = 1; level <= levelsOf(MonsterType(k)); ++level) {
            SCOPED_TRACE(testing::Message() << "kind " << k << " level " << level);
            Monster* m = spawn(MonsterType(k), level, {10, 10});
            m->setTarget(post);
            const float mass = massOf(m);
            int attacks = 0;
            // Up to 12 s to walk 10 m at the slimey's 1.2 m/s and strike.
            for (int frame = 0; frame < 720 && attacks == 0 && !m->getDead(); ++frame) {
                world.Step(1 / 60.f, 8, 3);
                drive(m, attacks);
                host.step(1 / 60.f);
            }
            if (k == MONSTER_TYPE_BOXIE) {
                EXPECT_TRUE(m->getDead()) << "the bomber blows itself up in reach";
                int blasts = 0, removals = 0;
                static_cast<Monster6*>(m)->animateSuicide(engine::call([&] { ++blasts; }),
                                                          engine::call([&] { ++removals; }));
                run(0.6f);
                EXPECT_EQ(blasts, 1);
                EXPECT_EQ(removals, 1);
            } else {
                EXPECT_GE(attacks, 1) << "no attack reached its target";
                m->addBuff(BuffFreeze::create(0.5f));
                run(0.6f);
                EXPECT_FLOAT_EQ(massOf(m), mass);
                EXPECT_TRUE(k == MONSTER_TYPE_JACKY || m->getBuffs().empty());
                int ends = 0;
                m->applyDamage(m->getMaxHP());
                m->animateDie(engine::call([&ends] { ++ends; }));
                tick();
                EXPECT_EQ(ends, 1);
            }
            m->cleanup(&world);
            monsters.clear();
            EXPECT_EQ(world.GetBodyCount(), 1) << "only the target stays";
        }
    }
}

}  // namespace
