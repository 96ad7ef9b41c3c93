#include "Entities/Magic/StrikeArea.h"

#include <algorithm>

#include "Helper/Helper.h"
#include "Preferences/Constants.h"

namespace {

/// Metres a screen-wide hit keeps from the border of the view.
constexpr float SCREEN_MARGIN = 2.0f;
/// Fraction of the radius over which aimed hits scatter.
constexpr float SCATTER = 0.8f;
/// Draws before a screen-wide hit point gives up on landing by chance and is put on the field's edge instead;
/// only a view that lies off the field needs them all.
constexpr int SCREEN_DRAWS = 64;

bool onField(engine::Vec2 p) {
    return p.x >= 0 && p.x <= constants::WORLD_WIDTH && p.y >= 0 && p.y <= constants::WORLD_HEIGHT;
}

}  // namespace

StrikeArea StrikeArea::around(engine::Vec2 centre, float radius) {
    StrikeArea area;
    area.aimed_ = true;
    area.centre_ = centre;
    area.radius_ = radius;
    return area;
}

StrikeArea StrikeArea::inside(const engine::Rect& screen) {
    StrikeArea area;
    area.screen_ = screen;
    return area;
}

bool StrikeArea::contains(engine::Vec2 point) const {
    if (aimed_) return Helper::distance_between_point(centre_, point) <= radius_;
    return screen_.containsPoint(point);
}

engine::Vec2 StrikeArea::hitPoint(int i) const {
    if (aimed_) {
        if (i == 0) return centre_;
        const float spread = SCATTER * radius_;
        const float x = Helper::random_with_error(centre_.x, spread);
        const float y = Helper::random_with_error(centre_.y, spread * constants::HEIGHT_SCALING);
        return {x, y};
    }
    engine::Vec2 p;
    for (int draw = 0; draw < SCREEN_DRAWS; ++draw) {
        p.x = Helper::random_between(screen_.minX() + SCREEN_MARGIN, screen_.maxX() - SCREEN_MARGIN);
        p.y = Helper::random_between(screen_.minY() + SCREEN_MARGIN, screen_.maxY() - SCREEN_MARGIN);
        if (onField(p)) return p;
    }
    return {std::clamp(p.x, 0.0f, constants::WORLD_WIDTH), std::clamp(p.y, 0.0f, constants::WORLD_HEIGHT)};
}
