/*
 * Lays out the panel of a lost day, fills it from the player's state and passes its outcome to two
 * delegates. init builds the labels and buttons once; showWithData then refreshes the balances,
 * starts the music and sets off the arrival. The key delegate must be set before the arrival ends
 * and the menu delegate before a button can be tapped, as neither is checked for null.
 */
#include "View/Playing/GameOverLayer.h"

#include <fmt/format.h>

#include "Engine/graphics/Sprite.h"
#include "Engine/scene/Director.h"
#include "Engine/text/Label.h"
#include "Entities/Player/PlayerState.h"
#include "Helper/AudioPlayer.h"
#include "Preferences/ResourceList.h"
#include "View/ButtonSounds.h"

namespace {

constexpr engine::Size BOX{192, 32};                // points
constexpr float COIN_ROW = 0.52f, GEM_ROW = 0.39f;  // of the panel's height
constexpr float BUTTON_ROW = 0.175f;
constexpr float BUTTON_SPACING = 2.0f / 3;  // button widths from the middle to either button's centre
constexpr float PICTURE_WAIT = 1.5f;        // seconds the picture rests before the panel rises

}  // namespace

engine::Ref<GameOverLayer> GameOverLayer::create() { return engine::create<GameOverLayer>(); }

bool GameOverLayer::init() {
    ResourceList* list = ResourceList::getInstance();
    if (!initRisingPanel(list->frameResult(), BANNER_ADS_LEVEL_FAILED, list->bannerAdsLevelFailed())) {
        return false;
    }
    addDayLabel({0.5f, 0.675f}, engine::Color3B::white());
    coinLabel_ = addBalanceRow({BOX, 0.5f, 0.275f, 0.725f, COIN_ROW}, list->currencyCoin());
    gemLabel_ = addBalanceRow({BOX, 0.5f, 0.275f, 0.725f, GEM_ROW}, list->currencyGem());

    const engine::Vec2 row{0.5f, BUTTON_ROW};
    // Retry sits two thirds of a button width left of the middle and home as far to the right, so
    // centres are 4/3 widths apart.
    addButton(list->buttonRetry(0), list->buttonRetry(1), row, -BUTTON_SPACING, [this] { retry(); });
    addButton(list->buttonHome(0), list->buttonHome(1), row, BUTTON_SPACING, [this] { quit(); });
    return true;
}

void GameOverLayer::updatePoints(GameWorld*) {
    PlayerState* state = PlayerState::getInstance();
    // The balances are read at the call, so the day's earnings must already be in the player's
    // state.
    coinLabel_->setString(fmt::format("{}", state->getCoin()));
    gemLabel_->setString(fmt::format("{}", state->getGem()));
    // What the lost day earned stays the player's.
    state->saveGame();
}

void GameOverLayer::showWithData(GameWorld* world) {
    setShown(true);
    updatePoints(world);
    AudioPlayer::getInstance()->playBGM(ResourceList::getInstance()->losingBgm());
    arrive(
        ResourceList::getInstance()->gameOverImage(), PICTURE_WAIT, [] {},
        [this] {
            // The state changes before the keys are switched on, so that a back press is handled
            // as one in the game-over state.
            keyDelegate_->setPlayingStateToGameOver();
            keyDelegate_->setKeyboardEnabledGameOver(true);
        });
}

void GameOverLayer::showTheAds() { getCornerItems()->popIn(); }

void GameOverLayer::retry() {
    menuDelegate_->retryFromGameOver();
    playClick();
}

void GameOverLayer::quit() {
    menuDelegate_->quitFromGameOver();
    playClick();
}
