#pragma once
// A fixture for the battle's actors: the headless host with a map's battle packs loaded from the baked assets as
// the loading screen loads them, an empty physics world, and a running scene to put views on stage.

#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include "App/GameApplication.h"
#include "Engine/scene/Director.h"
#include "Engine/scene/Scene.h"
#include "Entities/Player/PlayerState.h"
#include "Helper/AudioPlayer.h"
#include "Helper/ResourceLoader.h"
#include "Preferences/ResourceList.h"
#include "Tests/Support/BattleAssets.h"
#include "Tests/Support/HeadlessHost.h"

class BattleStage : public ::testing::Test {
protected:
    /// The first day of each map.
    static constexpr int FIRST_DAY[WORLDMAP_TYPE_COUNT] = {0, 26, 76, 151, 251};

    void SetUp() override {
        host.useRepoAssets();
        GameApplication::addSearchPaths();
        scene = engine::Scene::create();
        host.director().runWithScene(scene);
        host.step();
    }
    void TearDown() override {
        ResourceLoader::getInstance()->purgeAllResources();
        ResourceList::getInstance()->clearUnusedReference();
        ResourceList::destroyInstance();
        PlayerState::destroyInstance();
        AudioPlayer::destroyInstance();
    }

    /// Makes the saved game's day one of the map's and loads the packs that a day on it uses, with the first gun's.
    void loadMap(WorldmapType map) {
        PlayerState::getInstance()->setCurrentDay(FIRST_DAY[map]);
        engine::testing::loadBattlePacks({.map = map, .guns = {GUN_TYPE_1}, .spells = {MAGIC_TYPE_GUARD}});
    }

    engine::testing::HeadlessHost host;
    engine::Ref<engine::Scene> scene;
    b2World physics{b2Vec2(0, 0)};
};
