#pragma once
// A played day's controls on stage: the headless host with a day's packs loaded from the baked assets, the day's
// world built from the saved game with three spells in the mage's slots, the battle view, and the controls wired
// to a recording stand-in for the battle controller and the playing scene.

#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "App/GameApplication.h"
#include "Engine/scene/Director.h"
#include "Engine/scene/Scene.h"
#include "Engine/storage/KeyValueStore.h"
#include "Entities/Euis/Euis.h"
#include "Entities/Items/Magic.h"
#include "Entities/Player/PlayerState.h"
#include "Entities/World/GameWorld.h"
#include "Helper/AudioPlayer.h"
#include "Helper/ResourceLoader.h"
#include "Preferences/ResourceList.h"
#include "Tests/Support/BattleAssets.h"
#include "Tests/Support/HeadlessHost.h"
#include "View/Playing/GameControlLayer.h"
#include "View/Playing/GameWorldLayer.h"

/// Stands in for the battle controller and the playing scene: it answers as told and writes down each call.
class RecordingControls : public GameControlDelegate, public GameControlMenuDelegate, public GameControlKeyDelegate {
public:
    // How it answers.
    bool acceptAim = true;
    int refillPrice = 0;
    bool gemEnough = true;
    PlayingState state = PLAYING_STATE_PLAYING;
    /// What the hero does on a move, and what the cast sets off, if anything.
    std::function<void(engine::Vec2)> onMove;
    std::function<void()> onExecute;

    /// The calls that happen once per press, in order ("activateSkill 1", "pause", ...).
    std::vector<std::string> calls;
    /// The stick values and aim points, which come every frame.
    std::vector<engine::Vec2> moves, shots, targets;

    /// The calls named `name`, however many arguments they had.
    int count(const std::string& name) const {
        int n = 0;
        for (const std::string& call : calls) n += call.rfind(name, 0) == 0;
        return n;
    }

    void startMonsterSpawner() override { calls.push_back("startMonsterSpawner"); }
    void moveWithX(float x, float y) override {
        moves.push_back({x, y});
        if (onMove) onMove({x, y});
    }
    void shootWithX(float x, float y) override { shots.push_back({x, y}); }
    void stopMovement() override { calls.push_back("stopMovement"); }
    bool activateSkill(int slot) override {
        calls.push_back("activateSkill " + std::to_string(slot));
        return acceptAim;
    }
    void updateSkillTarget(int, engine::Vec2 target) override { targets.push_back(target); }
    void executeSkill(int slot) override {
        calls.push_back("executeSkill " + std::to_string(slot));
        if (onExecute) onExecute();
    }
    void cancelSkill(int slot) override { calls.push_back("cancelSkill " + std::to_string(slot)); }
    int restoreMana() override {
        calls.push_back("restoreMana");
        return refillPrice;
    }
    bool isGemEnoughForRestoreMana() override { return gemEnough; }

    void pause() override { calls.push_back("pause"); }

    void pauseKeyDlgt() override { calls.push_back("pauseKeyDlgt"); }
    void resumeFromPauseKeyDlgt() override { calls.push_back("resumeFromPauseKeyDlgt"); }
    void quitFromGameOverKeyDlgt() override { calls.push_back("quitFromGameOverKeyDlgt"); }
    void quitFromGameResultKeyDlgt() override { calls.push_back("quitFromGameResultKeyDlgt"); }
    void setKeyboardEnabledGameControl(bool) override {}
    PlayingState getPlayingState() override { return state; }
};

/// A slot left empty.
inline constexpr MagicType NO_SPELL = static_cast<MagicType>(MAGIC_TYPE_COUNT);

class ControlStage {
public:
    /// The first day of the forest, on a screen of the given pixel size, with these spells in slots 0 to 2.
    explicit ControlStage(engine::Size screenPixels = {1136, 640},
                          std::vector<MagicType> spells = {MAGIC_TYPE_ICE1, MAGIC_TYPE_HEAL, MAGIC_TYPE_LIGHTNING2})
        : host(screenPixels) {
        engine::KeyValueStore::destroyInstance();  // the pause button saves: into a store of this test's own
        host.useRepoAssets();
        GameApplication::addSearchPaths();
        PlayerState* player = PlayerState::getInstance();
        player->setCurrentDay(1);
        std::vector<MagicType> equipped;
        for (MagicType spell : spells) {
            if (spell != NO_SPELL) equipped.push_back(spell);
        }
        engine::testing::loadBattlePacks({.map = WORLDMAP_TYPE_FOREST, .guns = {GUN_TYPE_1}, .spells = equipped});

        scene = engine::Scene::create();
        host.director().runWithScene(scene);
        world = GameWorld::create();
        world->loadPlayerState(player, &physics);
        for (int slot = 0; slot < int(spells.size()); ++slot) {
            engine::Ref<Magic> spell = spells[slot] == NO_SPELL ? nullptr : Magic::createMagic(spells[slot], 1);
            world->getEuis()->setSkill(spell, slot);
        }
        view = GameWorldLayer::create();
        view->setPhysicWorld(&physics);
        view->setGameWorld(world.get());

        controls = GameControlLayer::create();
        controls->setDelegate(&recorder);
        controls->setGameWorld(world.get());
        controls->setWorldView(view.get());
        controls->setMenuDelegate(&recorder);
        controls->setKeyDelegate(&recorder);
        scene->addChild(view);
        scene->addChild(controls);
        host.step();
    }
    ~ControlStage() {
        scene->removeAllChildren();
        ResourceLoader::getInstance()->purgeAllResources();
        ResourceList::getInstance()->clearUnusedReference();
        ResourceList::destroyInstance();
        PlayerState::destroyInstance();
        AudioPlayer::destroyInstance();
        engine::KeyValueStore::destroyInstance();
    }
    ControlStage(const ControlStage&) = delete;
    ControlStage& operator=(const ControlStage&) = delete;

    /// The visible size, points.
    engine::Size screen() const { return host.director().getVisibleSize(); }
    /// The centre of a node in screen points (its parent sits at the origin or inside the bar).
    static engine::Vec2 centreOf(engine::Node* node) {
        const engine::Size size = node->getContentSize();
        return node->convertToWorldSpace({size.width / 2, size.height / 2});
    }

    engine::testing::HeadlessHost host;
    RecordingControls recorder;
    b2World physics{b2Vec2(0, 0)};
    engine::Ref<engine::Scene> scene;
    engine::Ref<GameWorld> world;
    engine::Ref<GameWorldLayer> view;
    engine::Ref<GameControlLayer> controls;
};
