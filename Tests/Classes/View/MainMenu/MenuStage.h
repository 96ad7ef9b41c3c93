#pragma once
// A stage for the title menu: the headless host at a chosen screen size with the global and title-menu packs
// loaded from the baked assets through the real catalogue, a saved game over a store of its own, and the title
// scene built and running as the loading screen would leave it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "App/GameApplication.h"
#include "Controller/AdsController.h"
#include "Engine/bridge/Bridge.h"
#include "Engine/scene/Director.h"
#include "Engine/storage/KeyValueStore.h"
#include "Entities/Player/PlayerState.h"
#include "Helper/AudioPlayer.h"
#include "Helper/ResourceLoader.h"
#include "Preferences/ResourceList.h"
#include "Tests/Support/HeadlessHost.h"
#include "Tests/Support/ImageFiles.h"
#include "View/MainMenu/AboutLayer.h"
#include "View/MainMenu/MainMenuLayer.h"
#include "View/MainMenu/MainMenuScene.h"
#include "View/MainMenu/MoreGamesLayer.h"
#include "View/MainMenu/SettingLayer.h"

class MenuStage {
public:
    /// The saved game starts on `day`; nothing is on stage until enter().
    explicit MenuStage(int day = 1, engine::Size screenPixels = {1136, 640}) : host(screenPixels) {
        engine::KeyValueStore::getInstance()->open(savePath());
        PlayerState::getInstance()->setCurrentDay(day);
        host.useRepoAssets();
        GameApplication::addSearchPaths();
        ResourceList::destroyInstance();
        ResourceList* list = ResourceList::getInstance();
        ResourceLoader* loader = ResourceLoader::getInstance();
        list->preloadGlobalAssets(loader);
        list->preloadMainMenuSceneAssets(loader);
        loader->load();
        list->prepareGlobalAssets();
        list->prepareMainMenuSceneAssets();
    }
    ~MenuStage() {
        // The scenes go first, with the replies their layers registered.
        scene = nullptr;
        engine::Director::destroyInstance();
        ResourceLoader::getInstance()->purgeAllResources();
        ResourceList::getInstance()->clearUnusedReference();
        ResourceList::destroyInstance();
        AudioPlayer::destroyInstance();
        PlayerState::destroyInstance();
        // The ads controller registers its replies on the bridge once; both go, so the next stage starts clean.
        AdsController::destroyInstance();
        engine::Bridge::destroyInstance();
    }

    /// Builds the title scene and runs it, entered and settled for a frame.
    MainMenuScene* enter() {
        scene = MainMenuScene::create();
        scene->setup();
        host.director().runWithScene(scene);
        host.step();
        return scene.get();
    }

    std::string savePath() const { return folder.path() + "/progress.json"; }
    /// The visible size, points.
    engine::Size screen() const { return host.director().getVisibleSize(); }

    MainMenuLayer* menu() const { return scene->getMainMenuLayer(); }
    SettingLayer* settings() const { return scene->getSettingLayer(); }
    MainMenuState state() const { return scene->getState(); }

    /// A finger down and up on the middle of a node, then a frame.
    void tap(const engine::Node* node) {
        const engine::Size& size = node->getContentSize();
        host.tap(node->convertToWorldSpace({size.width / 2, size.height / 2}));
        host.step();
    }
    /// The back key, then a frame.
    void back() {
        host.pressBack();
        host.step();
    }
    /// The shell says it has a banner for the title menu.
    void offerBanner() {
        engine::ValueVector flags(AdsController::BANNER_SLOTS, false);
        flags[BANNER_ADS_MAIN_MENU] = true;
        AdsController::getInstance();
        host.shellPort().reply("updateBannersAvailability", {{"bannersAvailability", flags}});
        host.step();
    }

    /// Names of the effects played since the last clear, in order.
    std::vector<std::string> effects() const {
        std::vector<std::string> names;
        for (const auto& effect : host.audioPort().effects) names.push_back(effect.path);
        return names;
    }
    /// How many effects played were this sound.
    int played(const std::string& sound) const {
        int count = 0;
        for (const std::string& path : effects()) count += path.find(sound) != std::string::npos;
        return count;
    }
    int clicks() const { return played(ResourceList::getInstance()->buttonClick()); }
    /// Forgets the sounds and messages so far.
    void forget() {
        host.audioPort().effects.clear();
        host.shellPort().clear();
    }

    engine::testing::TemporaryFolder folder;
    mutable engine::testing::HeadlessHost host;
    engine::Ref<MainMenuScene> scene;
};

/// A node's position, to a hundredth of a point.
inline void expectAt(const engine::Node* node, engine::Vec2 position) {
    EXPECT_NEAR(node->getPositionX(), position.x, 0.01f);
    EXPECT_NEAR(node->getPositionY(), position.y, 0.01f);
}
