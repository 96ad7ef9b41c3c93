#pragma once
// A played day on the headless host: the day's packs loaded from the baked assets as the loading screen loads
// them, the battle controller built from the saved game with its world view, controls and overlay on stage as the
// playing scene wires them, and the day started. Frames run the controller's step and then the host's, as the
// playing scene's per-frame callback does. Monsters and bullets are put into the day through the controller.

#include <box2d/box2d.h>

#include <string>
#include <vector>

#include "Controller/GameWorldController.h"
#include "Engine/scene/Director.h"
#include "Engine/scene/Scene.h"
#include "Engine/text/Label.h"
#include "Entities/Bullet/Bullet.h"
#include "Entities/Fortress/Fortress.h"
#include "Entities/Hero/Asep.h"
#include "Entities/Monster/Monster.h"
#include "Entities/Player/PlayerState.h"
#include "Entities/World/GameWorld.h"
#include "Helper/AudioPlayer.h"
#include "Helper/ResourceLoader.h"
#include "Preferences/ResourceList.h"
#include "Tests/Classes/Entities/World/BattleStage.h"
#include "View/Playing/CutsceneLayer.h"
#include "View/Playing/GameControlLayer.h"
#include "View/Playing/GameWorldLayer.h"

class BattleDay : public BattleStage {
protected:
    static constexpr float FRAME = 1 / 60.f;

    void TearDown() override {
        if (controller) controller->leaveDay();
        controller = nullptr;
        scene->removeAllChildren();
        BattleStage::TearDown();
    }

    /// Loads a global day past the tutorial with the packs of the given monster kinds (at the map's levels) and
    /// starts it: the banner runs and the spawner waits, as before the player touches the sticks.
    void startDay(int day, const std::vector<MonsterType>& kinds) {
        const WorldmapType map = GameWorld::getMapType(day);
        loadMap(map);
        PlayerState* state = PlayerState::getInstance();
        state->setCurrentDay(day);
        state->setTutorialPlayed(true);
        state->setNewWorldChitchatPlayed(map, true);
        ResourceList* list = ResourceList::getInstance();
        ResourceLoader* loader = ResourceLoader::getInstance();
        for (MonsterType kind : kinds) list->preloadMonster(kind, 1, loader);
        loader->load();
        for (MonsterType kind : kinds) {
            list->prepareMonster(kind, 1);
            if (const int level = GameWorld::getMonsterLevel(kind, map); level > 1) list->prepareMonster(kind, level);
        }

        controller = engine::create<GameWorldController>();
        ASSERT_NE(controller, nullptr);
        world = controller->getGameWorld();
        worldView = GameWorldLayer::create();
        worldView->setPhysicWorld(controller->getPhysicWorld());
        worldView->setGameWorld(world);
        controlView = GameControlLayer::create();
        cutsceneView = CutsceneLayer::create();
        scene->addChild(worldView);
        scene->addChild(controlView);
        scene->addChild(cutsceneView);
        controller->setWorldView(worldView.get());
        controller->setControlView(controlView.get());
        controller->setCutsceneView(cutsceneView.get());
        host.step(0);
        controller->startGame();
    }

    /// One frame of dt seconds.
    void frame(float dt = FRAME) {
        controller->update(dt);
        host.step(dt);
    }
    /// Frames until `seconds` have passed.
    void run(float seconds) {
        for (int i = 0, n = static_cast<int>(seconds / FRAME + 0.5f); i < n; ++i) frame();
    }

    Asep* asep() const { return world->getAsep(); }
    Fortress* fortress() const { return world->getFortress(); }
    b2World* physics() const { return controller->getPhysicWorld(); }

    /// A monster of a kind at the level given, or the map's, at a point in metres facing an angle, put into the
    /// day as the spawner puts it.
    Monster* spawn(MonsterType kind, engine::Vec2 at, float angle = 0, int level = 0) {
        if (level == 0) level = std::max(1, GameWorld::getMonsterLevel(kind, world->getMapType()));
        return enter(Monster::create(kind, level, physics(), at), angle);
    }
    /// A monster already made, put into the day facing an angle.
    Monster* enter(engine::Ref<Monster> monster, float angle = 0) {
        EXPECT_NE(monster, nullptr);
        b2Body* body = monster->getPhysicBody();
        body->SetTransform(body->GetPosition(), angle);
        controller->spawnMonster(monster.get());
        return monster.get();
    }

    /// A bullet of a kind in flight from a point, metres, at a velocity, metres per second.
    Bullet* fire(BulletType type, int damage, engine::Vec2 from, b2Vec2 velocity,
                 std::vector<engine::Ref<Orb>> orbs = {}) {
        engine::Ref<Bullet> bullet = Bullet::create(type);
        bullet->setDamage(damage);
        bullet->setOrbs(std::move(orbs));
        bullet->createBody(physics(), from);
        bullet->getPhysicBody()->SetLinearVelocity(velocity);
        world->getBullets().push_back(bullet);
        worldView->addBulletSprite(bullet.get());
        return bullet.get();
    }
    /// A hero's bullet standing at a monster, for hits handed to the controller directly.
    Bullet* shotAt(Monster* monster, int damage, std::vector<engine::Ref<Orb>> orbs = {}) {
        return fire(BULLET_TYPE_GUN1, damage, monster->getPositionInVec2(), b2Vec2(1, 0), std::move(orbs));
    }

    /// Moves a body to a point in metres, keeping its angle.
    static void place(PhysicObject* actor, b2Vec2 at) {
        actor->getPhysicBody()->SetTransform(at, actor->getPhysicBody()->GetAngle());
    }
    bool inWorld(const Monster* monster) const {
        for (const engine::Ref<Monster>& m : world->getMonsters())
            if (m == monster) return true;
        return false;
    }
    bool inWorld(const Bullet* bullet) const {
        for (const engine::Ref<Bullet>& b : world->getBullets())
            if (b == bullet) return true;
        return false;
    }

    /// Labels on stage whose text starts with a prefix.
    static int labelsStartingWith(const engine::Node* root, const std::string& prefix) {
        int found = 0;
        for (const engine::Ref<engine::Node>& child : root->getChildren()) {
            auto* label = dynamic_cast<const engine::Label*>(child.get());
            if (label && label->getString().rfind(prefix, 0) == 0) ++found;
            found += labelsStartingWith(child.get(), prefix);
        }
        return found;
    }

    engine::Ref<GameWorldController> controller;
    GameWorld* world = nullptr;
    engine::Ref<GameWorldLayer> worldView;
    engine::Ref<GameControlLayer> controlView;
    engine::Ref<CutsceneLayer> cutsceneView;
};
