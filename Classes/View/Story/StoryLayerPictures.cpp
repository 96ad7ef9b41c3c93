// The puppet play: the story pictures made, moved and faded at the caption sequence's moments.

#include "Engine/scene/Director.h"
#include "Preferences/ResourceList.h"
#include "View/Story/StoryLayer.h"

using namespace engine;

namespace {

/// Seconds of an entrance slide, eased out.
constexpr float SLIDE_IN = 0.5f;
/// Seconds of a pan of the whole stage by one window width.
constexpr float PAN = 1.0f;

/// Turns a puppet to face left (mirrored) or back to the right.
FiniteAction face(bool left) {
    // The cast is unchecked, so this action may run on sprites alone.
    return callWithTarget([left](Node* node) { static_cast<Sprite*>(node)->setFlippedX(left); });
}

}  // namespace

Ref<Sprite> StoryLayer::puppet(SpriteFrame* frame, Vec2 anchor, Vec2 position, int z) {
    Ref<Sprite> sprite = Sprite::createWithSpriteFrame(frame);
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(position);
    addChild(sprite, z);
    return sprite;
}

void StoryLayer::showStone() {
    const Size win = Director::getInstance()->getWinSize();
    ResourceList* list = ResourceList::getInstance();
    // Anchored at its bottom-right corner and started 100 points past the window's edge, so the
    // slide of -100 leaves it flush with that edge.
    stone_ = puppet(list->storyStone(), {1, 0}, {win.width + 100, 0}, 1);
    const Size stone = stone_->getContentSize();
    // Placed from the stone's position, so the stone must be made first. With a window 480 wide
    // and a stone 200 wide the orb starts at 580 - 100 - 10 = 470 and slides to 370.
    orb_ =
        puppet(list->storyOrb(), {0.5f, 0.5f}, {stone_->getPositionX() - stone.width / 2 - 10, stone.height + 50}, 1);
    // Lets the orb's later fade-out reach the glow, which is its child.
    orb_->setCascadeColorEnabled(true);
    orb_->setCascadeOpacityEnabled(true);

    Ref<Sprite> glow = Sprite::create();
    glow->setPosition(orb_->getContentSize().width / 2, orb_->getContentSize().height / 2);
    orb_->addChild(glow, -1);
    glow->runAction(repeatForever(animate(list->storyOrbGlow())));

    for (Sprite* sprite : {stone_.get(), orb_.get()}) sprite->runAction(easeSineOut(moveBy(SLIDE_IN, {-100, 0})));
}

void StoryLayer::showAsep() {
    ResourceList* list = ResourceList::getInstance();
    asep_ = puppet(list->storyAsep(), {0.5f, 0}, {-45, 0}, 1);
    euis_ = puppet(list->storyEuis(), {0.5f, 0}, {-105, 0}, 1);
    // Asep goes from -45 to 105 and Euis from -105 to 45, a tenth of a second behind.
    asep_->runAction(easeSineOut(moveBy(SLIDE_IN, {150, 0})));
    euis_->runAction(sequence(delay(0.1f), easeSineOut(moveBy(SLIDE_IN, {150, 0}))));
}

void StoryLayer::grabTheOrb() {
    // The orb lands at x 60, between the two at 105 and 45, after half a second, well before its
    // next move starts.
    orb_->runAction(jumpTo(0.5f, {60, asep_->getContentSize().height + 40}, 80, 1));
    for (Sprite* child : {asep_.get(), euis_.get()}) {
        child->runAction(sequence(delay(0.75f), face(true), delay(0.25f), moveBy(0.5f, {-150, 0})));
    }
    // The delay equals the 0.75 + 0.25 the two spend before walking, so all three leave together;
    // the orb ends at -90.
    orb_->runAction(sequence(delay(1.0f), moveBy(0.5f, {-150, 0})));
}

void StoryLayer::moveTheStage() {
    const Size win = Director::getInstance()->getWinSize();
    home_ = puppet(ResourceList::getInstance()->storyHome(), {0, 0}, {-win.width, 0}, 0);
    stone_->runAction(moveBy(PAN, {win.width, 0}));
    // The others wait for the stone's pan to finish. With a window 480 wide Asep then goes from
    // -45 to 435, the orb from -90 to 390 and the home from -480 to 0.
    runAction(sequence(delay(PAN), call([this, win] {
                           for (Sprite* sprite : {asep_.get(), euis_.get(), orb_.get(), home_.get()}) {
                               sprite->runAction(moveBy(PAN, {win.width, 0}));
                           }
                       })));
}

void StoryLayer::bringOrbToHome() {
    // Half the width is the home's middle on screen only once the pan has brought its left edge to
    // 0. The pans take 2 s and the timeline calls this 3 s after moveTheStage.
    const float middle = home_->getContentSize().width / 2;
    asep_->runAction(moveTo(1.0f, {middle + 30, asep_->getPositionY()}));
    euis_->runAction(moveTo(1.0f, {middle - 30, euis_->getPositionY()}));
    orb_->runAction(sequence(moveTo(1.0f, {middle, orb_->getPositionY()}), delay(0.25f), fadeOut(0.1f)));
}

void StoryLayer::showMonster() {
    const Size win = Director::getInstance()->getWinSize();
    ResourceList* list = ResourceList::getInstance();
    monster_ = puppet(list->storyMonster(), {1, 0}, {win.width + 200, 0}, 0);
    monster_->runAction(easeSineOut(moveBy(SLIDE_IN, {-200, 0})));

    // Lets the alarm, a child of Euis, fade with her in hideAllObject.
    euis_->setCascadeColorEnabled(true);
    euis_->setCascadeOpacityEnabled(true);
    Ref<Sprite> alarm = Sprite::createWithSpriteFrame(list->storyTandaSeru());
    alarm->setPosition(euis_->getContentSize().width, euis_->getContentSize().height);
    alarm->setScale(1.25f);
    alarm->setVisible(false);
    euis_->addChild(alarm);

    asep_->runAction(sequence(delay(0.25f), face(false), delay(0.25f)));
    euis_->runAction(sequence(delay(0.25f), face(false), call([alarm = alarm.get()] {
                                  alarm->setVisible(true);
                                  alarm->runAction(easeBounceOut(scaleTo(0.35f, 1.0f)));
                              }),
                              delay(0.25f)));
}

void StoryLayer::hideAllObject() {
    // The stone has been panned out of the window and the orb has already faded, so neither is
    // listed.
    for (Sprite* sprite : {asep_.get(), euis_.get(), home_.get(), monster_.get()}) sprite->runAction(fadeOut(0.5f));
}
