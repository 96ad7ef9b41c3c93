/*
 * Builds the shop scene and keeps its parts in step: five pages, a pager with one pillar layer for
 * each of them, the HUD and, on a first visit, a dialogue overlay. init leaves the scene empty and
 * setup fills it, so the queries and update allow for a pager that does not exist yet. Whether the
 * player drags or changeMenu is called, a page turn leads to reloadAllLayer, which lets contents
 * and taps follow the pager. Pages and pillar layers are paired by index, and update carries each
 * pillar layer's place over to its page.
 */
#include "View/UpgradeScene/UpgradeScene.h"

#include <algorithm>

#include "Engine/bridge/Bridge.h"
#include "Engine/graphics/Sprite.h"
#include "Entities/Player/PlayerState.h"
#include "Helper/AudioPlayer.h"
#include "Preferences/ResourceList.h"
#include "View/Loading/LoadingLayer.h"
#include "View/MainMenu/MainMenuScene.h"
#include "View/Playing/CutsceneLayer.h"
#include "View/Playing/PlayingScene.h"
#include "View/UpgradeScene/PillarLayer.h"
#include "View/UpgradeScene/UpgradeAsepLayer.h"
#include "View/UpgradeScene/UpgradeContainerLayer.h"
#include "View/UpgradeScene/UpgradeEuisLayer.h"
#include "View/UpgradeScene/UpgradeGunLayer.h"
#include "View/UpgradeScene/UpgradeMagicLayer.h"
#include "View/UpgradeScene/UpgradeOrbLayer.h"

namespace {

constexpr float PILLAR_SPREAD = 2;                 // points each pillar stands off the middle
constexpr float LAYOUT_WIDTH = 568;                // points: the widest screen whose pillars stand at its middle
constexpr engine::Color3B TITLE_TINT{32, 32, 32};  // the title, barely seen behind the pages

/// A page's pillar layer: its pillar picture twice, the second mirrored, so a wall stands at either side. The
/// pictures stand at the window's middle, so a wider screen shows more of each wall. A screen narrower than the
/// pages are laid out for would show none: there each picture keeps to its side as on that screen.
engine::Ref<PillarLayer> makePillarLayer(engine::SpriteFrame* pillar) {
    engine::Ref<PillarLayer> layer = PillarLayer::create();
    const engine::Size& size = layer->getContentSize();
    // Up to 568 points of width this stays 284: on a 480-point screen the pictures stand at 284 -
    // 2 = 282 and 480 - 284 + 2 = 198. On an 800-point screen it is 400, and they stand at 398 and
    // 402, close to either side of the middle.
    const float fromSide = std::max(size.width, LAYOUT_WIDTH) / 2;
    for (const float side : {-1.0f, 1.0f}) {
        engine::Ref<engine::Sprite> picture = engine::Sprite::createWithSpriteFrame(pillar);
        const float x = side < 0 ? fromSide - PILLAR_SPREAD : size.width - fromSide + PILLAR_SPREAD;
        picture->setPosition(x, size.height / 2);
        picture->setFlippedX(side > 0);
        layer->addChild(picture);
    }
    return layer;
}

}  // namespace

engine::Ref<UpgradeScene> UpgradeScene::create() { return engine::create<UpgradeScene>(); }

UpgradeScene::UpgradeScene() = default;
// Defined here, where the overlay and container classes that the header only declares are
// complete.
UpgradeScene::~UpgradeScene() = default;

bool UpgradeScene::init() {
    if (!LoadableScene::init()) return false;
    state_ = UPGRADE_STATE_NONE;
    return true;
}

void UpgradeScene::setup() {
    // The order has to follow UpgradePage: a page number indexes this list, the pager's pages and
    // the tutorial's look-ups alike.
    pages_ = {UpgradeAsepLayer::create(), UpgradeEuisLayer::create(), UpgradeMagicLayer::create(),
              UpgradeGunLayer::create(), UpgradeOrbLayer::create()};

    std::vector<engine::Ref<engine::Layer>> pillars;
    for (const engine::Ref<BaseUpgradeLayer>& page : pages_) pillars.push_back(makePillarLayer(page->getPillar()));
    // No width offset: the pages stand one window apart.
    scrollLayer_ = engine::PagedScrollLayer::create(std::move(pillars), 0);
    scrollLayer_->setDelegate(this);
    scrollLayer_->setShowPagesIndicator(false);

    containerLayer_ = UpgradeContainerLayer::create();
    containerLayer_->setDelegate(this);
    containerLayer_->setKeyDelegate(this);

    engine::Ref<engine::LayerColor> backdrop = engine::LayerColor::create({0, 0, 0, 255});
    engine::Ref<engine::Sprite> title = engine::Sprite::createWithSpriteFrame(ResourceList::getInstance()->gameTitle());
    title->setPosition(backdrop->getContentSize().width / 2, backdrop->getContentSize().height / 2);
    title->setColor(TITLE_TINT);
    backdrop->addChild(title);
    addChild(backdrop);

    // The pillars draw over the pages, and the HUD over everything.
    for (const engine::Ref<BaseUpgradeLayer>& page : pages_) addChild(page);
    addChild(scrollLayer_);
    addChild(containerLayer_);

    // Runs once the pages and the pager both exist, since the pager's current screen decides which
    // menu comes on.
    reloadAllLayer();
    containerLayer_->setKeyboardEnabled(true);
    state_ = UPGRADE_STATE_IDLE;

    // The overlay is added last, so it lies above the HUD. The interactive state set just above is
    // taken back here, and endTutorial gives it back.
    if (!PlayerState::getInstance()->getUpgradeTutorialPlayed()) {
        cutsceneLayer_ = CutsceneLayer::create();
        addChild(cutsceneLayer_);
        scrollLayer_->setDraggingEnabled(false);
        containerLayer_->enableMenu(false);
        containerLayer_->setKeyboardEnabled(false);
        state_ = UPGRADE_STATE_TUTORIAL;
        performTutorial();
    }
}

// ---- Pages -------------------------------------------------------------------------------------------------------

void UpgradeScene::reloadAllLayer() {
    for (const engine::Ref<BaseUpgradeLayer>& page : pages_) {
        page->reload();
        // A page that is no EquipFrameDelegate yields null here and is passed over.
        if (auto* picker = dynamic_cast<EquipFrameDelegate*>(page.get())) picker->hideEquipFrame();
    }
    enableMenu(getCurrentMenuId());
}

void UpgradeScene::enableMenu(int page) {
    for (const engine::Ref<BaseUpgradeLayer>& each : pages_) each->enableMenu(false);
    // During the tour every menu stays off, even though changeMenu comes through here at each page
    // turn. endTutorial sets the flag before it reloads, which is what brings the current menu on.
    if (PlayerState::getInstance()->getUpgradeTutorialPlayed()) pages_[page]->enableMenu(true);
}

void UpgradeScene::update(float) {
    // onEnter schedules this without asking whether setup has made the pager.
    if (!scrollLayer_) return;
    const std::vector<engine::Ref<engine::Layer>>& pillars = scrollLayer_->getPages();
    for (size_t i = 0; i < pages_.size(); ++i) {
        // The pillar layer's position counts within the pager, so adding the pager's own gives its
        // place on screen. With a 568-point window and the pager dragged to -284, page 0's
        // rectangle starts at -284 and page 1's at 568 - 284 = 284, so each shows in half the
        // window.
        pages_[i]->setMaskingRect(
            engine::Rect(pillars[i]->getPosition() + scrollLayer_->getPosition(), pillars[i]->getContentSize()));
    }
}

void UpgradeScene::scrollingStarted(engine::PagedScrollLayer*) {
    for (const engine::Ref<BaseUpgradeLayer>& page : pages_) {
        if (auto* picker = dynamic_cast<EquipFrameDelegate*>(page.get())) picker->hideEquipFrame();
    }
}

void UpgradeScene::pageReached(engine::PagedScrollLayer*, int) { reloadAllLayer(); }

// Before setup this answers 0, the hero's page; getCurrentLayer therefore checks for an empty page
// list before it indexes with it.
int UpgradeScene::getCurrentMenuId() { return scrollLayer_ ? scrollLayer_->getCurrentScreen() : 0; }

void UpgradeScene::changeMenu(int page) {
    scrollLayer_->moveToPage(page);
    reloadAllLayer();
}

BaseUpgradeLayer* UpgradeScene::getCurrentLayer() {
    return pages_.empty() ? nullptr : pages_[getCurrentMenuId()].get();
}

// ---- Leaving -----------------------------------------------------------------------------------------------------

void UpgradeScene::start() {
    LoadingLayer::show(PlayingScene::create());
    AudioPlayer::getInstance()->fadeStopBGM(MUSIC_FADE_SECONDS);
    engine::Bridge::getInstance()->send("sendHighscore", {{"value", PlayerState::getInstance()->getCurrentDay()}});
}

void UpgradeScene::quit() { LoadingLayer::show(MainMenuScene::create()); }

// ---- Life on stage -----------------------------------------------------------------------------------------------

void UpgradeScene::onEnter() {
    LoadableScene::onEnter();
    scheduleUpdate();
}

void UpgradeScene::onEnterTransitionDidFinish() {
    LoadableScene::onEnterTransitionDidFinish();
    AudioPlayer* audio = AudioPlayer::getInstance();
    // Coming from the title menu, its music plays on.
    if (!audio->isBgmPlaying()) audio->playBGM(ResourceList::getInstance()->mainBgm());
}
