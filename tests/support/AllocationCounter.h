#pragma once
// Counts heap allocations, to prove a steady-state path allocates nothing.
// Include it in exactly ONE source file of a test binary: it replaces the
// global operator new and delete of that binary.
//
//   EXPECT_EQ(test_support::AllocationsDuring([&] { Step(10); }), 0);

#include <atomic>
#include <cstdlib>
#include <new>

namespace test_support {

inline std::atomic<bool> g_countingAllocations{false};
inline std::atomic<long> g_allocations{0};

// Allocations made (on any thread) while `action` runs.
template <class F>
long AllocationsDuring(F&& action) {
    g_allocations = 0;
    g_countingAllocations = true;
    action();
    g_countingAllocations = false;
    return g_allocations.load();
}

}  // namespace test_support

// Not inlined: the compiler would otherwise see malloc() and free() at the
// call sites and warn that they do not match the new and delete expressions.
[[gnu::noinline]] void* operator new(std::size_t size) {
    if (test_support::g_countingAllocations.load(std::memory_order_relaxed)) {
        test_support::g_allocations.fetch_add(1, std::memory_order_relaxed);
    }
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    if (test_support::g_countingAllocations.load(std::memory_order_relaxed)) {
        test_support::g_allocations.fetch_add(1, std::memory_order_relaxed);
    }
    return std::malloc(size == 0 ? 1 : size);
}
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
