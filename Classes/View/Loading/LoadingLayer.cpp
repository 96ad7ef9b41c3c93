/*
 * Runs a load in two halves round one list of packs. Once the enter transition ends, preload()
 * picks the packs by the next scene's type, queues their files and reads them; later update() has
 * the same packs registered, the next scene set up and the fade started. The loader's reports only
 * record state and write to the log, so the hand-over itself happens in update(). The next scene
 * must be set before the transition ends, because the choice of packs depends on it.
 */
#include "View/Loading/LoadingLayer.h"

#include <fmt/format.h>

#include "Controller/AdsController.h"
#include "Engine/core/Log.h"
#include "Engine/core/Scheduler.h"
#include "Engine/graphics/SpriteFrame.h"
#include "Engine/scene/Director.h"
#include "Entities/Player/PlayerState.h"
#include "Entities/World/GameWorld.h"
#include "Helper/Helper.h"
#include "Preferences/ResourceList.h"
#include "View/MainMenu/MainMenuScene.h"
#include "View/Playing/PlayingScene.h"
#include "View/Story/StoryScene.h"
#include "View/UpgradeScene/UpgradeScene.h"

namespace {

/// The loading screen's own sheet; it belongs to no pack, so no purge takes its texture.
constexpr const char* LOADING_SHEET = "loading_assets-hd.plist";
constexpr engine::Color4B BACKGROUND_COLOR{32, 32, 32, 255};
constexpr engine::Color3B LABEL_COLOR{200, 200, 200};
/// Points.
constexpr float LABEL_FONT_SIZE = 18;

}  // namespace

engine::Ref<engine::Scene> LoadingLayer::createWithNextScene(engine::Ref<LoadableScene> next) {
    engine::Ref<LoadingLayer> layer = create();
    layer->setNextScene(std::move(next));
    engine::Ref<engine::Scene> scene = engine::Scene::create();
    scene->addChild(layer);
    return scene;
}

void LoadingLayer::show(engine::Ref<LoadableScene> next) { fadeToScene(createWithNextScene(std::move(next))); }

engine::Ref<LoadingLayer> LoadingLayer::create() { return engine::create<LoadingLayer>(); }

bool LoadingLayer::init() {
    if (!engine::Layer::init()) return false;
    resourceLoader_ = ResourceLoader::getInstance();
    // The loader is a shared instance, so each loading screen names itself as the receiver of its
    // reports.
    resourceLoader_->setDelegate(this);

    // The frame cache is emptied by every preload, so each loading screen registers its sheet again.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(LOADING_SHEET);
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    addChild(engine::LayerColor::create(BACKGROUND_COLOR));

    label_ = engine::Label::createWithTTF("now loading...", "Arcadepix.ttf", LABEL_FONT_SIZE);
    label_->setPosition(win.width / 2, win.height / 4);
    label_->setColor(LABEL_COLOR);
    addChild(label_);

    pictureNumber_ = Helper::random_index(PICTURE_COUNT);
    picture_ = engine::Sprite::createWithSpriteFrameName(fmt::format("loading_image_{}.png", pictureNumber_));
    picture_->setPosition(win.width / 2, win.height / 2);
    addChild(picture_);

    scheduleUpdate();
    return true;
}

void LoadingLayer::onEnterTransitionDidFinish() {
    engine::Layer::onEnterTransitionDidFinish();
    // The load blocks until it is done, so it waits for the fade in to end; started earlier, it
    // would freeze the fade.
    preload();
}

void LoadingLayer::update(float dt) {
    elapsed_ += dt;
    // The slack lets a sum of frame times that rounds to just under 2 seconds count as reached.
    // The update stays scheduled after the hand-over, and finished_ keeps it from running a second
    // time.
    if (!loaded_ || finished_ || elapsed_ + engine::kTimeSlack < LOADING_MINIMUM_TIME) return;
    loadFinished();
    finished_ = true;
    advance();
}

void LoadingLayer::resourceLoaderProgressChanged(float progress) {
    progress_ = progress;
    engine::log("Loading progress %f%%", progress * 100);
}

void LoadingLayer::resourceLoaderLoadFinished() {
    loaded_ = true;
    engine::log("Total loading time : %f", elapsed_);
}

// Wraps the two member functions so that packs without an argument sit in the same list as those
// whose lambdas carry a map, a gun, a spell or a monster level.
LoadingLayer::Pack LoadingLayer::pack(void (ResourceList::*preload)(ResourceLoader*), void (ResourceList::*prepare)()) {
    return {[preload](ResourceList& list, ResourceLoader* loader) { (list.*preload)(loader); },
            [prepare](ResourceList& list) { (list.*prepare)(); }};
}

// A null scene or one of another type matches no branch and gives nullopt. In that case preload()
// queues nothing, not even the global pack, and loadFinished() returns before setup().
std::optional<std::vector<LoadingLayer::Pack>> LoadingLayer::packsForNextScene() const {
    LoadableScene* next = nextScene_.get();
    std::vector<Pack> packs{pack(&ResourceList::preloadGlobalAssets, &ResourceList::prepareGlobalAssets)};
    if (dynamic_cast<StoryScene*>(next)) {
        packs.push_back(pack(&ResourceList::preloadStorySceneAssets, &ResourceList::prepareStorySceneAssets));
    } else if (dynamic_cast<MainMenuScene*>(next)) {
        packs.push_back(pack(&ResourceList::preloadMainMenuSceneAssets, &ResourceList::prepareMainMenuSceneAssets));
    } else if (dynamic_cast<UpgradeScene*>(next)) {
        packs.push_back(pack(&ResourceList::preloadUpgradeSceneAssets, &ResourceList::prepareUpgradeSceneAssets));
    } else if (dynamic_cast<PlayingScene*>(next)) {
        appendDayPacks(packs);
    } else {
        return std::nullopt;
    }
    return packs;
}

void LoadingLayer::appendDayPacks(std::vector<Pack>& packs) {
    using Loader = ResourceLoader*;
    // Read from the saved game as it stands now, which is the day the scene will build.
    const PlayerState& player = *PlayerState::getInstance();
    // The lambdas below capture such values by copy, so the prepare half, which runs later,
    // registers exactly what the preload half queued.
    const WorldmapType map = player.currentWorldmap();
    const GunType gun = player.getGunEquipped();
    packs.push_back(pack(&ResourceList::preloadGameplayAssets, &ResourceList::prepareGameplayAssets));
    packs.push_back({[map](ResourceList& list, Loader loader) { list.preloadGameWorld(map, loader); },
                     [map](ResourceList& list) { list.prepareGameWorld(map); }});
    packs.push_back({[gun](ResourceList& list, Loader loader) { list.preloadGun(gun, loader); },
                     [gun](ResourceList& list) { list.prepareGun(gun); }});
    for (int slot = 0; slot < PlayerState::MAGIC_SLOTS; ++slot) {
        const int equipped = player.getMagicEquipped(slot);
        // The empty marker is tested before the cast, so it never becomes a MagicType.
        if (equipped == PlayerState::EMPTY_SLOT) continue;
        const auto magic = MagicType(equipped);
        packs.push_back({[magic](ResourceList& list, Loader loader) { list.preloadMagic(magic, loader); },
                         [magic](ResourceList& list) { list.prepareMagic(magic); }});
    }
    for (int t = 0; t < MONSTER_TYPE_COUNT; ++t) {
        const auto kind = MonsterType(t);
        const int level = GameWorld::getMonsterLevel(kind, map);
        // A level of zero or less adds no pack for this kind on this map.
        if (level <= 0) continue;
        // The boss has a level on every map but only comes on its map's last day.
        if (kind == MONSTER_TYPE_JACKY && !GameWorld::isBossIncoming(player.getCurrentDay())) continue;
        packs.push_back({[kind, level](ResourceList& list, Loader loader) { list.preloadMonster(kind, level, loader); },
                         [kind, level](ResourceList& list) { list.prepareMonster(kind, level); }});
    }
}

void LoadingLayer::preload() {
    ResourceList& list = *ResourceList::getInstance();
    // The old scene's assets are let go before anything new is queued, so the two scenes' packs
    // need not fill memory together.
    list.clearUnusedReference();
    resourceLoader_->purgeAllResources();
    packs_ = packsForNextScene();
    if (packs_) {
        for (const Pack& pack : *packs_) pack.preload(list, resourceLoader_);
    }
    // Synchronous: every report, the end of the run included, arrives before this returns.
    resourceLoader_->load();
}

void LoadingLayer::loadFinished() {
    if (!packs_) return;
    ResourceList& list = *ResourceList::getInstance();
    // Packs are registered in the order they were queued, the global one first. setup() comes
    // after the whole loop because it builds from prepared assets.
    for (const Pack& pack : *packs_) pack.prepare(list);
    nextScene_->setup();
}

void LoadingLayer::advance() {
    // Only a scene that plays a day can bring up the advertisement, which is requested after the
    // fade has been asked for.
    const bool toPlayedDay = dynamic_cast<PlayingScene*>(nextScene_.get()) != nullptr;
    fadeToScene(nextScene_);
    // The very first tutorial day is entered without an advertisement.
    if (toPlayedDay && PlayerState::getInstance()->getTutorialPlayed()) {
        AdsController::getInstance()->showInterstitial(INTERSTITIAL_ADS_LOADING);
    }
}
