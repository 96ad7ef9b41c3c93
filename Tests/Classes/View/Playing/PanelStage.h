#pragma once
// A stage for the panels of a played day: the headless host at a chosen screen size with the battle's packs
// loaded from the baked assets, a running scene, a saved game over a store of its own, and a recording stand-in
// for the playing scene's menu and key delegates.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Controller/AdsController.h"
#include "Engine/bridge/Bridge.h"
#include "Engine/core/Scheduler.h"
#include "Engine/scene/Director.h"
#include "Engine/scene/Scene.h"
#include "Engine/storage/KeyValueStore.h"
#include "Entities/Player/PlayerState.h"
#include "Tests/Support/BattleAssets.h"
#include "Tests/Support/HeadlessHost.h"
#include "Tests/Support/ImageFiles.h"
#include "View/Playing/PlayingDelegates.h"

/// Stands in for the playing scene: it records what the panels ask of it, in order, and keeps the state and the
/// back-key switch as the scene would. Resuming from the pause panel hides it, as the scene does.
class RecordingPlayingScene : public PauseMenuDelegate,
                              public PauseKeyDelegate,
                              public GameOverMenuDelegate,
                              public GameOverKeyDelegate,
                              public ResultMenuDelegate,
                              public ResultKeyDelegate {
public:
    std::vector<std::string> calls;
    PlayingState state = PLAYING_STATE_PLAYING;
    bool keyboardEnabled = false;
    /// Run by resumeFromPause after recording it.
    std::function<void()> onResume;
    /// Run by every menu call after recording it, so that a test can look at what had happened by then.
    std::function<void()> onMenuCall;

    void resumeFromPause() override {
        record("resumeFromPause");
        if (onResume) onResume();
    }
    void retryFromPause() override { record("retryFromPause"); }
    void quitFromPause() override { record("quitFromPause"); }
    void retryFromGameOver() override { record("retryFromGameOver"); }
    void quitFromGameOver() override { record("quitFromGameOver"); }
    void quitFromGameResult() override { record("quitFromGameResult"); }

    void setKeyboardEnabledPause(bool enabled) override { keyboardEnabled = enabled; }
    void setPlayingStateToPause() override { state = PLAYING_STATE_PAUSE; }
    void setPlayingStateToPlaying() override { state = PLAYING_STATE_PLAYING; }
    void setKeyboardEnabledGameOver(bool enabled) override { keyboardEnabled = enabled; }
    void setPlayingStateToGameOver() override { state = PLAYING_STATE_GAME_OVER; }
    void setKeyboardEnabledResult(bool enabled) override { keyboardEnabled = enabled; }
    void setPlayingStateToResult() override { state = PLAYING_STATE_RESULT; }

private:
    void record(const char* call) {
        calls.push_back(call);
        if (onMenuCall) onMenuCall();
    }
};

/// A node's position, to a hundredth of a point.
inline void expectAt(const engine::Node* node, engine::Vec2 position) {
    EXPECT_NEAR(node->getPositionX(), position.x, 0.01f);
    EXPECT_NEAR(node->getPositionY(), position.y, 0.01f);
}

class PanelStage {
public:
    /// The saved game starts on `day`.
    explicit PanelStage(int day = 1, engine::Size screenPixels = {1136, 640}) : host(screenPixels) {
        engine::KeyValueStore::getInstance()->open(folder.path() + "/progress.json");
        PlayerState::getInstance()->setCurrentDay(day);
        scene = engine::Scene::create();
        host.director().runWithScene(scene);
        host.step();
    }
    ~PanelStage() {
        PlayerState::destroyInstance();
        // The ads controller registers its replies on the bridge once; both go, so the next stage starts clean.
        AdsController::destroyInstance();
        engine::Bridge::destroyInstance();
    }

    /// A panel made and wired to the recording scene, on stage.
    template <class Panel>
    engine::Ref<Panel> place() {
        engine::Ref<Panel> panel = Panel::create();
        panel->setMenuDelegate(&playingScene);
        panel->setKeyDelegate(&playingScene);
        scene->addChild(panel);
        host.step();
        return panel;
    }
    /// The visible size, points.
    engine::Size screen() const { return host.director().getVisibleSize(); }
    /// The middle of the screen, where a panel comes to rest.
    engine::Vec2 centre() const { return {screen().width / 2, screen().height / 2}; }
    /// Where the game-over and result panels come to rest: across the middle, their 270-point frame raised to 2
    /// points above the corner items' 45-point band.
    engine::Vec2 raisedRest() const { return {screen().width / 2, 45 + 2 + 270 / 2}; }
    /// The shell says it has a banner for exactly this slot.
    void offerBanner(BannerAds slot) {
        engine::ValueVector flags(AdsController::BANNER_SLOTS, false);
        flags[slot] = true;
        reportBanners(flags);
    }
    /// The shell says it has a banner for every slot.
    void offerAllBanners() { reportBanners(engine::ValueVector(AdsController::BANNER_SLOTS, true)); }
    void reportBanners(const engine::ValueVector& flags) {
        AdsController::getInstance();
        host.shellPort().reply("updateBannersAvailability", {{"bannersAvailability", flags}});
        host.step();
    }
    /// A finger down and up on the middle of a node.
    void tap(const engine::Node* node) {
        const engine::Size& size = node->getContentSize();
        host.tap(node->convertToWorldSpace({size.width / 2, size.height / 2}));
        host.step();
    }
    /// Names of the effects played, in order.
    std::vector<std::string> effects() {
        std::vector<std::string> names;
        for (const auto& effect : host.audioPort().effects) names.push_back(effect.path);
        return names;
    }
    /// How many effects played were this sound.
    int played(const std::string& sound) {
        int count = 0;
        for (const std::string& path : effects()) count += path.find(sound) != std::string::npos;
        return count;
    }
    void setTimeScale(float scale) { host.director().getScheduler()->setTimeScale(scale); }

    engine::testing::TemporaryFolder folder;
    engine::testing::HeadlessHost host;
    engine::testing::BattleAssets assets{host, GUN_TYPE_1};
    engine::Ref<engine::Scene> scene;
    RecordingPlayingScene playingScene;
};
