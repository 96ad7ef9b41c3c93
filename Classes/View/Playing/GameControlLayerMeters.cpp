// The HUD's per-frame redraw: the spell buttons' mana, cooldown and glow, the crystal button, the shield and mana
// meters and the coin and crystal counters.

#include <fmt/core.h>

#include <algorithm>

#include "Entities/Euis/Euis.h"
#include "Entities/Fortress/Fortress.h"
#include "Entities/Items/Magic.h"
#include "Entities/Player/PlayerState.h"
#include "Entities/World/GameWorld.h"
#include "Extensions/ButtonPop.h"
#include "Preferences/ResourceList.h"
#include "View/Playing/GameControlLayer.h"

namespace {

// Shield shares below which the meter turns red, then yellow; it is green from 30 % on.
constexpr float HP_RED_BELOW = 0.15f;
// Both limits are exclusive: a share of exactly 0.15 is already yellow.
constexpr float HP_YELLOW_BELOW = 0.3f;
// A counter's icon rests at 0.75 and pops from 0.95.
constexpr float COUNTER_POP_PEAK = 0.95f;
// The same value as the scale the icons are built with; each pop is given it as the size to rest
// at.
constexpr float COUNTER_REST_SCALE = 0.75f;

}  // namespace

// Everything is read afresh each frame, so nothing has to announce a change. The elapsed time is
// not needed.
void GameControlLayer::update(float) {
    if (!gameWorld_) return;
    updateSkillButtons();
    updateGemButton();
    updateMeters();
    updateCounters();
}

void GameControlLayer::updateSkillButtons() {
    Euis* euis = gameWorld_->getEuis();
    constexpr float side = ResourceList::ICON_SIZE;
    for (int slot = 0; slot < SKILL_SLOTS; ++slot) {
        Magic* spell = euis->getSkill(slot);
        engine::Sprite* button = skillButtons_[slot];
        if (!spell || !button) continue;
        auto* icon = static_cast<engine::Sprite*>(button->getChildByTag(SKILL_ICON_TAG));
        engine::Node* glow = button->getChildByTag(SKILL_GLOW_TAG);

        // Without enough mana the colour icon disappears and only the greyed picture behind it is
        // left.
        icon->setVisible(euis->haveEnoughMpForSkill(slot));
        // The colour grows back from the bottom as the cooldown runs out: 1 right after a cast, 0 when ready.
        const float left = std::clamp(spell->getCooldownTimer() / spell->getCooldown(), 0.0f, 1.0f);
        if (const engine::SpriteFrame* frame = ResourceList::getInstance()->iconMagicSprite(spell->getType())) {
            const engine::Vec2 origin = frame->getRect().origin;
            // Texture rows count downwards, so the cut is taken off the top: with a side of 40 and
            // a quarter of the cooldown left, the rectangle starts 10 lower and is 30 high. It is
            // measured from the catalogue's frame because the icon's own rectangle was already cut
            // on an earlier frame.
            icon->setTextureRect(engine::Rect(origin.x, origin.y + left * side, side, side - left * side));
        }

        const bool ready = euis->canExecuteSkill(slot);
        if (!ready) {
            // The glow's visibility doubles as the memory of the last frame, so the button pops
            // once on becoming ready, not on every frame it stays so.
            glow->setVisible(false);
        } else if (!glow->isVisible()) {
            glow->setVisible(true);
            pop_button(button);
        }
    }
}

void GameControlLayer::updateGemButton() {
    ResourceList* list = ResourceList::getInstance();
    // Without a controller the button is grey. This is only its look: a press still reaches
    // restoreMana(), where the controller decides.
    const bool enough = delegate_ && delegate_->isGemEnoughForRestoreMana();
    engine::SpriteFrame* frame = enough ? list->gemButton() : list->gemButtonGrayscale();
    if (!gemButton_->isFrameDisplayed(frame)) gemButton_->setSpriteFrame(frame);
}

void GameControlLayer::updateMeters() {
    const Fortress* fortress = gameWorld_->getFortress();
    // The maximum must be above zero. The casts keep the fraction even if both are whole numbers.
    const float hp = float(fortress->getHp()) / float(fortress->getMaxHP());
    hpMeter_->setScaleX(hp);
    // Of a maximum of 200, 20 points give 0.1 and red, 40 give 0.2 and yellow, 60 give 0.3 and
    // green.
    const int colour = hp < HP_RED_BELOW ? HP_METER_RED : hp < HP_YELLOW_BELOW ? HP_METER_YELLOW : HP_METER_GREEN;
    engine::SpriteFrame* frame = ResourceList::getInstance()->shieldHpMeter(colour);
    if (!hpMeter_->isFrameDisplayed(frame)) hpMeter_->setSpriteFrame(frame);

    const Euis* euis = gameWorld_->getEuis();
    mpMeter_->setScaleX(float(euis->getMp()) / float(euis->getMaxMP()));
}

void GameControlLayer::updateCounters() {
    struct Counter {
        int balance;
        // Refers to the layer's own member, so storing through it below is remembered for the next
        // frame.
        int& shown;
        engine::Sprite* icon;
        engine::Label* label;
    };
    PlayerState* player = PlayerState::getInstance();
    for (const Counter& c : {Counter{player->getCoin(), shownCoin_, coinIcon_, coinLabel_},
                             Counter{player->getGem(), shownGem_, gemIcon_, gemLabel_}}) {
        // Without this the icon would pop on every frame. Several gains within one frame make a
        // single pop.
        if (c.balance == c.shown) continue;
        pop_button(c.icon, COUNTER_POP_PEAK, COUNTER_REST_SCALE);
        c.label->setString(fmt::format("{}", c.balance));
        c.shown = c.balance;
    }
}
