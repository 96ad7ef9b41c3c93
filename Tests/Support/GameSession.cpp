/*
 * Sets up the store, player state and asset search that the game's scenes expect, then steps the
 * host's frames to bring a scene on. The services are global singletons, so only one session can
 * live at a time, and it must end before its host.
 */
#include "Tests/Support/GameSession.h"

#include <filesystem>

#include "App/GameApplication.h"
#include "Controller/AdsController.h"
#include "Engine/scene/Director.h"
#include "Engine/storage/KeyValueStore.h"
#include "Entities/Player/PlayerState.h"
#include "Helper/AudioPlayer.h"
#include "Helper/ResourceLoader.h"
#include "Preferences/ResourceList.h"
#include "Tests/Support/HeadlessHost.h"
#include "View/Loading/LoadingLayer.h"

namespace engine::testing {

namespace {
constexpr float kFrame = 1 / 60.f;
}  // namespace

GameSession::GameSession(HeadlessHost& host, const std::string& dataDir) : host_(host) {
    if (dataDir.empty()) {
        // The session owns this folder. As a member it outlives the destructor's body, so the
        // store is closed before the folder goes.
        dataDir_ = temporary_.emplace().path();
    } else {
        dataDir_ = dataDir;
        std::filesystem::create_directories(dataDir_);
    }
    host.useRepoAssets();
    GameApplication::addSearchPaths();
    // Any store already open is dropped first, so that the new instance opens this session's file.
    KeyValueStore::destroyInstance();
    KeyValueStore::getInstance()->open(storePath());
    PlayerState::destroyInstance();
    PlayerState::getInstance();
}

GameSession::~GameSession() {
    // The scenes go first: their nodes refer to the services below by plain pointer.
    Director::destroyInstance();
    // peekInstance() is used so that teardown doesn't create a service merely to empty it.
    if (ResourceLoader* loader = ResourceLoader::peekInstance()) loader->purgeAllResources();
    if (ResourceList* list = ResourceList::peekInstance()) list->clearUnusedReference();
    ResourceList::destroyInstance();
    ResourceLoader::destroyInstance();
    AudioPlayer::destroyInstance();
    AdsController::destroyInstance();
    PlayerState::destroyInstance();
    KeyValueStore::destroyInstance();
}

PlayerState& GameSession::player() const { return *PlayerState::getInstance(); }

bool GameSession::enterThroughLoading(Ref<LoadableScene> next, float limit) {
    // The pointer is taken before next is moved away; it serves only to recognise the scene.
    LoadableScene* awaited = next.get();
    host_.director().runWithScene(LoadingLayer::createWithNextScene(std::move(next)));
    for (float t = 0; t < limit; t += kFrame) {
        host_.step(kFrame);
        // Both tests are needed: the awaited scene may be the running one while its transition is
        // still under way.
        if (host_.director().getRunningScene() == awaited && !host_.director().isSceneChanging()) return true;
    }
    return false;
}

std::vector<int> GameSession::interstitials() const {
    std::vector<int> slots;
    for (const Message& m : host_.shellPort().messages) {
        if (m.name == "showInterstitial") slots.push_back(m.params.asValueMap().at("interstitialAds").asInt());
    }
    return slots;
}

bool GameSession::settle(float limit) {
    // Runs no frame when nothing is changing; at the default limit it gives up after about 300
    // frames.
    for (float t = 0; t < limit && host_.director().isSceneChanging(); t += kFrame) host_.step(kFrame);
    return !host_.director().isSceneChanging();
}

}  // namespace engine::testing
