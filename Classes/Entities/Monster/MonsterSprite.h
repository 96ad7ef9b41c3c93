#pragma once
// The view of a monster on the battle layer.

#include "Engine/actions/Action.h"
#include "Engine/graphics/ParticleSystem.h"
#include "Engine/graphics/Sprite.h"
#include "Engine/graphics/SpriteFrame.h"
#include "Engine/graphics/Texture.h"

class Monster;

/// Where a kind's parts sit on the monster's position: anchors are fractions of a frame, positions points from
/// the view, scales plain factors.
struct MonsterSpriteLayout {
    engine::Vec2 bodyAnchor;
    engine::Vec2 healthBarPosition;
    float healthBarScaleX;
    engine::Vec2 shadowAnchor;
    float shadowScale;
    engine::Vec2 effectOverlayAnchor;
    float effectOverlayScale;
    /// Legs drawn apart from the body, behind it (the trolly and the cyclops).
    bool legs = false;
    /// The kind has no attack frames: body and legs go on walking or standing during its attack (the cyclops).
    bool walksWhileAttacking = false;
};

/// Draws one monster: its body frames in eight directions (walking, standing, attacking, frozen), a health bar
/// that shows after hits, a shadow, the slow and burn effects, the hit, miss and critical feedback, the death and
/// black-hole ends, the red mark of a spell's target, and the sign that the battle layer shows at the screen's
/// edge when the monster is off screen. The monster owns the view and drives it: its tick runs the view's
/// per-frame step (update, never scheduled by the engine) and it forwards every change of state. Walking and
/// standing frames are picked by hand each frame from the monster's direction and how long it has walked or
/// stood; the shadow, the sign and the burn puff live in the view's parent, the battle layer. The kind classes
/// give their layout and add the parts of their own.
class MonsterSprite : public engine::Sprite {
public:
    /// Action tags on the view's nodes.
    static constexpr int TAG_HEALTH_BAR = 1;   // on the health bar: show, then fade
    static constexpr int TAG_DAMAGE_TINT = 2;  // on the body: red, back to white
    static constexpr int TAG_SLOW = 3;         // on the overlay: the slow effect
    static constexpr int TAG_ATTACK = 100;     // on the body: the attack, and the boss's moves
    /// Tag of the kind's icon on the sign.
    static constexpr int TAG_SIGN_ICON = 0;

    ~MonsterSprite() override;

    /// Builds the parts at the monster's place; false only when the engine sprite cannot initialise.
    virtual bool initWithMonster(Monster* monster);
    /// The off-screen sign, which the battle layer places and shows.
    engine::Sprite* getSign() const { return sign_.get(); }

    /// Plays the attack frames, runs hit, plays the after-attack frames; the body is held still meanwhile.
    virtual void animateAttack(engine::Ref<engine::ActionInstant> hit);
    /// Stops any attack, vanishes in a puff of smoke and runs done.
    void animateDie(engine::Ref<engine::ActionInstant> done);
    /// Shrinks to nothing in 0.3 s, then runs done.
    void animateSucked(engine::Ref<engine::ActionInstant> done);
    /// Whether an attack (or a move of the boss) is playing.
    bool isAnimatingAttack() const;
    /// Stops the attack before its hit or shot, and gives back the body it holds.
    virtual void cancelAttackAnimation();

    /// Shows the health bar for a while and flashes red.
    void takeDamage();
    /// Shows the frozen body, ending any attack.
    void freeze();
    /// The next step shows the walk or idle frames again.
    void unfreeze();
    /// Plays the slow effect over the body until unslow.
    void slow();
    void unslow();
    /// One burn tick's puff, replacing the last one.
    void burn();
    /// Floating notices of an evaded and of a critical hit.
    void miss();
    void critical();
    /// The red of a monster inside a spell's aiming circle; a running damage tint is left to end white.
    void markAsMagicTarget();
    void unmarkAsMagicTarget();

    /// The per-frame step, run by the monster's tick: frames, place, shadow, health bar, burn puff.
    void update(float dt) override;
    /// Puts the shadow and the sign into the parent and places everything once.
    void onEnter() override;

protected:
    /// Sets the kind's anchors, health bar and shadow.
    void applyLayout(const MonsterSpriteLayout& layout);
    /// Facing, 0 (down) to 7, clockwise on screen.
    int direction() const;
    /// Seconds walked or stood, whichever the monster is doing now.
    float animationTime() const;
    /// Resets the walk and idle clocks after an attack.
    void resetAnimationTimes() { idleTime_ = walkTime_ = 0; }
    /// Gives back the attack's hold on the body.
    void releaseAttackHold();
    /// A sprite in the parent, at the view's place and depth, that plays an animation and goes.
    void playInParent(engine::Animation* animation, engine::Vec2 offset);

    Monster* monster_ = nullptr;
    engine::Ref<engine::Sprite> body_;
    engine::Ref<engine::Sprite> shadow_;
    engine::Ref<engine::Sprite> healthBarBase_;
    engine::Sprite* legs_ = nullptr;
    bool frozen_ = false;

private:
    void showNotice(engine::SpriteFrame* frame);
    void updateBodyFrames();
    void updateHealthBar();

    engine::Ref<engine::Sprite> sign_;
    float idleTime_ = 0;
    float walkTime_ = 0;
    engine::Ref<engine::Sprite> healthBarMeter_;
    engine::Ref<engine::Sprite> effectOverlay_;
    engine::Ref<engine::ParticleSystem> burnParticles_;
    bool walksWhileAttacking_ = false;
};

/// The body of a kind's view: its factory and its layout (Self::LAYOUT).
template <class Self, class Base = MonsterSprite>
class MonsterSpriteOf : public Base {
public:
    /// A view of the monster; the monsters build theirs directly.
    static engine::Ref<Self> create(Monster* monster) {
        engine::Ref<Self> view = engine::make<Self>();
        return view->initWithMonster(monster) ? view : nullptr;
    }

    bool initWithMonster(Monster* monster) override {
        if (!Base::initWithMonster(monster)) return false;
        this->applyLayout(Self::LAYOUT);
        return true;
    }
};
