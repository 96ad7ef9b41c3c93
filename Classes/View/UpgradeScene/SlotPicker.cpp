#include "View/UpgradeScene/SlotPicker.h"

#include "Engine/actions/Action.h"
#include "Engine/scene/Director.h"
#include "Extensions/BlankSprite.h"
#include "Extensions/NullFrame.h"

namespace {

constexpr float SLOT_SPACING = 60;                   // points between slot centres
constexpr float EMPTY_SLOT_SIZE = 50;                // points, the tap target of an empty slot
constexpr float OPEN_POP = 1.25f, OPEN_TIME = 0.1f;  // the box's scale as it opens, and seconds back to 1
constexpr float CLOSE_TIME = 0.25f;                  // seconds of the closing fade
constexpr uint8_t DIM_OPACITY = 192;                 // of the black behind the box
constexpr int CLOSE_ACTION_TAG = 0x636c6f;
constexpr int BEHIND = -1;

}  // namespace

void SlotPicker::build(engine::Node* page, engine::SpriteFrame* box, float slotDrop, std::function<void()> closed) {
    closed_ = std::move(closed);
    const engine::Size window = engine::Director::getInstance()->getVisibleSize();
    frame_ = engine::Sprite::createWithSpriteFrame(box);
    frame_->setPosition(window.width / 2, window.height / 2);
    const engine::Size& size = frame_->getContentSize();
    for (int slot = 0; slot < SLOTS; ++slot) {
        slots_[slot] = engine::Sprite::create();
        slots_[slot]->setPosition(size.width / 2 + SLOT_SPACING * (slot - 1), size.height / 2 - slotDrop);
        frame_->addChild(slots_[slot]);
    }
    // The dim covers the whole screen wherever the box stands.
    engine::Ref<engine::Sprite> dim = BlankSprite::create(window);
    dim->setColor(engine::Color3B::black());
    dim->setOpacity(DIM_OPACITY);
    dim->setPosition(size.width / 2, size.height / 2);
    frame_->addChild(dim, BEHIND);
    page->addChild(frame_);
    frame_->setCascadeOpacityEnabled(true);
    frame_->setVisible(false);
}

void SlotPicker::open() {
    if (!frame_) return;
    frame_->stopActionByTag(CLOSE_ACTION_TAG);
    frame_->setVisible(true);
    frame_->setOpacity(255);
    frame_->setScale(OPEN_POP);
    frame_->runAction(engine::easeSineOut(engine::scaleTo(OPEN_TIME, 1.0f)));
}

void SlotPicker::close() {
    if (!isShown()) return;
    frame_->stopActionByTag(CLOSE_ACTION_TAG);
    // The box is a child of its page, so a fade still running goes with the page.
    frame_->runAction(engine::tagged(engine::sequence(engine::fadeTo(CLOSE_TIME, 0), engine::call([this] {
                                                          frame_->setVisible(false);
                                                          if (closed_) closed_();
                                                      })),
                                     CLOSE_ACTION_TAG));
}

void SlotPicker::setSlot(int slot, engine::SpriteFrame* picture) {
    if (!slots_[slot]) return;
    if (picture) {
        slots_[slot]->setSpriteFrame(picture);
        return;
    }
    slots_[slot]->setSpriteFrame(NullFrame::create().get());
    slots_[slot]->setContentSize({EMPTY_SLOT_SIZE, EMPTY_SLOT_SIZE});
}

bool SlotPicker::contains(engine::Vec2 location) const {
    return frame_ && frame_->getBoundingBox().containsPoint(frame_->getParent()->convertToNodeSpace(location));
}

int SlotPicker::slotAt(engine::Vec2 location) const {
    if (!frame_) return -1;
    const engine::Vec2 inBox = frame_->convertToNodeSpace(location);
    for (int slot = 0; slot < SLOTS; ++slot) {
        if (slots_[slot] && slots_[slot]->getBoundingBox().containsPoint(inBox)) return slot;
    }
    return -1;
}
