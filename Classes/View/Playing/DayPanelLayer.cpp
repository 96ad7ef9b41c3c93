/*
 * Builds the body that the panels of a played day share and plays the entry of those that rise.
 * initPanel or initRisingPanel has to succeed first, since the helpers that add labels, boxes,
 * rows and buttons all work on the panel picture it creates. What those helpers add becomes part
 * of the panel and travels with it, while the dim and the corner items belong to the layer and
 * stay put. initRisingPanel parks the panel one screen height too low, and arrive later lifts it
 * by exactly that much. Neither the setup nor the entry changes the shown flag, so touches are
 * held back only once setShown(true) is called.
 */
#include "View/Playing/DayPanelLayer.h"

#include <fmt/format.h>

#include <algorithm>

#include "Engine/actions/Action.h"
#include "Engine/graphics/Sprite.h"
#include "Engine/scene/Director.h"
#include "Engine/text/Label.h"
#include "Entities/Player/PlayerState.h"
#include "Extensions/BlankSprite.h"

namespace {

constexpr int DIM_DEPTH = 0, PANEL_DEPTH = 1, CORNER_DEPTH = 2;
constexpr int BUTTONS_DEPTH = 1;  // in the panel, over its boxes
constexpr uint8_t DIM_ALPHA = 96;
constexpr uint8_t BOX_OPACITY = 128;
constexpr const char* FONT = "Arcadepix.ttf";
constexpr float AMOUNT_FONT_SIZE = 16;  // points
constexpr float DAY_FONT_SIZE = 24;     // points

// The entry of the game-over and result panels.
constexpr float PICTURE_DIP = 40;     // points below the centre where the falling picture stops
constexpr float PICTURE_FALL = 1.0f;  // seconds
// Both the panel's rise and the picture's return use this, which is what makes them end together.
constexpr float PANEL_RISE = 0.5f;    // seconds, the picture's return with it

}  // namespace

bool DayPanelLayer::initPanel(engine::SpriteFrame* frame, engine::Vec2 position, BannerAds slot,
                              engine::SpriteFrame* bannerFrame) {
    if (!engine::Layer::init()) return false;
    screen_ = engine::Director::getInstance()->getVisibleSize();

    dim_ = engine::LayerColor::create({0, 0, 0, DIM_ALPHA});
    dim_->setVisible(false);
    addChild(dim_, DIM_DEPTH);

    panel_ = engine::Sprite::createWithSpriteFrame(frame);
    panel_->setPosition(position);
    addChild(panel_, PANEL_DEPTH);
    buttonMenu_ = engine::Menu::create();
    // With the menu at the panel's origin, button positions from inPanel need no further offset.
    buttonMenu_->setPosition(0, 0);
    panel_->addChild(buttonMenu_, BUTTONS_DEPTH);

    cornerItems_ = PanelCornerItems::create(slot, bannerFrame);
    addChild(cornerItems_, CORNER_DEPTH);

    // The layer hears after its own children, so its menus take their touches first.
    touchListener_ = engine::TouchListener::create();
    touchListener_->setSwallowTouches(true);
    // The flag is read at each touch, so setShown takes effect without touching the listener;
    // while it is false the touch is not claimed.
    touchListener_->onTouchBegan = [this](engine::Touch*) { return shown_; };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touchListener_, this);
    return true;
}

bool DayPanelLayer::initRisingPanel(engine::SpriteFrame* frame, BannerAds slot, engine::SpriteFrame* bannerFrame) {
    // The position is left empty because the resting height depends on the panel's size and the
    // corner items' band, known only after this call.
    if (!initPanel(frame, {}, slot, bannerFrame)) return false;
    constexpr float CLEARANCE = 2;  // points between the corner items' band and the panel
    const float half = panel_->getContentSize().height / 2;
    // On a screen 320 high with a panel 240 high, a band top of 50 gives max(160, 172) = 172, so
    // the panel waits at -148; a band top of 30 gives 152, and the middle, 160, wins.
    const float rest = std::max(screen_.height / 2, cornerItems_->bandTop() + CLEARANCE + half);
    panel_->setPosition(screen_.width / 2, rest - screen_.height);
    return true;
}

engine::Vec2 DayPanelLayer::inPanel(float x, float y) const {
    // The result is in the panel's own coordinates, so it suits children of the panel, not of the
    // layer.
    const engine::Size& size = panel_->getContentSize();
    return {x * size.width, y * size.height};
}

engine::Ref<engine::Label> DayPanelLayer::makeLabel(const std::string& text, float size, engine::Color3B colour) {
    engine::Ref<engine::Label> label = engine::Label::createWithTTF(text, FONT, size);
    label->setColor(colour);
    return label;
}

void DayPanelLayer::addDayLabel(engine::Vec2 at, engine::Color3B colour) {
    // Until this runs getDayLabel returns null; a second call would add another label and leave
    // the first in the panel.
    dayLabel_ = makeLabel(fmt::format("Day {}", PlayerState::getInstance()->getCurrentDay()), DAY_FONT_SIZE, colour);
    dayLabel_->setPosition(inPanel(at.x, at.y));
    panel_->addChild(dayLabel_);
}

void DayPanelLayer::addDarkBox(engine::Size size, engine::Vec2 at, engine::Vec2 anchor) {
    engine::Ref<engine::Sprite> box = BlankSprite::create(size);
    box->setColor(engine::Color3B::black());
    box->setOpacity(BOX_OPACITY);
    box->setAnchorPoint(anchor);
    box->setPosition(inPanel(at.x, at.y));
    panel_->addChild(box);
}

engine::Label* DayPanelLayer::addBalanceRow(const BalanceRow& row, engine::SpriteFrame* icon) {
    addDarkBox(row.box, {row.boxX, row.y});
    engine::Ref<engine::Sprite> picture = engine::Sprite::createWithSpriteFrame(icon);
    picture->setAnchorPoint({0, 0.5f});
    picture->setPosition(inPanel(row.iconX, row.y));
    panel_->addChild(picture);
    engine::Ref<engine::Label> amount = makeLabel("0", AMOUNT_FONT_SIZE, engine::Color3B::white());
    amount->setAnchorPoint({1, 0.5f});
    amount->setPosition(inPanel(row.amountX, row.y));
    panel_->addChild(amount);
    return amount.get();
}

void DayPanelLayer::addButton(engine::SpriteFrame* normal, engine::SpriteFrame* pressed, engine::Vec2 at, float widths,
                              std::function<void()> press) {
    engine::Ref<engine::MenuItem> button = engine::MenuItemSprite::create(
        engine::Sprite::createWithSpriteFrame(normal), engine::Sprite::createWithSpriteFrame(pressed),
        [press = std::move(press)](engine::MenuItem*) { press(); });
    // With `widths` at -0.5, a button 60 wide moves 30 points left.
    button->setPosition(inPanel(at.x, at.y) + engine::Vec2(widths * button->getContentSize().width, 0));
    buttonMenu_->addItem(button);
}

// Every move is relative, so this counts on the waiting position set by initRisingPanel and suits
// one run: a second would lift the panel another screen height.
void DayPanelLayer::arrive(engine::SpriteFrame* picture, float wait, std::function<void()> raised,
                           std::function<void()> arrived) {
    using namespace engine;
    Ref<Sprite> falling = Sprite::createWithSpriteFrame(picture);
    // The panel waits a screen's height below its resting place, the picture starts as far above it.
    falling->setPosition(screen_.width / 2, panel_->getPositionY() + 2 * screen_.height);
    addChild(falling, PANEL_DEPTH);
    // With a screen 320 high and the panel waiting at -160, the picture starts at 480, falls 360
    // to 120, then climbs 40 to 160, where the panel also ends.
    falling->runAction(sequence(easeExponentialOut(moveBy(PICTURE_FALL, {0, -PICTURE_DIP - screen_.height})),
                                delay(wait), call([this, raised = std::move(raised)] {
                                    dim_->setVisible(true);
                                    panel_->runAction(easeSineOut(moveBy(PANEL_RISE, {0, screen_.height})));
                                    raised();
                                }),
                                easeSineOut(moveBy(PANEL_RISE, {0, PICTURE_DIP})), call(std::move(arrived))));
}
