#include "Helper/Helper.h"

#include <box2d/b2_distance.h>

#include <cmath>
#include <cstdlib>
#include <numbers>

namespace {

// lrand48 yields 31 bits; a draw over this gives [0, 1].
constexpr float kDrawRange = 2147483648.0f;

long draw31() { return lrand48() & 0x7FFFFFFF; }

}  // namespace

float Helper::vector_to_angle(b2Vec2 v) { return std::atan2(v.y, v.x); }

b2Vec2 Helper::angle_to_vector(float a) { return {std::cos(a), std::sin(a)}; }

float Helper::vector_to_angle_cg(engine::Vec2 v) { return std::atan2(v.y, v.x); }

engine::Vec2 Helper::angle_to_vector_cg(float a) { return {std::cos(a), std::sin(a)}; }

int Helper::angle_to_direction(float a, int n) {
    constexpr float pi = std::numbers::pi_v<float>;
    const float step = 2 * pi / static_cast<float>(n);
    // Sector i is centred at -90 degrees turned i steps clockwise; sectors are tried in rising order so that a
    // boundary angle takes the lower index.
    for (int i = 0; i < n; ++i) {
        float centre = -pi / 2 - static_cast<float>(i) * step;
        if (centre < -pi) centre += 2 * pi;
        float d = a - centre;
        if (d > pi) {
            d -= 2 * pi;
        } else if (d < -pi) {
            d += 2 * pi;
        }
        if (std::fabs(d) <= step / 2) return i;
    }
    return 0;
}

int Helper::random_integer(int n) { return static_cast<int>(lrand48() % n); }

float Helper::random_between(float a, float b) {
    const float u = static_cast<float>(draw31()) / kDrawRange;
    return u * (b - a) + a;
}

int Helper::random_index(int n) {
    if (n <= 0) return 0;
    // In double precision the 31-bit draw over 2^31 stays below 1, so the product stays below n.
    const double u = static_cast<double>(draw31()) / 2147483648.0;
    return static_cast<int>(u * n);
}

float Helper::random_with_error(float v, float e) { return random_between(v - e, v + e); }

bool Helper::activate_with_chance(float c) { return random_between(0, 1) < c; }

float Helper::distance_between_body(const b2Body* a, const b2Body* b) {
    b2DistanceInput input;
    input.proxyA.Set(a->GetFixtureList()->GetShape(), 0);
    input.proxyB.Set(b->GetFixtureList()->GetShape(), 0);
    input.transformA = a->GetTransform();
    input.transformB = b->GetTransform();
    input.useRadii = true;
    b2SimplexCache cache;
    cache.count = 0;
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    return output.distance;
}

float Helper::distance_between_point(engine::Vec2 p, engine::Vec2 q) { return p.distance(q); }
