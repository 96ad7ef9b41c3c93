#pragma once
// Helpers for writing the items' level tables, which are indexed by level - 1.

#include <array>
#include <cstddef>

namespace items {

/// first, first + step, ... for the first `count` levels of a column of N; the rest stays 0.
template <std::size_t N>
constexpr std::array<int, N> rising(int first, int step, std::size_t count = N) {
    std::array<int, N> column{};
    for (std::size_t i = 0; i < count; ++i) column[i] = first + step * static_cast<int>(i);
    return column;
}

/// The same value at every level.
template <std::size_t N>
constexpr std::array<float, N> constant(float value) {
    std::array<float, N> column{};
    column.fill(value);
    return column;
}

}  // namespace items
