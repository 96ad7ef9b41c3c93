#pragma once
// A played day's spells on the headless host: the battle packs and every spell pack loaded from the baked
// assets, the real battle world with its hero, fortress and mage, the real battle view, monsters placed by hand,
// and the spell controller reporting to a battle controller that only records what it is asked.

#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <typeinfo>
#include <vector>

#include "App/GameApplication.h"
#include "Controller/MagicController.h"
#include "Engine/actions/Action.h"
#include "Engine/core/Scheduler.h"
#include "Engine/scene/Director.h"
#include "Engine/scene/Scene.h"
#include "Entities/Euis/Euis.h"
#include "Entities/Euis/EuisSprite.h"
#include "Entities/Fortress/Fortress.h"
#include "Entities/Fortress/FortressSprite.h"
#include "Entities/Hero/Asep.h"
#include "Entities/Hero/AsepSprite.h"
#include "Entities/Items/MagicKinds.h"
#include "Entities/Magic/MagicSprite.h"
#include "Entities/Monster/Monster.h"
#include "Entities/Monster/MonsterSprite.h"
#include "Entities/Player/PlayerState.h"
#include "Entities/World/GameWorld.h"
#include "Helper/AudioPlayer.h"
#include "Helper/ResourceLoader.h"
#include "Preferences/Constants.h"
#include "Preferences/ResourceList.h"
#include "Tests/Support/BattleAssets.h"
#include "Tests/Support/HeadlessHost.h"
#include "View/Playing/GameWorldLayer.h"

namespace spell_testing {

/// The battle controller's side of the spells, recorded: the open slow-motion and darkening requests (which set
/// the time scale and darken the battle view as the real ones do), any request closed that was never opened,
/// the monsters turned on the hero and those swallowed (which, as in the game, are then out of play).
class RecordingBattle : public MagicControllerDelegate {
public:
    int slowMotion = 0;
    int darkening = 0;
    int unmatchedStops = 0;
    std::vector<Monster*> attackers;
    std::vector<Monster*> swallowed;
    /// The view to darken, if any.
    GameWorldLayer* view = nullptr;

    void startSlowMotion() override { setSlowMotion(slowMotion + 1); }
    void stopSlowMotion() override { setSlowMotion(slowMotion - 1); }
    void startDarkenBackground() override { setDarkening(darkening + 1); }
    void stopDarkenBackground() override { setDarkening(darkening - 1); }
    void attackAsep(Monster* monster) override { attackers.push_back(monster); }
    void suckMonster(Monster* monster) override {
        swallowed.push_back(monster);
        monster->animateSucked(engine::call([] {}));
    }

    /// No request is open and none was closed twice.
    bool settled() const { return slowMotion == 0 && darkening == 0 && unmatchedStops == 0; }
    float timeScale() const { return engine::Director::getInstance()->getScheduler()->getTimeScale(); }

private:
    void setDarkening(int open) {
        if (open < 0) {
            ++unmatchedStops;
            open = 0;
        }
        if (view && (open > 0) != (darkening > 0)) view->darkenBackground(open > 0);
        darkening = open;
    }
    void setSlowMotion(int open) {
        if (open < 0) {
            ++unmatchedStops;
            open = 0;
        }
        slowMotion = open;
        engine::Director::getInstance()->getScheduler()->setTimeScale(open > 0 ? constants::SLOW_MOTION_FACTOR : 1);
    }
};

class SpellStage : public ::testing::Test {
protected:
    void SetUp() override {
        host.useRepoAssets();
        GameApplication::addSearchPaths();
        PlayerState::getInstance()->setCurrentDay(1);
        std::vector<MagicType> spells;
        for (int type = 0; type < MAGIC_TYPE_COUNT; ++type) spells.push_back(MagicType(type));
        engine::testing::loadBattlePacks({.map = WORLDMAP_TYPE_FOREST,
                                          .guns = {GUN_TYPE_1},
                                          .monsters = {MONSTER_TYPE_TROLLY, MONSTER_TYPE_JACKY},
                                          .spells = spells});

        scene = engine::Scene::create();
        layer = GameWorldLayer::create();
        scene->addChild(layer);
        host.director().runWithScene(scene);
        host.step(0);

        world = GameWorld::create();
        world->loadPlayerState(PlayerState::getInstance(), &physics);
        for (int slot = 0; slot < Euis::SKILL_SLOTS; ++slot) world->getEuis()->setSkill(nullptr, slot);
        layer->setPhysicWorld(&physics);
        layer->setGameWorld(world);
        host.step(0);
        controller = MagicController::create(world, layer);
        controller->setDelegate(&battle);
        battle.view = layer;
    }

    void TearDown() override {
        clearMonsters();
        controller = nullptr;
        world = nullptr;
        engine::Director::getInstance()->getScheduler()->setTimeScale(1);
        ResourceLoader::getInstance()->purgeAllResources();
        ResourceList::getInstance()->clearUnusedReference();
        ResourceList::destroyInstance();
        PlayerState::destroyInstance();
        AudioPlayer::destroyInstance();
    }

    /// Puts a new spell of a kind and level into a mage slot, its sprite in the battle layer, as a day does.
    template <class Spell = Magic>
    Spell* equip(int slot, MagicType type, int level = 1) {
        engine::Ref<Magic> spell = Magic::createMagic(type, level);
        spell->assignSprite();
        layer->addChild(spell->getSprite(), 0);
        world->getEuis()->setSkill(spell, slot);
        return dynamic_cast<Spell*>(spell.get());
    }
    /// Takes every monster out of the world, as the end-of-frame removal does.
    void clearMonsters() {
        for (const engine::Ref<Monster>& monster : world->getMonsters()) monster->cleanup(&physics);
        world->getMonsters().clear();
    }
    Magic* skill(int slot) const { return world->getEuis()->getSkill(slot); }

    /// A level-1 monster (by default a sturdy one, 1255 HP) standing at a point, metres, in the world and in the battle
    /// layer.
    Monster* spawn(engine::Vec2 at, MonsterType type = MONSTER_TYPE_TROLLY) {
        engine::Ref<Monster> monster = Monster::create(type, 1, &physics, at);
        world->getMonsters().push_back(monster);
        layer->addMonsterSprite(monster);
        return monster;
    }

    /// Runs frames of dt real seconds as a day does: physics, the spell controller and the actors on scaled
    /// time, then the host's frame (actions and drawing).
    void run(float seconds, float dt = 1 / 60.f) {
        for (float t = 0; t < seconds - 1e-5f; t += dt) {
            const float scaled = dt * battle.timeScale();
            physics.Step(scaled, 8, 3);
            if (controller) controller->update(scaled);
            world->getEuis()->update(scaled);
            for (const engine::Ref<Monster>& monster : world->getMonsters()) monster->update(scaled);
            host.step(dt);
        }
    }

    /// The camera shakes running, each a sequence on the battle view's shake point (its only plain node besides
    /// the camera target).
    size_t shakesRunning() const {
        size_t shakes = 0;
        for (const engine::Ref<engine::Node>& child : layer->getChildren()) {
            const engine::Node& node = *child;
            if (typeid(node) == typeid(engine::Node) && &node != layer->getCameraTarget()) {
                shakes += node.getNumberOfRunningActions();
            }
        }
        return shakes;
    }

    /// The player's aim and release of an aimed spell, as the battle controller forwards them.
    void aim(int slot, engine::Vec2 target) {
        controller->activateSkill(slot);
        controller->updateSkillTarget(slot, target);
    }
    void release(int slot) { controller->executeSkill(skill(slot)); }
    void aimAndRelease(int slot, engine::Vec2 target) {
        aim(slot, target);
        release(slot);
    }

    engine::testing::HeadlessHost host;
    b2World physics{b2Vec2(0, 0)};
    engine::Ref<engine::Scene> scene;
    engine::Ref<GameWorldLayer> layer;
    engine::Ref<GameWorld> world;
    engine::Ref<MagicController> controller;
    RecordingBattle battle;
};

}  // namespace spell_testing
