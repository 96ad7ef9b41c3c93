#pragma once
// Small math and random functions shared by the world, the actors, the controllers, the spells and the screens.

#include <box2d/box2d.h>

#include "Engine/core/Geometry.h"

/// Angles, drawing directions, distances and the game's random draws. Angles are radians from the positive x
/// axis, counter-clockwise, y up. Every random draw comes from the C library's one 48-bit generator, which the
/// application seeds once at start-up, so a seed replays a whole run.
class Helper {
public:
    Helper() = delete;

    /// Degrees in a radian: a node's rotation (clockwise degrees) of an angle a is -a * DEGREES_PER_RADIAN.
    static constexpr float DEGREES_PER_RADIAN = 57.29578f;

    /// Angle of a physics vector, single precision.
    static float vector_to_angle(b2Vec2 v);
    /// Unit physics vector at an angle.
    static b2Vec2 angle_to_vector(float a);
    /// Angle of a scene vector, single precision.
    static float vector_to_angle_cg(engine::Vec2 v);
    /// Unit scene vector at an angle.
    static engine::Vec2 angle_to_vector_cg(float a);
    /// Drawing direction 0 to n - 1 of an angle: 0 faces down the screen and the numbers run clockwise on screen.
    /// A boundary angle goes to the lower index; NaN gives 0.
    static int angle_to_direction(float a, int n);

    /// lrand48() modulo n: 0 to n - 1 for n > 0. n must be positive.
    static int random_integer(int n);
    /// A number from a to b. Through single-precision rounding it can be b itself, so never truncate it to an
    /// index: use random_index for that.
    static float random_between(float a, float b);
    /// An index from 0 to n - 1, never n; 0 when n is not positive.
    static int random_index(int n);
    /// random_between from v - e to v + e.
    static float random_with_error(float v, float e);
    /// True with the given chance (0 never, 1 or more always).
    static bool activate_with_chance(float c);

    /// Shortest distance in metres between the first fixtures' shapes of two bodies; 0 when they touch or overlap.
    /// Both bodies need a fixture.
    static float distance_between_body(const b2Body* a, const b2Body* b);
    /// Euclidean distance between two scene points.
    static float distance_between_point(engine::Vec2 p, engine::Vec2 q);
};
