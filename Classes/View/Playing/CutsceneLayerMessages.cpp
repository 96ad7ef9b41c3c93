// The overlay's short messages: notifications, damage flashes, the combo pop-up and the banners of the day.

#include <fmt/format.h>

#include <algorithm>

#include "Engine/core/Scheduler.h"
#include "Engine/graphics/Sprite.h"
#include "Engine/text/Label.h"
#include "Entities/Player/PlayerState.h"
#include "Helper/Helper.h"
#include "Preferences/Constants.h"
#include "Preferences/ResourceList.h"
#include "View/Playing/CutsceneLayer.h"

using engine::Label;
using engine::Ref;
using engine::Vec2;

namespace {

constexpr float NOTIFICATION_SECONDS = 2.0f;
constexpr float NOTIFICATION_RISE = 20;  // points each later notification pushes the earlier ones up
constexpr float FLASH_SECONDS = 0.5f;
constexpr int TAG_FLASH = 1;
constexpr float COMBO_COOLDOWN_SECONDS = 0.2f;
constexpr int TAG_READY = 42;

/// Where the damage flash stands for each direction, as fractions of the screen: the bottom edge first, then
/// round clockwise through the corners. Even directions show the side picture, odd ones the corner picture.
const Vec2 FLASH_PLACES[] = {{0.5f, 0}, {0, 0}, {0, 0.5f}, {0, 1}, {0.5f, 1}, {1, 1}, {1, 0.5f}, {1, 0}};

}  // namespace

// ---- Notifications ------------------------------------------------------------------------------------------------

void CutsceneLayer::addNotification(const std::string& text) {
    const engine::Size screen = getContentSize();
    Ref<Label> label = Label::createWithBMFont(FONT_NOTIF, text);
    label->setPosition(0.5f * screen.width, screen.height - 100);
    notifications_.push_back(label);
    addChild(label);
    // It stays almost opaque, then drops away.
    Label* shown = label;
    label->runAction(
        engine::sequence(engine::easeExponentialIn(engine::fadeOut(NOTIFICATION_SECONDS)), removeThen([this, shown] {
                             std::erase_if(notifications_, [shown](const Ref<Label>& l) { return l.get() == shown; });
                         })));
    for (const Ref<Label>& each : notifications_) each->setPositionY(each->getPositionY() + NOTIFICATION_RISE);
}

// ---- Damage flash -------------------------------------------------------------------------------------------------

void CutsceneLayer::bloodNotification(int direction) {
    if (direction < 0 || direction >= int(std::size(FLASH_PLACES))) return;
    ResourceList* list = ResourceList::getInstance();
    const bool corner = direction % 2 == 1;
    const engine::Size screen = getContentSize();
    bloodSprite_->setSpriteFrame(corner ? list->bloodNotifCorner() : list->bloodNotifSide());
    bloodSprite_->setAnchorPoint(corner ? Vec2(0, 0) : Vec2(0.5f, 0));
    bloodSprite_->setPosition(FLASH_PLACES[direction].x * screen.width, FLASH_PLACES[direction].y * screen.height);
    bloodSprite_->setRotation(float(direction / 2 * 90));
    // A new hit restarts the flash.
    bloodSprite_->stopActionByTag(TAG_FLASH);
    bloodSprite_->setOpacity(255);
    bloodSprite_->runAction(engine::tagged(engine::fadeTo(FLASH_SECONDS, 0), TAG_FLASH));
}

// ---- Combo --------------------------------------------------------------------------------------------------------

void CutsceneLayer::combo(int count, int maxCombo) {
    // Calls during the throttle are dropped, not queued.
    if (comboCooldown_ > engine::kTimeSlack) return;
    comboCooldown_ = COMBO_COOLDOWN_SECONDS;
    const engine::Size screen = getContentSize();
    const float rx = Helper::random_between(-10, 10);
    const float ry = Helper::random_between(-10, 10);
    Ref<Label> label = Label::createWithBMFont(FONT_18, fmt::format("x{}", count));
    label->setPosition(0.85f * screen.width + rx, 0.7f * screen.height + ry);
    label->setScale(count >= maxCombo ? 1.75f : 1.25f);
    label->runAction(engine::spawn(
        engine::scaleTo(0.25f, 1.0f),
        engine::sequence(engine::easeExponentialOut(engine::fadeOut(constants::COMBO_DELAY)), engine::removeSelf())));
    // Above the scene's other layers; an overlay standing alone keeps it itself.
    (getParent() ? getParent() : this)->addChild(label);
}

// ---- Banners ------------------------------------------------------------------------------------------------------

namespace {

/// A banner bounces in from `startScale` over `entry` seconds (none when 0), then `pulses` times: fades in over
/// `fadeIn` (none when 0; with one it starts clear), holds `hold`, fades out over `fadeOut`. Then it goes and
/// calls back, unless it calls back on screen, between its last hold and fade. A negative hold keeps it.
struct BannerStyle {
    const char* font;
    engine::Color3B colour;
    float startScale;
    float entry;
    float fadeIn;
    float hold;
    float fadeOut;
    int pulses;
    bool callsBackOnScreen;
};

constexpr engine::Color3B WHITE{255, 255, 255};

/// By CutsceneLayer::Banner.
const BannerStyle BANNERS[] = {
    // font, colour, start scale, entry, fade-in, hold, fade-out, pulses, calls back on screen
    {CutsceneLayer::FONT_DAY, WHITE, 1.3f, 0.5f, 0, 1.0f, 0.5f, 1, true},          // the day
    {CutsceneLayer::FONT_18, WHITE, 1.1f, 0.75f, 0, -1, 0, 1, false},              // ready: it stays
    {CutsceneLayer::FONT_18, WHITE, 1.1f, 0.75f, 0, 1.0f, 0.05f, 1, false},        // the waves
    {CutsceneLayer::FONT_DAY, {255, 32, 32}, 1, 0, 0.25f, 0.5f, 0.25f, 3, false},  // the boss's warning
};

}  // namespace

void CutsceneLayer::showBanner(Banner banner, const std::string& text, std::function<void()> onDone, int tag) {
    const BannerStyle& style = BANNERS[int(banner)];
    const engine::Size screen = getContentSize();
    Ref<Label> label = Label::createWithBMFont(style.font, text);
    label->setPosition(0.5f * screen.width, 0.625f * screen.height);
    label->setColor(style.colour);
    std::vector<engine::FiniteAction> steps;
    if (style.entry > 0) {
        label->setScale(style.startScale);
        steps.push_back(engine::easeBounceOut(engine::scaleTo(style.entry, 1.0f)));
    }
    if (style.hold >= 0) {
        if (style.fadeIn > 0) label->setOpacity(0);
        for (int pulse = 1; pulse <= style.pulses; ++pulse) {
            if (style.fadeIn > 0) steps.push_back(engine::fadeIn(style.fadeIn));
            steps.push_back(engine::delay(style.hold));
            if (style.callsBackOnScreen && pulse == style.pulses) steps.push_back(engine::call(onDone));
            steps.push_back(engine::fadeOut(style.fadeOut));
        }
        steps.push_back(style.callsBackOnScreen ? engine::FiniteAction(engine::removeSelf()) : removeThen(onDone));
    }
    if (!steps.empty()) label->runAction(engine::sequence(std::move(steps)));
    addChild(label, 0, tag);
}

void CutsceneLayer::showCurrentDay(std::function<void()> onDone) {
    showBanner(Banner::Day, fmt::format("DAY {}", PlayerState::getInstance()->getCurrentDay()), std::move(onDone));
}

void CutsceneLayer::prepare() { showBanner(Banner::Ready, "GET READY...", nullptr, TAG_READY); }

void CutsceneLayer::startSpawning() {
    removeChildByTag(TAG_READY);
    showBanner(Banner::Wave, "HERE THEY COME!", nullptr);
}

void CutsceneLayer::firstWave(std::function<void()> onDone) {
    showBanner(Banner::Wave, "HUGE WAVE APPROACHING", std::move(onDone));
}

void CutsceneLayer::finalWave(std::function<void()> onDone) {
    showBanner(Banner::Wave, "FINAL WAVE", std::move(onDone));
}

void CutsceneLayer::bossWarning(std::function<void()> onDone) {
    showBanner(Banner::Warning, "WARNING!", std::move(onDone));
}
