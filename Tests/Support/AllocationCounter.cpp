/*
 * Replaces the program's plain and nothrow heap operators with malloc and free, and adds to a
 * global counter while a scope has counting switched on. Both globals are atomic, so allocations
 * on other threads are counted too.
 */
#include "Tests/Support/AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};
}  // namespace

// Every plain form is replaced together, so that what one form allocates the matching form frees.
void* operator new(std::size_t size) {
    if (counting) ++allocations;
    // malloc(0) may return null, which would be taken for exhausted memory, so an empty request
    // asks for one byte.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// Forwards to the single form, which does the counting, so an array counts once.
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    if (counting) ++allocations;
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace engine::testing {

// Scopes must not overlap, as they share one counter: an inner scope would zero the outer one's
// count and stop its counting.
CountedAllocations::CountedAllocations() {
    allocations = 0;
    counting = true;
}

CountedAllocations::~CountedAllocations() { counting = false; }

long CountedAllocations::count() const { return allocations; }

}  // namespace engine::testing
