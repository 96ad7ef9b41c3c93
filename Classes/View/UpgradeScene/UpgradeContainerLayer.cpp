/*
 * Builds the shop's frame, buttons and counters once in init, then keeps them current by polling:
 * update reads the balances from the player state and the page from the delegate every frame.
 * Presses go the other way, through start, back and selectPage to the scene, with the arrows and
 * shortcuts meeting in selectPage. No page number is stored here, so the scene's answer decides
 * what is highlighted. The button callbacks need setDelegate to have been called, while update can
 * do without it.
 */
#include "View/UpgradeScene/UpgradeContainerLayer.h"

#include <fmt/format.h>

#include "Engine/graphics/Sprite.h"
#include "Engine/scene/Director.h"
#include "Entities/Player/PlayerState.h"
#include "Extensions/MenuItemSpriteWithZoom.h"
#include "Helper/AudioPlayer.h"
#include "Preferences/ResourceList.h"
#include "View/ButtonSounds.h"
#include "View/UpgradeScene/BaseUpgradeLayer.h"

namespace {

constexpr const char* FONT = "Arcadepix.ttf";
constexpr float BALANCE_FONT_SIZE = 14, DAY_FONT_SIZE = 16;  // points
constexpr float DESIGN_HEIGHT = 384;                         // points: the tallest screen the frame is drawn for
constexpr float STRIP_INSET = 28;  // points from the design's top and bottom to the middle of the strips
constexpr float EDGE_MARGIN = 10;  // points from the sides to the outer buttons and counters
constexpr float CRYSTAL_FRAME_X = 145;
// The balances are anchored at their right end, so more digits grow to the left; the day is
// centred on its point.
constexpr float BALANCE_RIGHT = 120, DAY_CENTRE = 45;  // points into their frames
// The first shortcut stands 80 points left of the middle and each next one 30 further right: -80,
// -50, -20 and so on.
constexpr float SHORTCUTS_FROM_CENTRE = -80, SHORTCUT_SPACING = 30;
constexpr uint8_t OTHER_PAGE_OPACITY = 64;

engine::Ref<engine::Sprite> sprite(engine::SpriteFrame* frame) { return engine::Sprite::createWithSpriteFrame(frame); }

// Wraps a callback without arguments as a menu item, dropping the item that the menu passes along.
engine::Ref<engine::MenuItem> plainItem(engine::SpriteFrame* normal, engine::SpriteFrame* pressed,
                                        std::function<void()> press) {
    return engine::MenuItemSprite::create(sprite(normal), sprite(pressed),
                                          [press = std::move(press)](engine::MenuItem*) { press(); });
}

/// A counter's white, outlined number, added to its frame.
engine::Ref<engine::Label> addCounter(engine::Node* frame, float size, engine::Vec2 anchor, float x) {
    // Starts empty; init fills in the number once the label exists.
    engine::Ref<engine::Label> label = engine::Label::createWithTTF("", FONT, size);
    label->enableOutline({0, 0, 0, 255}, 1);
    label->setAnchorPoint(anchor);
    label->setPosition(x, frame->getContentSize().height / 2);
    frame->addChild(label);
    return label;
}

}  // namespace

engine::Ref<UpgradeContainerLayer> UpgradeContainerLayer::create() { return engine::create<UpgradeContainerLayer>(); }

bool UpgradeContainerLayer::init() {
    using engine::Vec2;
    if (!BackKeyLayer::init()) return false;
    ResourceList* list = ResourceList::getInstance();
    PlayerState* player = PlayerState::getInstance();
    const engine::Size window = engine::Director::getInstance()->getVisibleSize();
    const float w = window.width, h = window.height;
    // The frame is drawn for a 384-point screen; a lower one shows less of it and draws the strips closer in.
    const float hidden = DESIGN_HEIGHT - h;
    // On a 320-point screen hidden is 64, so top is 320 - 28 + 16 = 308 and bottom is 28 - 16 =
    // 12: each strip's middle sits 12 points from its edge instead of 28. The border pictures move
    // out by half of hidden, here 32 points, past the top and bottom of the screen.
    const float top = h - STRIP_INSET + hidden / 4, bottom = STRIP_INSET - hidden / 4;

    engine::Ref<engine::Sprite> upper = sprite(list->upgradeSceneContainerBorder());
    upper->setAnchorPoint({0.5f, 1});
    upper->setPosition(w / 2, h + hidden / 2);
    addChild(upper);
    engine::Ref<engine::Sprite> lower = sprite(list->upgradeSceneContainerBorder());
    lower->setAnchorPoint({0.5f, 0});
    lower->setPosition(w / 2, -hidden / 2);
    // Both borders use the same picture; the lower one is mirrored left to right.
    lower->setFlippedX(true);
    addChild(lower);

    startButton_ = plainItem(list->upgradeSceneContainerButtonStart(0), list->upgradeSceneContainerButtonStart(1),
                             [this] { start(); });
    startButton_->setAnchorPoint({1, 0.5f});
    startButton_->setPosition(w - EDGE_MARGIN, bottom);
    exitButton_ = plainItem(list->upgradeSceneContainerButtonExit(0), list->upgradeSceneContainerButtonExit(1),
                            [this] { back(); });
    exitButton_->setAnchorPoint({0, 0.5f});
    exitButton_->setPosition(EDGE_MARGIN, bottom);
    mainMenu_ = engine::Menu::create(startButton_, exitButton_);
    // With the menu at the origin, its items' positions are the layer's own coordinates.
    mainMenu_->setPosition(0, 0);
    addChild(mainMenu_);

    shortcutMenu_ = engine::Menu::create();
    shortcutMenu_->setPosition(0, 0);
    // A shortcut's index in shortcuts_, its tag and the page it opens are the same number;
    // getShortcut relies on the first and update on the second.
    for (int page = 0; page < UPGRADE_PAGE_COUNT; ++page) {
        const Vec2 at(w / 2 + SHORTCUTS_FROM_CENTRE + SHORTCUT_SPACING * page, bottom);
        engine::Ref<engine::MenuItem> shortcut =
            plainItem(list->upgradeSceneContainerShortcut(page), list->upgradeSceneContainerShortcut(page),
                      [this, page] { selectPage(page); });
        shortcut->setPosition(at);
        shortcut->setTag(page);
        shortcuts_.push_back(shortcut);
        shortcutMenu_->addItem(shortcut);
        // The frames are children of the layer, not of the menu, so the dimming in update leaves
        // them alone. They are added before shortcutMenu_, which puts the shortcuts on top of
        // them.
        engine::Ref<engine::Sprite> frame = sprite(list->upgradeSceneContainerShortcutFrame());
        frame->setPosition(at);
        addChild(frame);
    }
    // The arrows share shortcutMenu_ with the shortcuts, so enableMenu switches them together, but
    // they stay out of shortcuts_ and are never dimmed.
    const auto arrow = [list](std::function<void()> press) {
        engine::Ref<engine::MenuItem> item = MenuItemSpriteWithZoom::create(
            sprite(list->upgradeSceneContainerNavigationArrow()), sprite(list->upgradeSceneContainerNavigationArrow()),
            [press = std::move(press)](engine::MenuItem*) { press(); });
        item->setAnchorPoint({0, 0.5f});
        return item;
    };
    leftArrow_ = arrow([this] { moveLeft(); });
    leftArrow_->setPosition(0, h / 2);
    rightArrow_ = arrow([this] { moveRight(); });
    rightArrow_->setPosition(w, h / 2);
    rightArrow_->setRotation(180);  // about its anchor: it mirrors the left arrow and reaches in from the right edge
    shortcutMenu_->addItem(leftArrow_);
    shortcutMenu_->addItem(rightArrow_);
    addChild(shortcutMenu_);

    // The layer holds the picture as its child, so the reference returned here need only last
    // until addCounter has put the label on it.
    const auto counterFrame = [this](engine::SpriteFrame* frame, Vec2 anchor, Vec2 at) {
        engine::Ref<engine::Sprite> picture = sprite(frame);
        picture->setAnchorPoint(anchor);
        picture->setPosition(at);
        addChild(picture);
        return picture;
    };
    goldLabel_ = addCounter(counterFrame(list->upgradeSceneContainerGoldFrame(), {0, 0.5f}, {EDGE_MARGIN, top}),
                            BALANCE_FONT_SIZE, {1, 0.5f}, BALANCE_RIGHT);
    crystalLabel_ =
        addCounter(counterFrame(list->upgradeSceneContainerCrystalFrame(), {0, 0.5f}, {CRYSTAL_FRAME_X, top}),
                   BALANCE_FONT_SIZE, {1, 0.5f}, BALANCE_RIGHT);
    dayLabel_ = addCounter(counterFrame(list->upgradeSceneContainerDaysFrame(), {1, 0.5f}, {w - EDGE_MARGIN, top}),
                           DAY_FONT_SIZE, {0.5f, 0.5f}, DAY_CENTRE);
    // Set here as well as in update, so the right balances stand before the first frame update.
    goldLabel_->setString(fmt::format("{}", player->getCoin()));
    crystalLabel_->setString(fmt::format("{}", player->getGem()));
    // The day does not change during a visit.
    dayLabel_->setString(fmt::format("{}", player->getCurrentDay()));

    // Without this the engine would not call update, and balances, shortcuts and arrows would stay
    // as built.
    scheduleUpdate();
    return true;
}

void UpgradeContainerLayer::update(float) {
    PlayerState* player = PlayerState::getInstance();
    goldLabel_->setString(fmt::format("{}", player->getCoin()));
    crystalLabel_->setString(fmt::format("{}", player->getGem()));
    // Until a delegate is set the counters still follow the balances; the shortcuts and arrows
    // keep their state.
    if (!delegate_) return;
    // During a move this is already the target page, so the highlight changes as the move begins,
    // not when it ends.
    const int page = delegate_->getCurrentMenuId();
    for (const engine::Ref<engine::MenuItem>& shortcut : shortcuts_) {
        shortcut->setOpacity(shortcut->getTag() == page ? 255 : OTHER_PAGE_OPACITY);
    }
    // The pages do not wrap round: the first hides the left arrow, the last the right one.
    leftArrow_->setVisible(page != 0);
    rightArrow_->setVisible(page != UPGRADE_PAGE_COUNT - 1);
}

// ---- Buttons -----------------------------------------------------------------------------------------------------

void UpgradeContainerLayer::start() {
    delegate_->start();
    playSound(ResourceList::getInstance()->buttonStart());
    // Saved last, so anything the delegate's call has changed in the player state by then is
    // included.
    PlayerState::getInstance()->saveGame();
}

void UpgradeContainerLayer::back() {
    delegate_->quit();
    playClick();
    PlayerState::getInstance()->saveGame();
}

void UpgradeContainerLayer::moveLeft() {
    const int page = delegate_->getCurrentMenuId();
    // On page 0 nothing happens, not even the click, since the sound is played in selectPage.
    if (page > 0) selectPage(page - 1);
}

void UpgradeContainerLayer::moveRight() {
    const int page = delegate_->getCurrentMenuId();
    if (page < UPGRADE_PAGE_COUNT - 1) selectPage(page + 1);
}

void UpgradeContainerLayer::selectPage(int page) {
    delegate_->changeMenu(page);
    playClick();
}

void UpgradeContainerLayer::enableMenu(bool on) {
    // This covers the menus alone; the back key goes by the scene's state in backKeyReleased.
    mainMenu_->setEnabled(on);
    shortcutMenu_->setEnabled(on);
}

// ---- The back key ------------------------------------------------------------------------------------------------

void UpgradeContainerLayer::backKeyReleased() {
    // While the scene is in any state but idle, the key is ignored.
    if (!keyDelegate_ || keyDelegate_->getUpgradeState() != UPGRADE_STATE_IDLE) return;
    // Gives null for a page without a picker, and the key then leaves the shop directly.
    auto* picker = dynamic_cast<EquipFrameDelegate*>(keyDelegate_->getCurrentLayer());
    // A picker still counts as shown while it fades out, so a second quick press does not leave
    // the shop yet.
    if (picker && picker->isEquipFrameShown()) {
        picker->hideEquipFrame();
        return;
    }
    back();
}
