#pragma once
// The spell controller of a played day.

#include "Engine/core/Geometry.h"
#include "Engine/core/Ref.h"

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
class MagicController : public engine::RefCounted {
public:
    static engine::Ref<MagicController> create(GameWorld* world, GameWorldLayer* view);
    MagicController();
    ~MagicController() override;

    bool initWithGameWorld(GameWorld* world, GameWorldLayer* view);
    MagicControllerDelegate* getDelegate() const { return delegate_; }
    void setDelegate(MagicControllerDelegate* delegate) { delegate_ = delegate; }

    /// The frame step, dt in seconds.
    void update(float dt);
    /// Starts aiming the aimed spell in mage slot 0..2.
    void activateSkill(int slot);
    /// Moves that slot's aim point, world metres.
    void updateSkillTarget(int slot, engine::Vec2 target);
    /// Casts the spell.
    void executeSkill(Magic* magic);
    /// Stops aiming without a cast.
    void cancelSkill(int slot);
    /// Whether a black hole is still in play.
    bool isBlackholeActive() const { return blackholeActive_; }

private:
    MagicControllerDelegate* delegate_ = nullptr;
    GameWorld* gameWorld_ = nullptr;
    GameWorldLayer* worldView_ = nullptr;
    int activeTargetSkill_ = -1;
    bool blackholeActive_ = false;
};
