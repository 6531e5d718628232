#include "BenchAllocations.h"

#include <cstdlib>
#include <new>

namespace bench_pairs {
std::atomic<bool> g_countingAllocations{false};
std::atomic<long> g_allocations{0};
}  // namespace bench_pairs

namespace {
void Count() {
    if (bench_pairs::g_countingAllocations.load(std::memory_order_relaxed)) {
        bench_pairs::g_allocations.fetch_add(1, std::memory_order_relaxed);
    }
}
}  // namespace

// Not inlined: the compiler would otherwise pair malloc and free with new
// and delete expressions at the call sites and warn.
[[gnu::noinline]] void* operator new(std::size_t size) {
    Count();
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    Count();
    return std::malloc(size == 0 ? 1 : size);
}
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
