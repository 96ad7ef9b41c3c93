#pragma once
// A hero on stage: the battle's assets with a gun's pack and the three spells that buff him, a physics world, and
// a running scene whose layer holds his view as the battle layer does.

#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include "Engine/scene/Director.h"
#include "Engine/scene/Scene.h"
#include "Entities/Hero/Asep.h"
#include "Entities/Hero/AsepSprite.h"
#include "Entities/Items/Gun.h"
#include "Tests/Support/BattleAssets.h"
#include "Tests/Support/HeadlessHost.h"

class HeroFixture : public ::testing::Test {
protected:
    explicit HeroFixture(GunType gunType = GUN_TYPE_1) : assets(host, gunType, {}, SPELLS) {
        scene = engine::Scene::create();
        layer = engine::Node::create();
        scene->addChild(layer);
        host.director().runWithScene(scene);
        host.step(0);
        hero = Asep::create(&world, {10, 10});
        hero->setGun(Gun::createGun(gunType));
        layer->addChild(engine::Ref<engine::Node>(hero->getSprite()));
    }

    /// Frames of dt for the hero and the stage together, as the battle runs them, for some seconds.
    void play(float seconds, float dt = 1 / 60.f) {
        for (float t = 0; t < seconds - 1e-4f; t += dt) {
            host.step(dt);
            hero->update(dt);
        }
    }
    /// Turns the hero to an angle, radians.
    void face(float angle) { hero->getPhysicBody()->SetTransform(hero->getPhysicBody()->GetPosition(), angle); }

    static inline const std::vector<MagicType> SPELLS = {MAGIC_TYPE_GUARD, MAGIC_TYPE_RAPID_FIRE,
                                                         MAGIC_TYPE_AMPLIFY_DAMAGE};

    engine::testing::HeadlessHost host;
    engine::testing::BattleAssets assets;
    b2World world{b2Vec2(0, 0)};
    engine::Ref<engine::Scene> scene;
    engine::Ref<engine::Node> layer;
    engine::Ref<Asep> hero;
};
