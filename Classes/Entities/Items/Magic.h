#pragma once

#include "Engine/core/Geometry.h"
#include "Engine/core/Ref.h"
#include "Entities/Items/Buyable.h"
#include "Entities/Magic/StrikeArea.h"

class MagicSprite;

/// A spell of the mage. One object serves as the shop item (bought with gems, levelled up to its kind's highest
/// level) and as the equipped spell in battle, where it holds its level's stats, the mana it costs, its cooldown
/// and the effect sprite that plays it. All eleven kinds share this body and one table of levels; a kind's
/// class names its own stats and holds the callback interface of the spell controller.
class Magic : public Buyable {
public:
    /// Seconds before a cast spell can be cast again, for every spell and level.
    static constexpr float MAGIC_COOLDOWN = 15.0f;

    /// A new spell of the kind at a 1-based level; null for a kind outside the enumeration or a level outside 1
    /// to the kind's highest.
    static engine::Ref<Magic> createMagic(MagicType type, int level);
    /// The highest level of a kind (10, or 5 for the black hole), without making an item; 0 for an unknown kind.
    static int maxLevelOf(MagicType type);

    // Out of line, where the sprite type is complete.
    Magic();
    ~Magic() override;

    /// Which spell this is.
    MagicType getType() const { return type_; }
    int getKind() const override { return type_; }
    /// Whether the spell is aimed at a point of the battlefield before it is cast.
    bool getNeedTarget() const { return needTarget_; }
    /// Mana one cast costs at this level.
    int getManacost() const { return manacost_; }
    /// Length of the cooldown, seconds.
    float getCooldown() const { return MAGIC_COOLDOWN; }
    /// Cooldown left, seconds; 0 or less when ready.
    float getCooldownTimer() const { return cooldownTimer_; }
    /// The effect sprite, null until it is assigned.
    MagicSprite* getSprite() const { return sprite_.get(); }

    /// Makes and keeps the spell's effect sprite; the world build calls it once per equipped spell.
    virtual void assignSprite();
    /// Casts: the cooldown starts and the sprite plays the effect, which reports to the spell controller.
    virtual void execute();
    /// Runs the cooldown down by a frame's time, seconds of scaled time.
    void update(float dt);
    /// Whether the spell can be cast: its cooldown has run out.
    virtual bool isReady() const { return cooldownTimer_ <= 0; }
    /// Makes the spell ready at once (the mage's mana refill).
    void resetCooldown() { cooldownTimer_ = 0; }

protected:
    /// The stats of one spell level. A kind reads only its own.
    struct Stats {
        float radius = 0;          // metres, aimed spells
        float damage = 0;          // multiple of the mage's magic attack, per cast
        float duration = 0;        // seconds of the freeze, burn, slow, vortex or buff
        float dps = 0;             // burn damage per tick, multiple of the magic attack
        float slowPercentage = 0;  // slow fraction
        float amount = 0;          // healed fraction of the maximum HP
        int hits = 0;              // strikes per cast
    };

    /// Sets up the spell of a kind at a level; false for a level outside the kind's range.
    bool initKind(MagicType type, int level);

    Stats stats_;
    engine::Ref<MagicSprite> sprite_;

private:
    MagicType type_ = MAGIC_TYPE_ICE1;
    bool needTarget_ = false;
    int manacost_ = 0;
    float cooldownTimer_ = 0;
};

/// The aiming interface of the aimed spells, through which the spell controller moves and shows the aiming
/// circle. Points are world metres.
class TargetedMagicDelegate {
public:
    /// Stores the aim point.
    virtual void setTargetPosition(engine::Vec2 target) = 0;
    /// Aiming starts.
    virtual void activate() = 0;
    /// Aiming ends without a cast.
    virtual void cancel() = 0;
    /// The aim point.
    virtual engine::Vec2 getTargetDlgt() = 0;
    /// The spell's radius.
    virtual float getRadiusDlgt() = 0;

protected:
    ~TargetedMagicDelegate() = default;
};

/// A spell aimed at a point: the player drags the aiming circle and releases it to cast there. The cooldown and
/// the effect start when the circle's burst ends; until then the spell is not ready, so that no second aim can
/// start over the burst.
class AimedMagic : public Magic, public TargetedMagicDelegate {
public:
    void execute() override;
    bool isReady() const override { return !bursting_ && Magic::isReady(); }
    void setTargetPosition(engine::Vec2 target) override { target_ = target; }
    void activate() override;
    void cancel() override;
    engine::Vec2 getTargetDlgt() override { return target_; }
    float getRadiusDlgt() override { return stats_.radius; }

    /// Whether the player is aiming the spell.
    bool getActivated() const { return activated_; }
    /// The aim point, metres.
    engine::Vec2 getTarget() const { return target_; }
    /// Radius of the struck area, metres.
    float getRadius() const { return stats_.radius; }
    /// Whether the circle's burst of a cast is playing.
    bool getBursting() const { return bursting_; }

protected:
    /// The circle that a cast released now strikes.
    StrikeArea strikeArea() const { return StrikeArea::around(target_, stats_.radius); }

private:
    bool activated_ = false;
    bool bursting_ = false;
    engine::Vec2 target_;
};

/// A spell that strikes random points of the visible battlefield.
class ScreenMagic : public Magic {
public:
    /// The visible part of the battlefield, metres.
    const engine::Rect& getScreenArea() const { return screenArea_; }
    void setScreenArea(const engine::Rect& area) { screenArea_ = area; }

protected:
    /// The view that a cast started now strikes.
    StrikeArea strikeArea() const { return StrikeArea::inside(screenArea_); }

private:
    engine::Rect screenArea_;
};

class Asep;
class Fortress;

/// A spell cast at the press of its button on the hero and, for some kinds, the fortress. The two targets
/// are set by the spell controller at each cast; the battle world owns them for the whole day.
class InstantMagic : public Magic {
public:
    /// The hero the spell acts on.
    Asep* getAsep() const { return asep_; }
    void setAsep(Asep* asep) { asep_ = asep; }
    /// The fortress, for the kinds that also act on it; null for the others.
    Fortress* getFortress() const { return fortress_; }
    /// The spell takes effect now: it tells the spell controller.
    virtual void reportCast() = 0;

protected:
    void setFortress(Fortress* fortress) { fortress_ = fortress; }

private:
    Asep* asep_ = nullptr;
    Fortress* fortress_ = nullptr;
};
