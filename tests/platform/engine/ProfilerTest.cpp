// Memory readings: a large block shows in what is allocated and reserved,
// and goes again when freed.

#include "platform/engine/host/Profiler.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace {

using platform::engine::Profiler;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// The feature test sits in a nested #if because a compiler without __has_feature could not parse
// the call in a joint condition.
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif
#else
constexpr bool kAddressSanitizer = false;
#endif

TEST(ProfilerTest, ALargeBlockShowsInTheReadingsUntilFreed) {
    if (kAddressSanitizer) GTEST_SKIP() << "the address sanitizer's allocator is not the one the readings describe";
    constexpr std::int64_t kBlock = 32 << 20;
    const std::int64_t allocatedBefore = Profiler::GetTotalAllocatedMemory();
    void* block = std::malloc(kBlock);
    ASSERT_NE(block, nullptr);
    // Writes every byte, so the block is really in use when the readings are taken.
    std::memset(block, 1, kBlock);
    // Both readings are stored before the block is freed and before any comparison.
    const std::int64_t allocated = Profiler::GetTotalAllocatedMemory();
    const std::int64_t reserved = Profiler::GetTotalReservedMemory();
    std::free(block);
    EXPECT_GE(allocated - allocatedBefore, kBlock);
    EXPECT_GE(reserved, allocated);
    // Asks for a drop of more than half the block, 16 of 32 MiB, which leaves room for unrelated
    // allocations.
    EXPECT_LT(Profiler::GetTotalAllocatedMemory(), allocated - kBlock / 2);
    EXPECT_EQ(Profiler::GetManagedHeapSize(), 0);
}

}  // namespace
