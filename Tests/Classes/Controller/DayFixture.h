#pragma once
// A played day on the headless host without its scene: the day's packs loaded from the baked assets, the saved
// game set to a day with the given spells, the battle view, the controls and the overlay on stage, and the battle
// controller built, wired and started as the playing scene does it, its frame step run by the stage's clock.

#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Controller/GameWorldController.h"
#include "Engine/core/Scheduler.h"
#include "Engine/scene/Director.h"
#include "Engine/scene/Scene.h"
#include "Engine/text/Label.h"
#include "Entities/Euis/Euis.h"
#include "Entities/Fortress/Fortress.h"
#include "Entities/Hero/Asep.h"
#include "Entities/Items/Magic.h"
#include "Entities/Monster/Monster.h"
#include "Entities/Player/PlayerState.h"
#include "Entities/World/GameWorld.h"
#include "Helper/ResourceLoader.h"
#include "Preferences/ResourceList.h"
#include "Tests/Support/BattleAssets.h"
#include "Tests/Support/HeadlessHost.h"
#include "Tests/Support/LabelSearch.h"
#include "View/Playing/CutsceneLayer.h"
#include "View/Playing/GameControlLayer.h"
#include "View/Playing/GameWorldLayer.h"

class DayFixture : public ::testing::Test {
protected:
    static constexpr float FRAME = 1 / 60.f;

    /// The day on a screen of the given pixel size.
    explicit DayFixture(engine::Size screenPixels = {1136, 640})
        : host(screenPixels), assets(host, GUN_TYPE_1, KINDS, SPELLS) {}
    ~DayFixture() override {
        if (controller) controller->leaveDay();
        if (scene) scene->unschedule("day");
        controller = nullptr;
        PlayerState::destroyInstance();
    }

    /// Sets the saved game to a day with spells in the mage's slots and a crystal balance, then builds and starts
    /// the day.
    void startDay(int day = 1, const std::vector<MagicType>& slots = {MAGIC_TYPE_ICE1}, int gems = 3,
                  bool tutorialPlayed = true) {
        PlayerState* state = PlayerState::getInstance();
        state->setCurrentDay(day);
        state->setTutorialPlayed(tutorialPlayed);
        for (int slot = 0; slot < 3; ++slot) state->setMagicEquipped(slot, -1);
        for (int slot = 0; slot < int(slots.size()); ++slot) {
            state->addNewItem(Magic::createMagic(slots[slot], 1));
            state->setMagicEquipped(slot, slots[slot]);
        }
        state->addGem(gems - state->getGem());

        WorldmapType map = GameWorld::getMapType(day);
        assets.list()->preloadGameWorld(map, ResourceLoader::getInstance());
        ResourceLoader::getInstance()->load();
        assets.list()->prepareGameWorld(map);

        scene = engine::Scene::create();
        worldView = GameWorldLayer::create();
        controlView = GameControlLayer::create();
        cutscene = CutsceneLayer::create();
        scene->addChild(worldView);
        scene->addChild(controlView);
        scene->addChild(cutscene);
        host.director().runWithScene(scene);
        host.step(0);

        controller = engine::create<GameWorldController>();
        controller->setWorldView(worldView);
        controller->setControlView(controlView);
        controller->setCutsceneView(cutscene);
        worldView->setPhysicWorld(controller->getPhysicWorld());
        worldView->setGameWorld(world());
        controlView->setDelegate(controller.get());
        controlView->setGameWorld(world());
        controlView->setWorldView(worldView);
        controller->startGame();
        scene->schedule([this](float dt) { controller->update(dt); }, "day");
    }

    /// Frames of the stage and the day for some seconds.
    void play(float seconds) { host.run(seconds, FRAME); }

    GameWorld* world() const { return controller->getGameWorld(); }
    Asep* hero() const { return world()->getAsep(); }
    Euis* mage() const { return world()->getEuis(); }
    Fortress* fortress() const { return world()->getFortress(); }
    b2Body* heroBody() const { return hero()->getPhysicBody(); }

    /// A level-1 monster brought into the day by the controller, as the spawner brings one.
    Monster* spawn(MonsterType kind, engine::Vec2 at) {
        engine::Ref<Monster> monster = Monster::create(kind, 1, controller->getPhysicWorld(), at);
        controller->spawnMonster(monster);
        return monster;
    }

    /// Effects played so far whose file is `file`.
    int played(const std::string& file) {
        int n = 0;
        for (const auto& effect : host.audioPort().effects) n += effect.path.find(file) != std::string::npos;
        return n;
    }
    /// The overlay's labels that read `text`.
    int shown(const std::string& text) const { return int(engine::testing::labelsUnder(cutscene, text).size()); }

    static float timeScale() { return engine::Director::getInstance()->getScheduler()->getTimeScale(); }

    static inline const std::vector<MonsterType> KINDS = {MONSTER_TYPE_JELLYPO, MONSTER_TYPE_SLIMEY, MONSTER_TYPE_BOXIE,
                                                          MONSTER_TYPE_JACKY};
    static inline const std::vector<MagicType> SPELLS = {MAGIC_TYPE_ICE1,       MAGIC_TYPE_BLACKHOLE,
                                                         MAGIC_TYPE_HEAL,       MAGIC_TYPE_GUARD,
                                                         MAGIC_TYPE_RAPID_FIRE, MAGIC_TYPE_AMPLIFY_DAMAGE};

    engine::testing::HeadlessHost host;
    engine::testing::BattleAssets assets;
    engine::Ref<engine::Scene> scene;
    engine::Ref<GameWorldLayer> worldView;
    engine::Ref<GameControlLayer> controlView;
    engine::Ref<CutsceneLayer> cutscene;
    engine::Ref<GameWorldController> controller;
};
