// Building the controls and HUD, and their life on stage.

#include "View/Playing/GameControlLayer.h"

#include "Engine/scene/Director.h"
#include "Entities/Euis/Euis.h"
#include "Entities/Items/Magic.h"
#include "Entities/Magic/MagicSprite.h"
#include "Entities/World/GameWorld.h"
#include "Preferences/ResourceList.h"

namespace {

// The container picture is shared by both sticks; only the knob differs between them.
constexpr const char* JOYSTICK_CONTAINER = "joystick_container_active-hd.png";
constexpr const char* JOYSTICK_MOVE_KNOB = "joystick_move-hd.png";
constexpr const char* JOYSTICK_SHOOT_KNOB = "joystick_shoot-hd.png";
constexpr const char* COUNTER_FONT = "font_digit-hd.fnt";

constexpr float JOYSTICK_RADIUS = 32;  // points
constexpr float JOYSTICK_MARGIN = 25;  // points from the bottom and the side
constexpr float EDGE_MARGIN = 10;      // points between the top elements and the screen's edges
constexpr float SIGN_GAP = 15;         // points between a stick's top and its sign
// Has to equal the rest scale in the counters' redraw, which hands that value to each pop;
// otherwise an icon would change size for good the first time its balance changes.
constexpr float COUNTER_ICON_SCALE = 0.75f;
constexpr float GEM_BUTTON_SIDE = 50;  // points of the crystal button's touch area

}  // namespace

engine::Ref<GameControlLayer> GameControlLayer::create() { return engine::create<GameControlLayer>(); }

bool GameControlLayer::init() {
    if (!BackKeyLayer::init()) return false;
    buildJoysticks();
    // buildJoysticks() has no result of its own, so a failed stick shows up here as a null
    // reference. Going on would crash in buildSigns(), which reads the position and size of both.
    if (!moveJoystick_ || !shootJoystick_) return false;

    const engine::Size size = getContentSize();
    engine::Ref<engine::Sprite> pause =
        engine::Sprite::createWithSpriteFrame(ResourceList::getInstance()->pauseButton());
    pause->setPosition(pauseButtonX(pause->getContentSize().width), size.height - 36);
    // The member is a plain pointer: the layer's child list keeps the sprite alive once the local
    // reference is gone. The bar, the signs and the spell buttons are held the same way.
    pauseButton_ = pause.get();
    addChild(pause);

    buildInformationBar();
    buildSigns();

    // Matches the "0" the counter labels are built with, so a balance of zero needs no redraw and
    // any other is written, with a pop, by the first update.
    shownCoin_ = shownGem_ = 0;
    // With all three flags true, taking a stick neither hides a sign nor starts the monster
    // spawner; joystickControlBegan() acts only on flags that are false.
    moveSignDone_ = shootSignDone_ = handSignDone_ = true;
    // -1 means no aim. onTouchBegan() turns every new finger away while a slot number stands here.
    activeSkill_ = -1;
    activeTouch_ = nullptr;
    pauseEnabled_ = skillEnabled_ = cameraJoystickActive_ = false;
    return true;
}

// Just right of the middle; on a screen as narrow as 4:3 that would reach under the first spell button's glow, so
// there the button stands midway between the bar and the glow.
float GameControlLayer::pauseButtonX(float pauseWidth) const {
    ResourceList* list = ResourceList::getInstance();
    const float width = getContentSize().width;
    // A frame lost with a damaged sheet is as wide as nothing.
    const auto widthOf = [](const engine::SpriteFrame* frame) { return frame ? frame->getOriginalSize().width : 0; };
    const float barRight = EDGE_MARGIN + widthOf(list->informationBarFrame());
    // The glow is centred on its button, so only half of its extra width reaches out to the left.
    // The clamp keeps a missing or small glow from counting as negative spill.
    const float glowSpill = std::max(widthOf(list->skillButtonGlow()) - ResourceList::ICON_SIZE, 0.0f) / 2;
    // Left edge of slot 0's glow. It repeats the spacing setGameWorld() uses, one icon and one
    // margin per slot, so the two have to change together.
    const float spellsLeft = width - SKILL_SLOTS * (ResourceList::ICON_SIZE + EDGE_MARGIN) - glowSpill;
    const float x = width / 2 + 20;
    // With a width of 480 and a 40-point button, x is 260 and the button ends at 280. If the glow
    // starts at 290 it stays there; if the glow starts at 270 and the bar ends at 200, it moves to
    // 235.
    return x + pauseWidth / 2 <= spellsLeft ? x : (barRight + spellsLeft) / 2;
}

void GameControlLayer::buildJoysticks() {
    const engine::Size size = getContentSize();
    // Each stick floats in the lower three quarters of its half of the screen.
    const engine::Rect moveBox(0, 0, size.width / 2, size.height * 3 / 4);
    const engine::Rect shootBox(size.width / 2, 0, size.width / 2, size.height * 3 / 4);
    // The stick is held by reference, so the loop's assignment fills the layer's own member even
    // though each Side is const.
    struct Side {
        engine::Ref<VirtualJoystick>& stick;
        const char* knob;
        engine::Rect box;
        engine::StickSide keys;
    };
    for (const Side& side : {Side{moveJoystick_, JOYSTICK_MOVE_KNOB, moveBox, engine::StickSide::Left},
                             Side{shootJoystick_, JOYSTICK_SHOOT_KNOB, shootBox, engine::StickSide::Right}}) {
        side.stick = VirtualJoystick::create(JOYSTICK_CONTAINER, JOYSTICK_CONTAINER, side.knob);
        // Leaves this stick, and any after it, null for init() to find.
        if (!side.stick) return;
        side.stick->setDelegate(this);
        side.stick->setSpeedRatio(1.0f);
        side.stick->setRadius(JOYSTICK_RADIUS);
        side.stick->setFloating(true);
        side.stick->setBoundaryBox(side.box);
        side.stick->setKeySide(side.keys);
        addChild(side.stick);
    }
    // The home positions are worked out from the sticks' sizes, so both must exist by now.
    // buildSigns() reads these positions later.
    moveJoystick_->setPosition(moveJoystickHome());
    shootJoystick_->setPosition(shootJoystickHome());
}

engine::Vec2 GameControlLayer::moveJoystickHome() const {
    const engine::Size stick = moveJoystick_->getContentSize();
    return {stick.width / 2 + JOYSTICK_MARGIN, stick.height / 2 + JOYSTICK_MARGIN};
}

// Mirror image of the move stick's home: on a 480-point screen a 100-point stick is centred at x
// 405, so its right edge ends 25 points short of the side.
engine::Vec2 GameControlLayer::shootJoystickHome() const {
    const engine::Size stick = shootJoystick_->getContentSize();
    return {getContentSize().width - stick.width / 2 - JOYSTICK_MARGIN, stick.height / 2 + JOYSTICK_MARGIN};
}

void GameControlLayer::buildInformationBar() {
    ResourceList* list = ResourceList::getInstance();
    const engine::Size size = getContentSize();

    engine::Ref<engine::Sprite> bar = engine::Sprite::createWithSpriteFrame(list->informationBarFrame());
    // Anchored at the top-left corner, so the position below is that corner and lies one margin
    // from both screen edges.
    bar->setAnchorPoint({0, 1});
    bar->setPosition(EDGE_MARGIN, size.height - EDGE_MARGIN);
    bar->setCascadeOpacityEnabled(true);
    informationBar_ = bar.get();
    addChild(bar);
    const float barHeight = bar->getContentSize().height;

    // Positions are in the bar's own space, measured up from its bottom edge, which is why offsets
    // from the top are written as barHeight minus something.
    auto addToBar = [&](engine::SpriteFrame* frame, engine::Vec2 anchor, engine::Vec2 position) {
        engine::Ref<engine::Sprite> piece = engine::Sprite::createWithSpriteFrame(frame);
        piece->setAnchorPoint(anchor);
        piece->setPosition(position);
        bar->addChild(piece);
        return piece.get();
    };
    // The left anchor matters: updateMeters() scales the meter horizontally, and it must shrink
    // towards its left end. The same holds for the mana meter.
    hpMeter_ = addToBar(list->shieldHpMeter(HP_METER_GREEN), {0, 1}, {43, barHeight - 9});
    mpMeter_ = addToBar(list->shieldMpMeter(), {0, 1}, {43, barHeight - 23});
    // Stands in the same corner of the bar as the touch square set below. Presses are tested
    // against that square, not against this sprite, so moving one means moving the other.
    gemButton_ = addToBar(list->gemButton(), {0, 1}, {0, barHeight});
    // The bar's top-left corner as it stands at build time; the slides do not move it.
    gemButtonRect_ =
        engine::Rect(EDGE_MARGIN, size.height - EDGE_MARGIN - GEM_BUTTON_SIDE, GEM_BUTTON_SIDE, GEM_BUTTON_SIDE);

    // The label parameter is a reference to a pointer, through which the new label is stored in
    // the layer's member.
    auto addCounter = [&](engine::SpriteFrame* frame, float x, engine::Label*& label) {
        engine::Sprite* icon = addToBar(frame, {0.5f, 0.5f}, {x, 6});
        icon->setScale(COUNTER_ICON_SCALE);
        // The bar passes its opacity to the icon, but the icon needs this flag too before its
        // label fades along.
        icon->setCascadeOpacityEnabled(true);
        engine::Ref<engine::Label> text = engine::Label::createWithBMFont(COUNTER_FONT, "0");
        text->setAnchorPoint({0, 0.5f});
        const engine::Size iconSize = icon->getContentSize();
        // The label is a child of the icon and scales with it: the gap of 4 shows as 3 points at
        // rest, and a pop enlarges picture and number together.
        text->setPosition(iconSize.width + 4, iconSize.height / 2);
        label = text.get();
        icon->addChild(text);
        return icon;
    };
    coinIcon_ = addCounter(list->currencyCoin(), 60, coinLabel_);
    gemIcon_ = addCounter(list->currencyGem(), 140, gemLabel_);
}

void GameControlLayer::buildSigns() {
    ResourceList* list = ResourceList::getInstance();
    auto addSign = [this](engine::SpriteFrame* frame, engine::Vec2 position) {
        engine::Ref<engine::Sprite> sign = engine::Sprite::createWithSpriteFrame(frame);
        sign->setAnchorPoint({0.5f, 0});
        // Signs are built transparent and stay unseen until they are faded in.
        sign->setOpacity(0);
        sign->setPosition(position);
        addChild(sign);
        return sign.get();
    };
    // For a 100-point stick centred at height 75, the top is at 125 and the sign's foot at 140.
    // The sign is a child of the layer, so it does not follow a stick that floats away.
    auto aboveStick = [](VirtualJoystick* stick) {
        return stick->getPosition() + engine::Vec2(0, stick->getContentSize().height / 2 + SIGN_GAP);
    };
    moveSign_ = addSign(list->joystickMovementSign(), aboveStick(moveJoystick_.get()));
    shootSign_ = addSign(list->joystickShootSign(), aboveStick(shootJoystick_.get()));
    handSign_ = addSign(list->handOnControl(), {getContentSize().width / 2, 0});
}

// Can be called again, and must be when the mage's slots change: the icons are chosen here, and
// updateSkillButtons() expects an icon and a glow on the button of every slot that holds a spell.
void GameControlLayer::setGameWorld(GameWorld* world) {
    gameWorld_ = world;
    const engine::Size size = getContentSize();
    for (int slot = 0; slot < SKILL_SLOTS; ++slot) {
        if (skillButtons_[slot]) removeChild(skillButtons_[slot]);
        engine::Ref<engine::Sprite> button = makeSkillButton(slot);
        const engine::Size b = button->getContentSize();
        // Slot 2 rightmost; the three are 10 points apart and from the edges.
        const float rightOfSlot = float(SKILL_SLOTS - 1 - slot);
        // With 40-point buttons on a 480-point screen, slots 0, 1 and 2 are centred at 350, 400
        // and 450.
        button->setPosition(size.width - b.width / 2 - (rightOfSlot + 1) * EDGE_MARGIN - rightOfSlot * b.width,
                            size.height - b.height / 2 - EDGE_MARGIN);
        skillButtons_[slot] = button.get();
        addChild(button);
    }
}

engine::Ref<engine::Sprite> GameControlLayer::makeSkillButton(int slot) const {
    Magic* spell = gameWorld_ ? gameWorld_->getEuis()->getSkill(slot) : nullptr;
    // Covers a missing world as well as an empty slot. This button has no tagged children, and the
    // redraw skips slots without a spell.
    if (!spell) return MagicSprite::getEmptyIconSprite();

    engine::Ref<engine::Sprite> button = MagicSprite::getIconSpriteBg(spell->getType());
    button->setCascadeOpacityEnabled(true);
    engine::Ref<engine::Sprite> icon = MagicSprite::getIconSprite(spell->getType());
    // Pinned at the bottom-left corner, so that when the redraw cuts the icon's height the
    // remaining colour stays at the bottom over the greyed picture.
    icon->setAnchorPoint({0, 0});
    icon->setPosition(0, 0);
    button->addChild(icon, 0, SKILL_ICON_TAG);
    // Shown from the start, so that a spell ready when the day begins glows without a pop.
    engine::Ref<engine::Sprite> glow =
        engine::Sprite::createWithSpriteFrame(ResourceList::getInstance()->skillButtonGlow());
    const engine::Size b = button->getContentSize();
    glow->setPosition(b.width / 2, b.height / 2);
    button->addChild(glow, 0, SKILL_GLOW_TAG);
    return button;
}

// ---- Life on stage ------------------------------------------------------------------------------------------------

void GameControlLayer::onEnter() {
    BackKeyLayer::onEnter();
    touchListener_ = engine::TouchListener::create();
    // A finger accepted by onTouchBegan() goes no further down to the listeners beneath.
    touchListener_->setSwallowTouches(true);
    // The callbacks hold a bare pointer to the layer, so the listener must not outlive its time on
    // stage; onExit() removes it.
    touchListener_->onTouchBegan = [this](engine::Touch* touch) { return onTouchBegan(touch); };
    touchListener_->onTouchMoved = [this](engine::Touch* touch) { onTouchMoved(touch); };
    touchListener_->onTouchEnded = [this](engine::Touch* touch) { onTouchEnded(touch); };
    touchListener_->onTouchCancelled = [this](engine::Touch* touch) { onTouchEnded(touch); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touchListener_, this);
    showController(false, false);
}

void GameControlLayer::onEnterTransitionDidFinish() {
    BackKeyLayer::onEnterTransitionDidFinish();
    // Redrawing waits for the end of the transition; until then the meters and counters look as
    // they were built.
    scheduleUpdate();
}

void GameControlLayer::onExit() {
    engine::Director::getInstance()->getEventDispatcher()->removeEventListener(touchListener_.get());
    // onEnter() makes a fresh listener each time, so the old one is not kept.
    touchListener_ = nullptr;
    BackKeyLayer::onExit();
}
