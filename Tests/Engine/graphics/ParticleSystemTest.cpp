/*
 * Steps particle systems by hand with fixed time steps and judges them by their particle count,
 * their state or the pixels they leave. Most cases start from the same burst in the middle of the
 * screen and change just the settings under test, so the expected place, size and colour can be
 * worked out on paper. Particles are born during update, so settings must be made before the first
 * step, and a frame is drawn after the steps it should show. The screen has two pixels a point,
 * which makes a 2-point particle 4 by 4 pixels.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "Engine/graphics/ParticleSystem.h"
#include "Tests/Support/AllocationCounter.h"
#include "Tests/Support/DrawingFixture.h"

namespace engine {
namespace {

using namespace testing;

// A burst in the middle of the screen: plain white squares 2 points wide, no variance anywhere.
Ref<ParticleSystem> burst(int total) {
    Ref<ParticleSystem> system = ParticleSystem::create(total);
    system->setPosition(50, 25);
    system->setLife(10);
    system->setStartSize(2);
    // One step of 1/60 s yields about 106 particles at this rate, more than the totals of the
    // tests that keep it, so the first update fills the system.
    system->setEmissionRate(6400);
    system->setDuration(0.3f);
    return system;
}

class ParticleSystemTest : public DrawingTest {
protected:
    // Steps the system by hand, as the scheduler would once it is on stage.
    void run(ParticleSystem* system, float seconds, float dt = 1 / 60.f) {
        // The small margin absorbs float rounding: 0.3 s at 1/60 s must take 18 steps, and a sum
        // that falls just short of 0.3 would otherwise add another.
        for (float t = 0; t < seconds - 1e-4f; t += dt) system->update(dt);
    }
    Ref<Node> root = Node::create();
};

TEST_F(ParticleSystemTest, EmitsUpToItsTotalStopsAfterItsDurationAndRemovesItselfWhenDone) {
    const struct {
        bool autoRemove;
        bool staysInParent;
    } cases[] = {{true, false}, {false, true}};
    for (const auto& c : cases) {
        Ref<ParticleSystem> system = burst(6);
        // Life outlasts the duration, which separates the two endings. After 1 + 18 steps, about
        // 0.32 s, emission is over but the particles live; after 18 more, about 0.62 s, they are
        // gone too.
        system->setLife(0.5f);
        system->setAutoRemoveOnFinish(c.autoRemove);
        root->addChild(system);
        system->update(1 / 60.f);
        EXPECT_EQ(system->getParticleCount(), 6);  // 6400 a second: all at once
        run(system, 0.3f);
        EXPECT_FALSE(system->isActive());
        EXPECT_GT(system->getParticleCount(), 0);
        EXPECT_EQ(system->getParent(), root.get());
        run(system, 0.3f);
        EXPECT_EQ(system->getParticleCount(), 0);
        EXPECT_EQ(system->getParent() == root.get(), c.staysInParent);
        // The root serves both cases, and the system that stays in its parent must not carry over.
        root->removeAllChildren();
    }
}

TEST_F(ParticleSystemTest, EmitsAtItsRateAndForeverWithoutADuration) {
    Ref<ParticleSystem> system = burst(100);
    system->setEmissionRate(10);
    system->setDuration(ParticleSystem::DURATION_INFINITY);
    run(system, 1.0f, 0.05f);
    // Twenty steps of 0.05 s at 10 a second give ten particles; the tolerance of one allows for a
    // birth or death falling on the edge of a step.
    EXPECT_NEAR(system->getParticleCount(), 10, 1);
    run(system, 20.0f, 0.05f);
    EXPECT_TRUE(system->isActive());
    EXPECT_NEAR(system->getParticleCount(), 100, 1);  // life 10 s at 10 a second
}

TEST_F(ParticleSystemTest, LooksNeverTouchTheGamesRandomSequence) {
    srand48(7);
    std::srand(7);
    const long expected48 = lrand48();
    const int expectedRand = std::rand();

    // Seeding again restarts both sequences. If the system drew even one number from either, the
    // next value would no longer be the first one noted above.
    srand48(7);
    std::srand(7);
    Ref<ParticleSystem> system = burst(50);
    // The variances give the system a need for random values; without them the test would prove
    // little.
    system->setPosVar({20, 20});
    system->setLifeVar(1);
    system->setAngleVar(180);
    system->setSpeed(30);
    system->setSpeedVar(10);
    root->addChild(system);
    run(system, 1);
    drawFrame(root);
    EXPECT_EQ(lrand48(), expected48);
    EXPECT_EQ(std::rand(), expectedRand);
}

TEST_F(ParticleSystemTest, TheSameSeedGivesTheSameLook) {
    std::vector<Color4B> screens[2];
    for (auto& screen : screens) {
        Ref<ParticleSystem> system = burst(20);
        // The seed must be set before the update in which the particles are born and take their
        // random values.
        system->setRandomSeed(99);
        system->setPosVar({30, 15});
        system->setStartColorVar({0.5f, 0.5f, 0.5f, 0});
        system->update(1 / 60.f);
        drawFrame(system);
        for (int x = 0; x < 200; x += 3)
            for (int y = 0; y < 100; y += 3) screen.push_back(port.screenPixel(x, y));
    }
    EXPECT_EQ(screens[0], screens[1]);
    // Two empty screens would also be equal, so at least one sampled pixel must show a particle.
    EXPECT_NE(std::count(screens[0].begin(), screens[0].end(), kOpaqueBlack), long(screens[0].size()));
}

TEST_F(ParticleSystemTest, GravityAndRadiusModesMoveParticlesWhereTheirSettingsSay) {
    // One particle, drawn as a 2-point square; where it is after one second.
    const struct {
        const char* name;
        std::function<void(ParticleSystem&)> set;
        Vec2 expected;
    } cases[] = {
        {"thrown right", [](ParticleSystem& s) { s.setSpeed(20), s.setAngle(0); }, {70, 25}},
        {"thrown up", [](ParticleSystem& s) { s.setSpeed(10), s.setAngle(90); }, {50, 35}},
        {"falling",
         [](ParticleSystem& s) {
             s.setGravity({0, -20});
         },
         {50, 15}},
        {"turning a quarter",
         [](ParticleSystem& s) {
             s.setEmitterMode(ParticleMode::Radius);
             s.setStartRadius(10);
             s.setRotatePerSecond(90);
         },
         {50, 35}},
        {"spiralling in",
         [](ParticleSystem& s) {
             s.setEmitterMode(ParticleMode::Radius);
             s.setStartRadius(30);
             s.setEndRadius(10);
             s.setLife(2);
         },
         {70, 25}},
    };
    for (const auto& c : cases) {
        Ref<ParticleSystem> system = burst(1);
        c.set(*system);
        // Ten times finer steps than usual keep the stepping error small beside the particle's
        // size.
        run(system, 1, 1 / 600.f);
        drawFrame(system);
        EXPECT_EQ(at(c.expected.x, c.expected.y), kWhite) << c.name;
        EXPECT_EQ(port.countScreenPixels(kWhite), 16) << c.name;
    }
}

TEST_F(ParticleSystemTest, PositionTypeSaysWhetherParticlesFollowTheEmitter) {
    // The particle is born at x 50, then parent and emitter each move by 10. Free ignores both
    // moves and stays at 50, Relative follows the parent to 60, and Grouped follows both to 70.
    const struct {
        ParticlePositionType type;
        float parentShift, emitterShift, expectedX;
    } cases[] = {
        {ParticlePositionType::Free, 10, 10, 50},
        {ParticlePositionType::Relative, 10, 10, 60},
        {ParticlePositionType::Grouped, 10, 10, 70},
    };
    for (const auto& c : cases) {
        Ref<Node> parent = Node::create();
        Ref<ParticleSystem> system = burst(1);
        system->setPositionType(c.type);
        parent->addChild(system);
        system->update(1 / 60.f);
        parent->setPosition(c.parentShift, 0);
        system->setPosition(50 + c.emitterShift, 25);
        drawFrame(parent);
        EXPECT_EQ(at(c.expectedX, 25), kWhite) << int(c.type);
        EXPECT_EQ(port.countScreenPixels(kWhite), 16) << int(c.type);
    }
}

TEST_F(ParticleSystemTest, ColourAndSizeRunFromStartToEnd) {
    Ref<ParticleSystem> system = burst(1);
    system->setLife(4);
    system->setStartColor({1, 0, 0, 1});
    system->setEndColor({0, 0, 1, 1});
    system->setStartSize(2);
    system->setEndSize(6);
    system->setBlendAdditive(true);
    run(system, 1, 1 / 100.f);
    drawFrame(system);
    // A quarter of the way: three quarters red, one blue, 3 points wide.
    EXPECT_EQ(port.countScreenPixels(Color4B(191, 0, 64, 255)), 6 * 6);
}

TEST_F(ParticleSystemTest, ASteadyEffectAllocatesNothing) {
    Ref<ParticleSystem> system = burst(200);
    system->setEmissionRate(100);
    system->setLife(1);
    system->setDuration(ParticleSystem::DURATION_INFINITY);
    system->setPosVar({40, 20});
    root->addChild(system);
    // Two seconds of warm-up with a life of one second: births and deaths balance at about 100
    // particles, below the total of 200, before counting starts.
    for (int i = 0; i < 120; ++i) system->update(1 / 60.f), drawFrame(root);
    CountedAllocations counted;
    for (int i = 0; i < 60; ++i) system->update(1 / 60.f), drawFrame(root);
    EXPECT_EQ(counted.count(), 0);
}

}  // namespace
}  // namespace engine
