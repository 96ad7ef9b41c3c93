#pragma once
// Steering the C library's 48-bit generator, which every game draw comes from, so that a test can make one
// particular draw land exactly where a rule changes.

#include <cstdint>
#include <cstdlib>

namespace engine::testing {

/// Sets the generator so that the n-th following lrand48() (1 for the very next) returns `value`, a 31-bit
/// number; the draws before it are whatever the generator gives on the way.
inline void makeDrawNext(int n, long value) {
    // The generator steps x -> a x + c modulo 2^48 and returns the top 31 bits of the new state, so the state
    // that yields `value` is known, and n steps back from it are found through the inverse of a.
    constexpr uint64_t a = 0x5DEECE66DULL, c = 0xB, mask = (1ULL << 48) - 1;
    uint64_t inverse = a;  // Newton's iteration doubles the correct low bits each round: 3, 6, ... 96.
    for (int i = 0; i < 5; ++i) inverse *= 2 - a * inverse;
    uint64_t x = (static_cast<uint64_t>(value) << 17) & mask;
    for (int i = 0; i < n; ++i) x = ((x - c) * inverse) & mask;
    unsigned short seed[3] = {static_cast<unsigned short>(x), static_cast<unsigned short>(x >> 16),
                              static_cast<unsigned short>(x >> 32)};
    seed48(seed);
}

}  // namespace engine::testing
