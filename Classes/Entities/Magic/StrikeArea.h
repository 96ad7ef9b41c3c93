#pragma once
// Where one cast of a strike spell lands.

#include "Engine/core/Geometry.h"

/// The ground one cast of a strike spell covers, in world metres: a circle round the aim point for the aimed
/// spells, or the visible part of the battlefield for the screen-wide ones. It is fixed when the cast starts, so
/// that every hit of the cast is drawn in it and tested against it, wherever the next aim goes. It also chooses
/// the points where the hits are seen.
class StrikeArea {
public:
    /// The circle of `radius` metres round an aim point.
    static StrikeArea around(engine::Vec2 centre, float radius);
    /// The visible battlefield, metres.
    static StrikeArea inside(const engine::Rect& screen);

    /// Whether a monster at a point, metres, is struck; borders included.
    bool contains(engine::Vec2 point) const;
    /// Where hit i of a cast is seen, metres. Aimed: the first on the aim point, the others scattered within
    /// 0.8 of the radius (squashed like the ground). Screen-wide: anywhere 2 m inside the view and on the field.
    engine::Vec2 hitPoint(int i) const;
    /// Whether this is a circle round an aim point.
    bool isAimed() const { return aimed_; }

private:
    bool aimed_ = false;
    engine::Vec2 centre_;
    float radius_ = 0;
    engine::Rect screen_;
};
