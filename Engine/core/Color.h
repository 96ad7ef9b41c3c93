#pragma once
// Colours: bytes for what the game sets, floats for blending.

#include <cstdint>

namespace engine {

/// An opaque colour, one byte a channel.
struct Color3B {
    uint8_t r = 255, g = 255, b = 255;
    constexpr bool operator==(const Color3B&) const = default;

    static constexpr Color3B white() { return {255, 255, 255}; }
    static constexpr Color3B black() { return {0, 0, 0}; }
    static constexpr Color3B red() { return {255, 0, 0}; }
    static constexpr Color3B green() { return {0, 255, 0}; }
    static constexpr Color3B blue() { return {0, 0, 255}; }
    static constexpr Color3B yellow() { return {255, 255, 0}; }
};

/// A colour with alpha, one byte a channel.
struct Color4B {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr Color4B() = default;
    constexpr Color4B(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr Color4B(Color3B c, uint8_t a_) : r(c.r), g(c.g), b(c.b), a(a_) {}
    constexpr bool operator==(const Color4B&) const = default;
    constexpr Color3B rgb() const { return {r, g, b}; }
    /// Packed as R | G << 8 | B << 16 | A << 24, the byte order of an RGBA8 texture.
    constexpr uint32_t packed() const { return uint32_t(r) | uint32_t(g) << 8 | uint32_t(b) << 16 | uint32_t(a) << 24; }
};

/// A colour with alpha, 0 to 1 a channel.
struct Color4F {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const Color4F&) const = default;
};

/// How a source is combined with what is under it.
enum class BlendMode : uint8_t {
    Alpha,          ///< straight-alpha over: what every sheet, font page and label is made for
    Premultiplied,  ///< premultiplied-alpha over: what a render texture holds
    Additive,       ///< glow, sparks and light
    Multiply,       ///< darkening
};

}  // namespace engine
