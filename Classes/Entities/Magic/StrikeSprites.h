#pragma once

#include <vector>

#include "Entities/Magic/AimedMagicSprite.h"

class StrikeMagic;

/// The element of a strike spell: what its hits look like and how they are paced.
enum class StrikeElement { Ice, Fire, Lightning };

/// The one body of the six strike spells' sprites. A cast draws the spell's hits one after another with short
/// random gaps at points of the cast's ground, each at the depth of its point among the actors, and tells the
/// spell controller when each hit lands and, once, when the cast is over. Each cast keeps its own ground, its own
/// hit nodes and its own count of finished hits, so a cast started while the last one still runs leaves that
/// one to finish as it began. The element decides the hit nodes (ice walls, fire balls, bolts); the base decides
/// whether the spell is aimed (AimedMagicSprite) or strikes the whole view (MagicSprite).
template <class Base>
class StrikeSprite : public Base {
public:
    explicit StrikeSprite(StrikeElement element) : element_(element) {}
    ~StrikeSprite() override;

    bool initWithMagic(Magic* magic) override;
    void animateAction() override;
    /// Also ends the hit nodes still in the battle layer, so nothing calls back after the spell has gone.
    void cleanup() override;

    /// The hit nodes of the casts still on the field.
    const std::vector<engine::Ref<engine::Sprite>>& getEffects() const { return effects_; }

private:
    void endEffects();

    StrikeElement element_;
    StrikeMagic* strike_ = nullptr;
    std::vector<engine::Ref<engine::Sprite>> effects_;
};

extern template class StrikeSprite<AimedMagicSprite>;
extern template class StrikeSprite<MagicSprite>;

/// The sprite of a strike spell aimed at a point.
using AimedStrikeSprite = StrikeSprite<AimedMagicSprite>;
/// The sprite of a strike spell over the whole view.
using ScreenStrikeSprite = StrikeSprite<MagicSprite>;
