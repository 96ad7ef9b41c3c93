#pragma once

#include "Entities/Magic/MagicSprite.h"

/// The one body of the four instant spells' views (heal, guard, rapid fire, amplify damage). At the cast the
/// spell takes effect at once, and its picture rises over the hero and, for heal and guard, over the fortress,
/// then grows and fades; the heal also sparkles on the hero. What each spell shows is a row of one table.
class BuffSpellSprite final : public MagicSprite {
public:
    /// Seconds an image stays: it rises, rests and fades.
    static constexpr float RISE_TIME = 0.3f, REST_TIME = 0.5f, FADE_TIME = 0.3f;
    /// How far an image rises, points.
    static constexpr float RISE = 55.0f;

    bool initWithMagic(Magic* magic) override;
    void animateAction() override;
};
