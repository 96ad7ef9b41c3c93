#pragma once
// A battle layer on the headless host with every monster pack loaded from the baked assets, and a physics world
// without gravity, in which monsters are made, ticked and cleaned up as the battle control does it.

#include <gtest/gtest.h>

#include <vector>

#include "App/GameApplication.h"
#include "Engine/scene/Director.h"
#include "Engine/scene/Scene.h"
#include "Entities/Monster/Monster.h"
#include "Entities/Monster/Monster9.h"
#include "Entities/Monster/MonsterKinds.h"
#include "Entities/Monster/MonsterSprite.h"
#include "Helper/ResourceLoader.h"
#include "Preferences/Constants.h"
#include "Preferences/ResourceList.h"
#include "Tests/Support/BattleAssets.h"
#include "Tests/Support/HeadlessHost.h"

namespace monster_testing {

/// The rows of the kinds table, by MonsterType.
inline const MonsterKind* const KINDS[MONSTER_TYPE_COUNT] = {&Monster1::KIND, &Monster2::KIND, &Monster3::KIND,
                                                             &Monster4::KIND, &Monster5::KIND, &Monster6::KIND,
                                                             &Monster7::KIND, &Monster8::KIND, &Monster9::KIND};

/// How many levels a kind has.
inline int levelsOf(MonsterType type) { return static_cast<int>(KINDS[type]->levels.size()); }

/// A battle layer and a physics world. Each tick steps the world, then ticks the monsters, then runs a frame of
/// the host (actions on scaled time), as a frame of a day does.
class MonsterWorld : public ::testing::Test {
protected:
    void SetUp() override {
        host.useRepoAssets();
        GameApplication::addSearchPaths();
        std::vector<MonsterType> kinds;
        for (int k = 0; k < MONSTER_TYPE_COUNT; ++k) kinds.push_back(MonsterType(k));
        engine::testing::loadBattlePacks({.monsters = kinds});
        // Every level of each kind, from what was loaded for level 1.
        for (MonsterType kind : kinds) {
            for (int level = 2; level <= levelsOf(kind); ++level)
                ResourceList::getInstance()->prepareMonster(kind, level);
        }
        scene = engine::Scene::create();
        layer = engine::Layer::create();
        scene->addChild(layer);
        host.director().runWithScene(scene);
        host.step(0);
    }

    void TearDown() override {
        for (const engine::Ref<Monster>& m : monsters) m->cleanup(&world);
        monsters.clear();
        layer = nullptr;
        scene = nullptr;
        ResourceLoader::getInstance()->purgeAllResources();
        ResourceList::getInstance()->clearUnusedReference();
        ResourceList::destroyInstance();
    }

    /// A monster in the world and on the layer, at a position in metres, facing an angle.
    template <class M = Monster>
    M* spawn(MonsterType type, int level, engine::Vec2 position, float angle = 0) {
        engine::Ref<Monster> m = Monster::create(type, level, &world, position);
        EXPECT_NE(m, nullptr);
        m->getPhysicBody()->SetTransform(b2Vec2(position.x, position.y), angle);
        layer->addChild(engine::Ref<engine::Node>(m->getSprite()), constants::Constants::Z_ORDER(position.y));
        monsters.push_back(m);
        return static_cast<M*>(m.get());
    }

    /// Frames of dt until `seconds` have passed.
    void run(float seconds, float dt = 1 / 60.f) {
        for (float t = 0; t < seconds - 1e-6f; t += dt) tick(dt);
    }
    void tick(float dt = 1 / 60.f) {
        world.Step(dt, 8, 3);
        for (const engine::Ref<Monster>& m : monsters) m->update(dt);
        host.step(dt);
    }

    /// The view's parts, in the order the view adds them.
    static engine::Sprite* bodyOf(const Monster* m) { return partOf(m, 0); }
    static engine::Sprite* healthBarOf(const Monster* m) { return partOf(m, 1); }
    static engine::Sprite* effectOverlayOf(const Monster* m) { return partOf(m, 2); }
    static engine::Sprite* partOf(const Monster* m, size_t i) {
        return static_cast<engine::Sprite*>(m->getSprite()->getChildren().at(i).get());
    }

    /// The body's mass, kilograms.
    static float massOf(const Monster* m) { return m->getPhysicBody()->GetMass(); }

    engine::testing::HeadlessHost host;
    b2World world{b2Vec2(0, 0)};
    engine::Ref<engine::Scene> scene;
    engine::Ref<engine::Layer> layer;
    std::vector<engine::Ref<Monster>> monsters;
};

}  // namespace monster_testing
