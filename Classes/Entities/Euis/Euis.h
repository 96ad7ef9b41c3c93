#pragma once

#include <array>

#include "Engine/core/Geometry.h"
#include "Engine/core/Ref.h"
#include "Helper/RegenClock.h"

class EuisSprite;
class Magic;

/// The companion mage. She stands on the fortress, holds the three spells the player equipped, and pays for them
/// from a mana pool that refills one tick every two seconds. She has no body, never moves and cannot be hurt. The
/// battle control asks her whether a spell may start, lets her pay for a cast, and refills her mana for gems; the
/// HUD reads her mana and her spells' cooldowns, and the spells scale their damage by her magic attack.
class Euis : public engine::RefCounted {
public:
    /// Mana before upgrades.
    static constexpr int EUIS_BASE_MP = 100;
    /// Mana added per regeneration tick before upgrades.
    static constexpr int EUIS_BASE_MP_REGEN = 1;
    /// Magic attack, the factor of every spell's damage.
    static constexpr int EUIS_BASE_MATK = 100;
    /// Seconds between regeneration ticks.
    static constexpr float EUIS_REGEN_DELAY = 2.0f;
    /// Spell slots.
    static constexpr int SKILL_SLOTS = 3;

    /// A mage standing at a position in metres, with her view and empty slots.
    static engine::Ref<Euis> create(engine::Vec2 position);
    // Out of line, where the view's and the spells' types are complete.
    Euis();
    ~Euis() override;
    bool initWithPosition(engine::Vec2 position);

    /// Runs the spells' cooldowns, then regenerates; seconds of scaled time.
    void update(float dt);

    /// The spell in a slot 0 to 2; null for an empty slot or one outside the range.
    Magic* getSkill(int slot) const;
    /// Puts a spell, or null, into a slot 0 to 2; other slots are ignored.
    void setSkill(engine::Ref<Magic> spell, int slot);
    /// Whether her mana pays for the slot's spell; true for an empty slot.
    bool haveEnoughMpForSkill(int slot) const;
    /// Whether the slot holds a spell that she can pay for and that has cooled down.
    bool canExecuteSkill(int slot) const;
    /// Pays for a cast (mana stops at 0) and plays the casting pose at the pace of slow motion.
    void executeSkill(Magic* spell);
    /// Whether mana is at its cap.
    bool isManaFull() const { return mp_ >= maxMP_; }
    /// Fills mana to the cap and makes every held spell ready.
    void restoreMana();

    int getMp() const { return mp_; }
    void setMp(int mp) { mp_ = mp; }
    int getMaxMP() const { return maxMP_; }
    void setMaxMP(int maxMP) { maxMP_ = maxMP; }
    /// Mana added per regeneration tick.
    int getMpRegen() const { return mpRegen_; }
    void setMpRegen(int mpRegen) { mpRegen_ = mpRegen; }
    /// Magic attack.
    int getMatk() const { return matk_; }
    void setMatk(int matk) { matk_ = matk; }
    /// Where she stands, metres; setting it does not move the view.
    engine::Vec2 getPosition() const { return position_; }
    void setPosition(engine::Vec2 position) { position_ = position; }
    /// The view.
    EuisSprite* getSprite() const { return sprite_.get(); }

private:
    int mp_ = EUIS_BASE_MP;
    int maxMP_ = EUIS_BASE_MP;
    int mpRegen_ = EUIS_BASE_MP_REGEN;
    int matk_ = EUIS_BASE_MATK;
    engine::Vec2 position_;
    engine::Ref<EuisSprite> sprite_;
    std::array<engine::Ref<Magic>, SKILL_SLOTS> skills_;
    RegenClock regen_{EUIS_REGEN_DELAY};
};
