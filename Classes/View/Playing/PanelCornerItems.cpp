#include "View/Playing/PanelCornerItems.h"

#include <algorithm>

#include "Engine/actions/Action.h"
#include "Engine/bridge/Bridge.h"
#include "Engine/graphics/Sprite.h"
#include "Engine/scene/Director.h"
#include "Entities/Player/PlayerState.h"
#include "Extensions/ButtonPop.h"
#include "Preferences/ResourceList.h"

namespace {

constexpr float MARGIN = 5;             // points from the screen's edges
constexpr float POP_SCALE = 1.5f;       // an item pops in from this size
constexpr float POP_SECONDS = 0.35f;    // and bounces to its own size in this time
constexpr float RETIRE_SECONDS = 0.2f;  // a tapped item fades out in this time

/// An item showing one picture, pressed or not.
engine::Ref<engine::MenuItem> pictureItem(engine::SpriteFrame* frame, std::function<void()> tapped) {
    return engine::MenuItemSprite::create(engine::Sprite::createWithSpriteFrame(frame),
                                          engine::Sprite::createWithSpriteFrame(frame),
                                          [tapped = std::move(tapped)](engine::MenuItem*) { tapped(); });
}

/// A tapped item is switched off and fades out.
void retire(engine::MenuItem* item) {
    item->setEnabled(false);
    item->runAction(engine::fadeTo(RETIRE_SECONDS, 0));
}

void pop(engine::MenuItem* item) {
    item->setVisible(true);
    item->stopAllActions();
    // A retired item stays transparent, even when its fade was cut short.
    if (!item->isEnabled()) item->setOpacity(0);
    pop_button(item, POP_SCALE, 1.0f, POP_SECONDS);
}

}  // namespace

bool PanelCornerItems::isRateMeDue() {
    const PlayerState* state = PlayerState::getInstance();
    return state->getCurrentDay() >= RATE_ME_FIRST_DAY && !state->getGameRated();
}

engine::Ref<PanelCornerItems> PanelCornerItems::create(BannerAds slot, engine::SpriteFrame* bannerFrame) {
    engine::Ref<PanelCornerItems> items = engine::make<PanelCornerItems>();
    return items->initWithSlot(slot, bannerFrame) ? items : nullptr;
}

bool PanelCornerItems::initWithSlot(BannerAds slot, engine::SpriteFrame* bannerFrame) {
    if (!engine::Menu::init()) return false;
    slot_ = slot;
    setPosition(0, 0);
    const engine::Size screen = engine::Director::getInstance()->getVisibleSize();

    banner_ = pictureItem(bannerFrame, [this] { openBanner(); });
    banner_->setAnchorPoint({0, 0});
    banner_->setPosition(MARGIN, MARGIN);
    rateMe_ = pictureItem(ResourceList::getInstance()->rateMeBanner(), [this] { rate(); });
    rateMe_->setAnchorPoint({1, 0});
    rateMe_->setPosition(screen.width - MARGIN, MARGIN);
    for (engine::MenuItem* item : {banner_.get(), rateMe_.get()}) {
        item->setVisible(false);
        addItem(item);
    }
    return true;
}

float PanelCornerItems::bandTop() const {
    return MARGIN + std::max(banner_->getContentSize().height, rateMe_->getContentSize().height);
}

void PanelCornerItems::popIn() {
    // Asked every time: a slot without a banner makes the shell fetch one for the next panel.
    if (AdsController::getInstance()->isBannerAvailable(slot_)) pop(banner_.get());
    if (isRateMeDue()) pop(rateMe_.get());
}

void PanelCornerItems::hideItems() {
    banner_->setVisible(false);
    rateMe_->setVisible(false);
}

void PanelCornerItems::openBanner() {
    AdsController::getInstance()->openBanner(slot_);
    retire(banner_.get());
}

void PanelCornerItems::rate() {
    engine::Bridge::getInstance()->send("rate", {{"status", "OK"}});
    PlayerState* state = PlayerState::getInstance();
    state->setGameRated(true);
    state->saveGame();
    retire(rateMe_.get());
}
