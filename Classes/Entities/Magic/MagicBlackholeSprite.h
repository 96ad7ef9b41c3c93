#pragma once

#include "Entities/Magic/AimedMagicSprite.h"

class MagicBlackhole;

/// The black hole's view. At the cast a vortex opens on the aim point inside a spiralling cloud; after half a
/// second it switches the spell's pull on for the spell's duration, with a looping sound, then switches it off,
/// closes in half a second and leaves the field. The spell controller pulls and swallows monsters while the pull
/// is on, and holds further black holes back until the vortex has gone.
class MagicBlackholeSprite final : public AimedMagicSprite {
public:
    /// Seconds the vortex takes to open, and to close.
    static constexpr float OPEN_TIME = 0.5f;

    bool initWithMagic(Magic* magic) override;
    void animateAction() override;
    /// The pull starts.
    void blackholeStartAnimating();
    /// The pull ends and the vortex closes.
    void blackholeFinishAnimating();
    /// Also stops the pull, its sound and the vortex.
    void cleanup() override;

    /// The vortex; in the battle layer from the cast until it has closed.
    engine::Sprite* getVortex() const { return vortex_.get(); }

private:
    MagicBlackhole* hole() const;
    void stopLoopingSound();

    engine::Ref<engine::Sprite> vortex_;
    unsigned loopingSfxId_ = 0;
    bool looping_ = false;
};
