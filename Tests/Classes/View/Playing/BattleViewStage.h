#pragma once
// A day's battle view on the headless host: the map's packs and some monster kinds' loaded from the baked assets,
// the day's world built from the saved game, and the view laid out from it and put on stage, as the playing
// scene does it. Monsters and bullets are made in the world and handed to the view as the battle control does.

#include <vector>

#include "Engine/core/Scheduler.h"
#include "Entities/Bullet/Bullet.h"
#include "Entities/Bullet/BulletSprite.h"
#include "Entities/Monster/Monster.h"
#include "Entities/Monster/MonsterSprite.h"
#include "Entities/World/GameWorld.h"
#include "Tests/Classes/Entities/World/BattleStage.h"
#include "View/Playing/GameWorldLayer.h"

class BattleViewStage : public BattleStage {
protected:
    void TearDown() override {
        if (world) {
            for (const engine::Ref<Monster>& monster : world->getMonsters()) monster->cleanup(&physics);
            for (const engine::Ref<Bullet>& bullet : world->getBullets()) bullet->cleanup(&physics);
        }
        if (layer) layer->removeFromParent();
        layer = nullptr;
        world = nullptr;
        BattleStage::TearDown();
    }

    /// Loads the map's day with the kinds' packs, builds its world and puts its view on stage for a frame.
    void startDay(WorldmapType map, const std::vector<MonsterType>& kinds = {MONSTER_TYPE_JELLYPO}) {
        loadMap(map);
        ResourceList* list = ResourceList::getInstance();
        ResourceLoader* loader = ResourceLoader::getInstance();
        for (MonsterType kind : kinds) list->preloadMonster(kind, 1, loader);
        loader->load();
        for (MonsterType kind : kinds) list->prepareMonster(kind, 1);
        world = GameWorld::create();
        world->loadPlayerState(PlayerState::getInstance(), &physics);
        layer = GameWorldLayer::create();
        layer->setPhysicWorld(&physics);
        layer->setGameWorld(world.get());
        scene->addChild(layer);
        host.step();
    }

    /// A monster of the kind at a point in metres, in the world and on the view.
    Monster* spawn(MonsterType kind, engine::Vec2 at, float angle = 0) {
        engine::Ref<Monster> monster = Monster::create(kind, 1, &physics, at);
        EXPECT_NE(monster, nullptr);
        monster->getPhysicBody()->SetTransform(b2Vec2(at.x, at.y), angle);
        world->getMonsters().push_back(monster);
        layer->addMonsterSprite(monster.get());
        monster->update(0);
        return monster.get();
    }

    /// A hero's bullet at a point in metres, turned to an angle in clockwise degrees.
    engine::Ref<Bullet> makeBullet(engine::Vec2 at, float rotation = 0) {
        engine::Ref<Bullet> bullet = Bullet::create(BULLET_TYPE_GUN1);
        bullet->createBody(&physics, at);
        bullet->getSprite()->setRotation(rotation);
        bullet->update(0);
        world->getBullets().push_back(bullet);
        return bullet;
    }

    /// Puts a body somewhere else in metres.
    static void moveBody(PhysicObject* actor, engine::Vec2 at) {
        actor->getPhysicBody()->SetTransform(b2Vec2(at.x, at.y), actor->getPhysicBody()->GetAngle());
    }

    static engine::Scheduler* scheduler() { return engine::Director::getInstance()->getScheduler(); }

    /// Sends the camera to the fortress for good and waits for it to arrive; the stick moves it from there.
    void freeCamera() {
        layer->moveCameraToFortress(nullptr);
        host.run(GameWorldLayer::MOVE_TO_FORTRESS_TIME + 0.05f);
    }

    /// Pans the camera as far as it goes into a corner: (-1, -1) the lower left, (1, 1) the upper right.
    void panToCorner(engine::Vec2 stick) {
        for (int i = 0; i < 300; ++i) layer->moveCameraWithX(stick.x, stick.y);
        host.step();
    }

    engine::Ref<GameWorld> world;
    engine::Ref<GameWorldLayer> layer;
};
