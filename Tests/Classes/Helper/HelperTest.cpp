#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numbers>
#include <vector>

#include "Helper/Helper.h"

namespace {

constexpr float pi = std::numbers::pi_v<float>;

TEST(Helper, AngleToDirectionNumbersSectorsClockwiseFromDown) {
    struct Case {
        float angle;
        int n, direction;
    };
    const Case cases[] = {
        {-pi / 2, 16, 0},
        {pi, 16, 4},
        {pi / 2, 16, 8},
        {0, 16, 12},
        {-3 * pi / 4, 16, 2},
        {-pi / 4, 16, 14},
        {0, 8, 6},
        {pi / 2, 8, 4},
        {-pi, 8, 2},
        {-pi / 2, 8, 0},
        {3 * pi / 4, 8, 3},
        {-3 * pi / 4, 8, 1},
        // Exactly between sectors 0 and 1 (the nearest float to -5/8 pi): the lower index wins.
        {static_cast<float>(-std::numbers::pi * 5 / 8), 8, 0},
        {std::nanf(""), 8, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Helper::angle_to_direction(c.angle, c.n), c.direction) << c.angle << " of " << c.n;
    }
}

TEST(Helper, VectorsAndAnglesRoundTrip) {
    EXPECT_FLOAT_EQ(Helper::vector_to_angle(b2Vec2(0, -2)), -pi / 2);
    EXPECT_FLOAT_EQ(Helper::vector_to_angle_cg({-3, 0}), pi);
    const b2Vec2 v = Helper::angle_to_vector(pi / 2);
    EXPECT_NEAR(v.x, 0, 1e-6);
    EXPECT_NEAR(v.y, 1, 1e-6);
    const engine::Vec2 w = Helper::angle_to_vector_cg(pi);
    EXPECT_NEAR(w.x, -1, 1e-6);
    EXPECT_FLOAT_EQ(Helper::distance_between_point({0, 0}, {3, 4}), 5);
}

TEST(Helper, RandomDrawsStayInRangeAndReplayFromASeed) {
    srand48(424242);
    std::vector<float> first;
    for (int i = 0; i < 1000; ++i) {
        const float x = Helper::random_between(2, 5);
        EXPECT_GE(x, 2);
        EXPECT_LE(x, 5);
        first.push_back(x);
        const int k = Helper::random_integer(7);
        EXPECT_GE(k, 0);
        EXPECT_LT(k, 7);
    }
    srand48(424242);
    for (int i = 0; i < 1000; ++i) {
        EXPECT_EQ(Helper::random_between(2, 5), first[i]);
        Helper::random_integer(7);
    }
    EXPECT_EQ(Helper::random_with_error(10, 0), 10);
    for (int i = 0; i < 100; ++i) {
        EXPECT_FALSE(Helper::activate_with_chance(0));
        EXPECT_TRUE(Helper::activate_with_chance(2));
    }
}

// Sets the 48-bit generator so that its next lrand48() is the given 31-bit value. The generator steps
// x -> 0x5DEECE66D * x + 0xB (mod 2^48) and returns the top 31 bits, so the state before is found by inverting it.
void setNextDraw(uint32_t draw) {
    const uint64_t a = 0x5DEECE66DULL, c = 0xB, mask = (1ULL << 48) - 1;
    uint64_t inverse = a;  // Newton's iteration for the inverse of an odd number modulo 2^64
    for (int i = 0; i < 6; ++i) inverse *= 2 - a * inverse;
    const uint64_t next = static_cast<uint64_t>(draw) << 17;
    const uint64_t state = ((next - c) * inverse) & mask;
    unsigned short words[3] = {static_cast<unsigned short>(state), static_cast<unsigned short>(state >> 16),
                               static_cast<unsigned short>(state >> 32)};
    seed48(words);
}

// The largest draws round to 1 in single precision, so random_between reaches its upper bound; an index drawn from
// the same value must stay in range.
TEST(Helper, RandomIndexStaysBelowItsBoundWhereRandomBetweenReachesIt) {
    setNextDraw(0x7FFFFFFF);
    EXPECT_EQ(Helper::random_between(0, 3), 3.0f);
    for (int n : {1, 3, 7, 11}) {
        setNextDraw(0x7FFFFFFF);
        EXPECT_EQ(Helper::random_index(n), n - 1);
        setNextDraw(0);
        EXPECT_EQ(Helper::random_index(n), 0);
    }
    EXPECT_EQ(Helper::random_index(0), 0);
}

TEST(Helper, BodyDistanceIsBetweenShapeSurfaces) {
    b2World world(b2Vec2(0, 0));
    auto circleAt = [&](float x, float y, float r) {
        b2BodyDef def;
        def.position.Set(x, y);
        b2Body* body = world.CreateBody(&def);
        b2CircleShape shape;
        shape.m_radius = r;
        body->CreateFixture(&shape, 1);
        return body;
    };
    b2Body* a = circleAt(0, 0, 1);
    EXPECT_NEAR(Helper::distance_between_body(a, circleAt(5, 0, 1)), 3, 1e-3);
    EXPECT_EQ(Helper::distance_between_body(a, circleAt(1, 0, 1)), 0);
}

}  // namespace
