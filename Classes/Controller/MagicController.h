#pragma once
// The spell controller of a played day.

#include <functional>

#include "Engine/core/Geometry.h"
#include "Engine/core/Ref.h"
#include "Entities/Items/MagicDelegates.h"

class AimedMagic;
class Buff;
class GameWorld;
class GameWorldLayer;
class Magic;
class Monster;

/// What the spell controller asks of the battle controller. Slow motion and darkening are counted requests:
/// each start is matched by exactly one stop.
class MagicControllerDelegate {
public:
    /// Opens one slow-motion request.
    virtual void startSlowMotion() = 0;
    /// Closes one slow-motion request.
    virtual void stopSlowMotion() = 0;
    /// Opens one darkening request.
    virtual void startDarkenBackground() = 0;
    /// Closes one darkening request.
    virtual void stopDarkenBackground() = 0;
    /// A monster hit by a spell turns on the hero.
    virtual void attackAsep(Monster* monster) = 0;
    /// The black hole swallows a monster.
    virtual void suckMonster(Monster* monster) = 0;

protected:
    ~MagicControllerDelegate() = default;
};

/// Turns the mage's spells into effects on the battlefield: the aiming circle and the monsters it marks, each
/// cast's preparation, the answers to the spells' hits, and the black hole's pull.
///
/// Every cast holds its own requests and closes them once. An aimed spell's darkening opens with its aim and
/// passes to its cast at the release, or closes with a cancel; a strike cast's slow motion opens at the release.
/// Both close when that cast reports its end, whatever other casts of the same spell do meanwhile, so any mix of
/// casts, cancels and refills brings the time scale and the light back.
class MagicController : public engine::RefCounted,
                        public MagicIce1Delegate,
                        public MagicIce2Delegate,
                        public MagicFire1Delegate,
                        public MagicFire2Delegate,
                        public MagicLightning1Delegate,
                        public MagicLightning2Delegate,
                        public MagicBlackholeDelegate,
                        public MagicHealDelegate,
                        public MagicGuardDelegate,
                        public MagicRapidFireDelegate,
                        public MagicAmplifyDamageDelegate {
public:
    /// Seconds the camera shakes at a fire or lightning hit and when ice walls break.
    static constexpr float SHAKE_TIME = 0.3f;
    /// Metres by which a screen-wide spell's area reaches past the visible world on every side.
    static constexpr float SCREEN_AREA_OFFSET = 1.0f;
    /// Metres from the black hole's centre within which a monster is swallowed.
    static constexpr float SWALLOW_DISTANCE = 1.25f;
    /// Speed, m/s, toward which the black hole drags a monster at its centre.
    static constexpr float PULL_SPEED = 10.0f;

    static engine::Ref<MagicController> create(GameWorld* world, GameWorldLayer* view);
    MagicController();
    ~MagicController() override;

    bool initWithGameWorld(GameWorld* world, GameWorldLayer* view);
    MagicControllerDelegate* getDelegate() const { return delegate_; }
    void setDelegate(MagicControllerDelegate* delegate) { delegate_ = delegate; }

    /// The frame step, dt in seconds: the black hole's pull, then the marks of the aimed spell.
    void update(float dt);
    /// Starts aiming the aimed spell in mage slot 0..2. A spell already aimed or bursting, a black hole while one
    /// is in play, and a slot without an aimed spell are left alone.
    void activateSkill(int slot);
    /// Moves that slot's aim point, world metres.
    void updateSkillTarget(int slot, engine::Vec2 target);
    /// Casts the spell. An aimed spell casts only from its aim.
    void executeSkill(Magic* magic);
    /// Stops aiming without a cast; a slot that is not aiming is left alone.
    void cancelSkill(int slot);
    /// Whether a black hole is in play: from its release until its vortex has left the field.
    bool isBlackholeActive() const { return blackholeActive_; }

    void magicIce1Callback(MagicIce1* magic, const StrikeArea& area) override;
    void magicIce1FinishedCallback(MagicIce1* magic, const StrikeArea& area) override;
    void magicIce2Callback(MagicIce2* magic, const StrikeArea& area) override;
    void magicIce2FinishedCallback(MagicIce2* magic, const StrikeArea& area) override;
    void magicFire1Callback(MagicFire1* magic, const StrikeArea& area) override;
    void magicFire1FinishedCallback(MagicFire1* magic, const StrikeArea& area) override;
    void magicFire2Callback(MagicFire2* magic, const StrikeArea& area) override;
    void magicFire2FinishedCallback(MagicFire2* magic, const StrikeArea& area) override;
    void magicLightning1Callback(MagicLightning1* magic, const StrikeArea& area) override;
    void magicLightning1FinishedCallback(MagicLightning1* magic, const StrikeArea& area) override;
    void magicLightning2Callback(MagicLightning2* magic, const StrikeArea& area) override;
    void magicLightning2FinishedCallback(MagicLightning2* magic, const StrikeArea& area) override;
    void magicBlackholeCallback(MagicBlackhole* magic) override;
    void magicBlackholeFinishedCallback(MagicBlackhole* magic) override;
    void magicBlackholeVanishedCallback(MagicBlackhole* magic) override;
    void magicHealCallback(MagicHeal* magic) override;
    void magicGuardCallback(MagicGuard* magic) override;
    void magicRapidFireCallback(MagicRapidFire* magic) override;
    void magicAmplifyDamageCallback(MagicAmplifyDamage* magic) override;

private:
    /// The aimed spell in a mage slot, or null.
    AimedMagic* aimedSpell(int slot) const;
    /// Wires the spell to this controller and opens the requests its cast holds.
    void prepare(Magic* magic);
    template <class Spell>
    void prepareAimedStrike(Spell* spell);
    template <class Spell>
    void prepareScreenStrike(Spell* spell);
    template <class Spell>
    void prepareInstant(Spell* spell);

    /// One hit of a strike cast: each monster on its ground takes the hit's share of the cast's damage, a
    /// multiple of the mage's magic attack.
    void strike(const StrikeArea& area, float damage, int hits, bool shakes);
    /// The end of a strike cast: each monster on its ground takes a buff of its own and turns on the hero; then
    /// the cast's requests close.
    void endStrike(const StrikeArea& area, const std::function<engine::Ref<Buff>()>& buff, bool shakes);
    void shake();
    /// The mage's magic attack now.
    int matk() const;

    void pull(MagicBlackhole& hole);
    void markTargets(AimedMagic& aim);
    void unmarkTargets();

    MagicControllerDelegate* delegate_ = nullptr;
    GameWorld* gameWorld_ = nullptr;
    GameWorldLayer* worldView_ = nullptr;
    int activeTargetSkill_ = -1;
    engine::Ref<MagicBlackhole> blackhole_;
    bool blackholeActive_ = false;
};
