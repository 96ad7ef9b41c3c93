// The tutorials' pointers: an arrow that bobs at a bar, and a finger that presses buttons or drags a spell.

#include "Engine/graphics/Sprite.h"
#include "Engine/graphics/SpriteFrame.h"
#include "Preferences/ResourceList.h"
#include "View/Playing/CutsceneLayer.h"

using engine::FiniteAction;
using engine::Ref;
using engine::Vec2;

namespace {

enum class Gesture {
    Bob,   ///< the arrow rises and falls twice
    Taps,  ///< the finger presses and lets go `taps` times
    Drag,  ///< the finger presses, drags to the target and lets go
};

/// A pointer stands at `fraction` of the screen plus `offset` points, unless its caller names the point its tip
/// must touch.
struct PointerRow {
    Vec2 fraction;
    Vec2 offset;
    Gesture gesture;
    int taps;
};

/// By CutsceneLayer::Pointer.
const PointerRow POINTERS[] = {
    {{0, 1}, {120, -100}, Gesture::Bob, 0},         // the health bar
    {{1, 1}, {-155, -100}, Gesture::Bob, 0},        // the spell buttons
    {{1, 1}, {-130, -55}, Gesture::Drag, 0},        // from a spell button onto the battlefield
    {{0, 1}, {65, -55}, Gesture::Taps, 3},          // the crystal button
    {{0.5f, 0.5f}, {205, -115}, Gesture::Taps, 2},  // the shop's upgrade button
    {{0.5f, 0.5f}, {220, -120}, Gesture::Taps, 2},  // the shop's equip button
    {{0.5f, 0.5f}, {-20, -10}, Gesture::Taps, 2},   // the slot an item is equipped to
};

constexpr float BOB_SECONDS = 0.3f;  // each fade and each rise or fall of the arrow
constexpr float BOB_HEIGHT = 20;     // points
constexpr float FINGER_FADE_SECONDS = 0.2f;
constexpr float FINGER_BEAT_SECONDS = 0.3f;  // before and after each press and release
constexpr float DRAG_SECONDS = 1.25f;
/// Where the finger's tip touches, from its picture's middle, points.
constexpr Vec2 FINGER_TIP{-30, 20};

/// The finger's picture pressed or lifted.
FiniteAction press(bool down) {
    ResourceList* list = ResourceList::getInstance();
    Ref<engine::SpriteFrame> frame = down ? list->tutorialFingerTouch() : list->tutorialFinger();
    return engine::callWithTarget(
        [frame](engine::Node* finger) { static_cast<engine::Sprite*>(finger)->setSpriteFrame(frame.get()); });
}

}  // namespace

void CutsceneLayer::showPointer(Pointer pointer, std::function<void()> onDone, Vec2 target, std::optional<Vec2> tip) {
    const PointerRow& row = POINTERS[int(pointer)];
    const engine::Size screen = getContentSize();
    ResourceList* list = ResourceList::getInstance();
    Ref<engine::Sprite> sprite = engine::Sprite::createWithSpriteFrame(
        row.gesture == Gesture::Bob ? list->tutorialArrow() : list->tutorialFinger());
    sprite->setPosition(
        tip ? *tip - FINGER_TIP
            : Vec2(row.fraction.x * screen.width + row.offset.x, row.fraction.y * screen.height + row.offset.y));
    sprite->setOpacity(0);

    std::vector<FiniteAction> steps;
    switch (row.gesture) {
        case Gesture::Bob:
            steps = {engine::fadeIn(BOB_SECONDS),
                     engine::moveBy(BOB_SECONDS, {0, BOB_HEIGHT}),
                     engine::moveBy(BOB_SECONDS, {0, -BOB_HEIGHT}),
                     engine::moveBy(BOB_SECONDS, {0, BOB_HEIGHT}),
                     engine::moveBy(BOB_SECONDS, {0, -BOB_HEIGHT}),
                     engine::fadeOut(BOB_SECONDS)};
            break;
        case Gesture::Taps:
            steps.push_back(engine::fadeIn(FINGER_FADE_SECONDS));
            for (int i = 0; i < row.taps; ++i) {
                steps.insert(steps.end(), {engine::delay(FINGER_BEAT_SECONDS), press(true),
                                           engine::delay(FINGER_BEAT_SECONDS), press(false)});
            }
            steps.push_back(engine::fadeOut(FINGER_FADE_SECONDS));
            break;
        case Gesture::Drag: {
            // The finger's tip, not its picture's middle, ends on the target.
            const Vec2 end = Vec2(0.5f * screen.width, 0.5f * screen.height) + target - FINGER_TIP;
            steps = {engine::fadeIn(FINGER_FADE_SECONDS),
                     engine::delay(FINGER_BEAT_SECONDS),
                     press(true),
                     engine::delay(FINGER_BEAT_SECONDS),
                     engine::easeSineInOut(engine::moveTo(DRAG_SECONDS, end)),
                     engine::delay(FINGER_BEAT_SECONDS),
                     press(false),
                     engine::delay(FINGER_BEAT_SECONDS),
                     engine::fadeOut(FINGER_FADE_SECONDS)};
            break;
        }
    }
    steps.push_back(removeThen(std::move(onDone)));
    sprite->runAction(engine::sequence(std::move(steps)));
    addChild(sprite);
}

void CutsceneLayer::pointHealthbar(std::function<void()> onDone) { showPointer(Pointer::HealthBar, std::move(onDone)); }

void CutsceneLayer::pointSkillbar(std::function<void()> onDone) { showPointer(Pointer::SkillBar, std::move(onDone)); }

void CutsceneLayer::showHowYouUseSkill(std::function<void()> onDone, Vec2 target) {
    showPointer(Pointer::UseSkill, std::move(onDone), target);
}

void CutsceneLayer::showHowYouRestoreMana(std::function<void()> onDone) {
    showPointer(Pointer::RestoreMana, std::move(onDone));
}

void CutsceneLayer::showUpgradeButton(std::function<void()> onDone, std::optional<Vec2> tip) {
    showPointer(Pointer::UpgradeButton, std::move(onDone), {}, tip);
}

void CutsceneLayer::showEquipButton(std::optional<Vec2> tip) { showPointer(Pointer::EquipButton, nullptr, {}, tip); }

void CutsceneLayer::showEquipAssignButton(std::optional<Vec2> tip) {
    showPointer(Pointer::EquipAssignButton, nullptr, {}, tip);
}
