#pragma once
// Counts heap allocations, to show that a steady frame makes none: the game runs sixty frames a second for hours.
// Linking this replaces the global operator new of the test program; counting is on only inside a
// CountedAllocations scope.

namespace engine::testing {

/// Counts every allocation made while it lives.
class CountedAllocations {
public:
    CountedAllocations();
    ~CountedAllocations();
    CountedAllocations(const CountedAllocations&) = delete;
    CountedAllocations& operator=(const CountedAllocations&) = delete;
    /// Allocations so far in this scope.
    long count() const;
};

}  // namespace engine::testing
