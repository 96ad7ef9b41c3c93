#pragma once
// A stage for the shop: the headless host at a chosen screen size with the shop's packs loaded from the baked
// assets through the real catalogue, a saved game over a store of its own, and taps on nodes as a finger
// would make them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "App/GameApplication.h"
#include "Controller/AdsController.h"
#include "Engine/bridge/Bridge.h"
#include "Engine/scene/Director.h"
#include "Engine/scene/Scene.h"
#include "Engine/storage/KeyValueStore.h"
#include "Entities/Items/Upgrades.h"
#include "Entities/Player/PlayerState.h"
#include "Helper/AudioPlayer.h"
#include "Helper/ResourceLoader.h"
#include "Preferences/ResourceList.h"
#include "Tests/Support/HeadlessHost.h"
#include "Tests/Support/ImageFiles.h"
#include "View/Loading/LoadingLayer.h"
#include "View/UpgradeScene/UpgradeScene.h"

/// The screens the shop is looked at on, in pixels: 4:3, 16:9 and 20:9.
struct ShopScreen {
    int width, height;
    engine::Size pixels() const { return {float(width), float(height)}; }
    /// For picture names: "1136x640".
    std::string name() const { return std::to_string(width) + "x" + std::to_string(height); }
};
inline constexpr ShopScreen SHOP_SCREENS[] = {{960, 720}, {1136, 640}, {1422, 640}};

class ShopStage {
public:
    /// The saved game starts on `day`, with the shop's first-visit tutorial already played.
    explicit ShopStage(int day = 1, engine::Size screenPixels = {1136, 640}) : host(screenPixels) {
        engine::KeyValueStore::getInstance()->open(storePath());
        PlayerState::getInstance()->setCurrentDay(day);
        PlayerState::getInstance()->setUpgradeTutorialPlayed(true);
        loadShopPacks();
    }
    ~ShopStage() {
        ResourceLoader::getInstance()->purgeAllResources();
        ResourceList::getInstance()->clearUnusedReference();
        ResourceList::destroyInstance();
        AudioPlayer::destroyInstance();
        PlayerState::destroyInstance();
        AdsController::destroyInstance();
        engine::Bridge::destroyInstance();
    }

    /// The global and shop packs, queued, loaded and prepared as the loading screen does for the shop.
    void loadShopPacks() {
        host.useRepoAssets();
        GameApplication::addSearchPaths();
        ResourceList::destroyInstance();
        ResourceList* list = ResourceList::getInstance();
        ResourceLoader* loader = ResourceLoader::getInstance();
        list->clearUnusedReference();
        loader->purgeAllResources();
        list->preloadGlobalAssets(loader);
        list->preloadUpgradeSceneAssets(loader);
        loader->load();
        list->prepareGlobalAssets();
        list->prepareUpgradeSceneAssets();
    }

    /// A bare scene running, for a page or the HUD on its own.
    engine::Scene* runBareScene() {
        bare = engine::Scene::create();
        host.director().runWithScene(bare);
        host.step();
        return bare;
    }

    /// The shop entered as the game enters it, through the loading screen, and the screen faded in.
    UpgradeScene* enterShop() {
        engine::Ref<UpgradeScene> shop = UpgradeScene::create();
        host.director().runWithScene(LoadingLayer::createWithNextScene(shop));
        host.run(LoadingLayer::LOADING_MINIMUM_TIME + 0.75f);
        EXPECT_EQ(host.director().getRunningScene(), shop.get());
        return shop.get();
    }
    /// The running scene once a scene change through the loading screen has ended.
    engine::Scene* afterLoading() {
        host.run(0.6f + LoadingLayer::LOADING_MINIMUM_TIME + 0.75f);
        return host.director().getRunningScene();
    }

    /// As a new start of the game finds the progress: a new player state read from the store as saved.
    void restart() {
        PlayerState::destroyInstance();
        engine::KeyValueStore::destroyInstance();
        engine::KeyValueStore::getInstance()->open(storePath());
        PlayerState::getInstance()->loadGame();
    }

    std::string storePath() const { return folder.path() + "/progress.json"; }

    /// Owns an upgrade at a level without changing the balances.
    static void own(UpgradesType type, int level) { own(Upgrades::createUpgrade(type, level)); }
    /// Owns an item without changing the balances.
    static void own(engine::Ref<Buyable> item) {
        PlayerState* player = PlayerState::getInstance();
        const int coin = player->getCoin(), gem = player->getGem();
        player->addCoin(1 << 24);
        player->addGem(1 << 24);
        player->addNewItem(item);
        player->addCoin(coin - player->getCoin());
        player->addGem(gem - player->getGem());
    }
    /// Sets both balances.
    static void setBalances(int coin, int gem) {
        PlayerState* player = PlayerState::getInstance();
        player->addCoin(coin - player->getCoin());
        player->addGem(gem - player->getGem());
    }

    /// The screen point at the middle of a node.
    static engine::Vec2 middleOf(const engine::Node* node) {
        const engine::Size& size = node->getContentSize();
        return node->convertToWorldSpace({size.width / 2, size.height / 2});
    }
    /// A finger down and up on the middle of a node, then a frame.
    void tap(const engine::Node* node) {
        host.tap(middleOf(node));
        host.step();
    }
    /// A finger pressed at `from`, dragged by `dx` points in steps, and lifted.
    void drag(engine::Vec2 from, float dx) {
        constexpr int steps = 10;
        host.touchDown(1, from);
        host.step();
        for (int i = 1; i <= steps; ++i) {
            host.touchMove(1, from + engine::Vec2(dx * i / steps, 0));
            host.step();
        }
        host.touchUp(1, from + engine::Vec2(dx, 0));
        host.step();
    }

    /// Names of the effects played since the last call.
    std::vector<std::string> takeEffects() {
        std::vector<std::string> names;
        auto& effects = host.audioPort().effects;
        for (size_t i = effectsSeen_; i < effects.size(); ++i) names.push_back(effects[i].path);
        effectsSeen_ = effects.size();
        return names;
    }
    /// The visible size, points.
    engine::Size screen() const { return host.director().getVisibleSize(); }

    engine::testing::TemporaryFolder folder;
    engine::testing::HeadlessHost host;
    engine::Ref<engine::Scene> bare;

private:
    size_t effectsSeen_ = 0;
};

/// Whether an effect list holds a sound, by its file name.
inline bool playedSound(const std::vector<std::string>& effects, const std::string& sound) {
    for (const std::string& path : effects)
        if (path.find(sound) != std::string::npos) return true;
    return false;
}
