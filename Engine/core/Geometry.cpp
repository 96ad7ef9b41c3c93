/*
 * Computes the axis-aligned box around a rectangle's four transformed corners.
 */
#include "Engine/core/Geometry.h"

#include <algorithm>

namespace engine {

Rect AffineTransform::applyRect(const Rect& r) const {
    const Vec2 corners[4] = {apply({r.minX(), r.minY()}), apply({r.maxX(), r.minY()}), apply({r.minX(), r.maxY()}),
                             apply({r.maxX(), r.maxY()})};
    float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
    // Any corner can become an extreme: a quarter turn (a=0, b=1, c=-1, d=0) takes a 2×1 rectangle
    // at the origin to x -1..0, y 0..2.
    for (const Vec2& c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine
