/*
 * Settles a won day's reward first and only then plays it out. showWithData has updatePoints work
 * out the gains, then gives arrive two callbacks: one starts the music and the tally, the other
 * opens the back key. The delegates are used unchecked, so both must be set before the panel is
 * shown.
 */
#include "View/Playing/ResultLayer.h"

#include <vector>

#include "Engine/actions/Action.h"
#include "Engine/graphics/Sprite.h"
#include "Engine/scene/Director.h"
#include "Engine/text/Label.h"
#include "Entities/World/GameWorld.h"
#include "Helper/AudioPlayer.h"
#include "Preferences/ResourceList.h"
#include "View/ButtonSounds.h"

namespace {

constexpr engine::Size BALANCE_BOX{150, 25};  // points
constexpr float BALANCE_ROW = 0.575f;         // of the frame's height
constexpr float PICTURE_WAIT = 2.5f;          // seconds the picture rests before the frame rises

}  // namespace

engine::Ref<ResultLayer> ResultLayer::create() { return engine::create<ResultLayer>(); }

bool ResultLayer::init() {
    ResourceList* list = ResourceList::getInstance();
    if (!initRisingPanel(list->frameResult(), BANNER_ADS_LEVEL_FINISHED, list->bannerAdsLevelFinished())) {
        return false;
    }
    addButton(list->buttonHome(0), list->buttonHome(1), {0.825f, 0.2625f}, 0, [this] { quit(); });
    addDayLabel({0.5f, 0.685f}, engine::Color3B::white());
    coinLabel_ = addBalanceRow({BALANCE_BOX, 0.3f, 0.125f, 0.475f, BALANCE_ROW}, list->currencyCoin());
    gemLabel_ = addBalanceRow({BALANCE_BOX, 0.7f, 0.525f, 0.875f, BALANCE_ROW}, list->currencyGem());
    addTally();
    return true;
}

void ResultLayer::showWithData(GameWorld* world) {
    setShown(true);
    // Has to come before arrive, whose first callback starts counting the gains worked out here.
    updatePoints(world);
    // Read now and captured by value, so the later callback needs nothing from the world.
    const bool bossDay = GameWorld::isBossIncoming(world->getCurrentDay());
    arrive(
        ResourceList::getInstance()->gameSurvivedImage(), PICTURE_WAIT,
        [this, bossDay] {
            // A boss day keeps the music of its fight.
            if (!bossDay) AudioPlayer::getInstance()->playBGM(ResourceList::getInstance()->winningBgm());
            runTally();
        },
        [this] {
            // State before key, so that a press is not answered as one made in the state before.
            keyDelegate_->setPlayingStateToResult();
            keyDelegate_->setKeyboardEnabledResult(true);
        });
}

void ResultLayer::runTally() {
    using namespace engine;
    // With the waits between rows, the four rows count at 1.0, 1.5, 2.0 and 2.5 s after this call.
    std::vector<FiniteAction> steps{delay(1.0f)};
    for (int row = 0; row < TALLY_ROWS; ++row) {
        if (row > 0) steps.push_back(delay(0.5f));
        // The row is captured by value because the loop has ended long before the call runs.
        steps.push_back(call([this, row] { countRow(TallyRow(row)); }));
    }
    runAction(sequence(std::move(steps)));
}

void ResultLayer::showTheAds() { getCornerItems()->popIn(); }

void ResultLayer::quit() {
    menuDelegate_->quitFromGameResult();
    playClick();
}
