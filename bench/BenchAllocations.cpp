/*
 * Counts heap allocations by replacing the global operator new, and on request records which call
 * stacks made them. While the counting flag is up, each operator new call adds one to the counter
 * and, if a trace path was set at start-up, copies its stack into a pending buffer.
 * FileCountedStacks merges the pending stacks into one of four hash tables, where equal stacks
 * share a slot and a count. At exit whatever is still pending goes to group 0, and the groups are
 * written out.
 */
#include "BenchAllocations.h"

#include <dlfcn.h>
#include <execinfo.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

namespace bench_pairs {
std::atomic<bool> g_countingAllocations{false};
std::atomic<long> g_allocations{0};
}  // namespace bench_pairs

namespace {

// The stack tracer (GAME_BENCH_ALLOC_STACKS): fixed tables, since it runs
// inside operator new.
constexpr int kAllocStackDepth = 28;
constexpr int kAllocPendingCap = 1 << 14;
constexpr int kAllocGroupSlots = 1 << 13;
constexpr int kAllocGroups = 4;

struct AllocStack {
    void* frames[kAllocStackDepth];
    // Number of valid entries in frames; those beyond it are unset or left from an earlier stack.
    int depth;
};
struct AllocStackSlot {
    AllocStack stack;
    std::uint64_t hash;
    // Zero marks a free slot, which is how the zeroed static tables start.
    long count;
};

// Doubles as the on switch: while it is null, no stack is kept, filed or written.
const char* g_allocStacksPath = nullptr;
AllocStack g_allocPending[kAllocPendingCap];
int g_allocPendingCount = 0;
long g_allocPendingDropped = 0;
AllocStackSlot g_allocGroupTable[kAllocGroups][kAllocGroupSlots];
long g_allocGroupDropped[kAllocGroups] = {};
// Set while this thread is in the tracer: an allocation made by backtrace would come back through
// operator new and recurse. Such a nested allocation is still counted, only its stack is not kept.
thread_local bool g_allocInTracer = false;

std::uint64_t HashAllocStack(const AllocStack& stack) {
    std::uint64_t hash = 1469598103934665603ull;
    for (int i = 0; i < stack.depth; ++i) {
        hash = (hash ^ reinterpret_cast<std::uintptr_t>(stack.frames[i])) * 1099511628211ull;
    }
    return hash;
}

void FileAllocStack(const AllocStack& stack, int group) {
    const std::uint64_t hash = HashAllocStack(stack);
    AllocStackSlot* table = g_allocGroupTable[group];
    for (int probe = 0; probe < kAllocGroupSlots; ++probe) {
        // Linear probing that wraps: a hash with remainder 8191 tries slot 8191 first, then slot
        // 0.
        AllocStackSlot& slot = table[(hash + static_cast<std::uint64_t>(probe)) % kAllocGroupSlots];
        // Slots are never emptied again, so a free one proves the stack is not further along.
        if (slot.count == 0) {
            slot.stack = stack;
            slot.hash = hash;
            slot.count = 1;
            return;
        }
        // Equal hashes may be a collision, so the frames decide; comparing depths first keeps
        // memcmp to entries both stacks have.
        if (slot.hash == hash && slot.stack.depth == stack.depth &&
            std::memcmp(slot.stack.frames, stack.frames, sizeof(void*) * static_cast<std::size_t>(stack.depth)) == 0) {
            ++slot.count;
            return;
        }
    }
    // Counts allocations, not distinct stacks: a full table still adds to the stacks it holds.
    ++g_allocGroupDropped[group];
}

void WriteAllocStacks() {
    // Stays set: the vector and the file output below may allocate, and that must not record new
    // stacks.
    g_allocInTracer = true;
    bench_pairs::FileCountedStacks(0);
    std::FILE* out = std::fopen(g_allocStacksPath, "w");
    if (out == nullptr) return;
    for (int group = 0; group < kAllocGroups; ++group) {
        std::vector<const AllocStackSlot*> slots;
        long total = 0;
        for (const AllocStackSlot& slot : g_allocGroupTable[group]) {
            if (slot.count == 0) continue;
            slots.push_back(&slot);
            total += slot.count;
        }
        if (slots.empty()) continue;
        std::sort(slots.begin(), slots.end(),
                  [](const AllocStackSlot* a, const AllocStackSlot* b) { return a->count > b->count; });
        std::fprintf(out, "group %d: %ld allocations, %zu stacks, %ld not kept\n", group, total, slots.size(),
                     g_allocGroupDropped[group] + (group == 0 ? g_allocPendingDropped : 0));
        for (const AllocStackSlot* slot : slots) {
            std::fprintf(out, "%ld\n", slot->count);
            for (int i = 0; i < slot->stack.depth; ++i) {
                Dl_info info{};
                if (dladdr(slot->stack.frames[i], &info) != 0 && info.dli_fname != nullptr) {
                    // Return addresses: one byte back lands in the call's line.
                    const auto offset = reinterpret_cast<std::uintptr_t>(slot->stack.frames[i]) -
                                        reinterpret_cast<std::uintptr_t>(info.dli_fbase) - 1;
                    std::fprintf(out, "  %s+0x%jx\n", info.dli_fname, static_cast<std::uintmax_t>(offset));
                } else {
                    std::fprintf(out, "  ?%p\n", slot->stack.frames[i]);
                }
            }
        }
    }
    std::fclose(out);
}

void KeepAllocStack() {
    if (g_allocInTracer) return;
    g_allocInTracer = true;
    if (g_allocPendingCount < kAllocPendingCap) {
        AllocStack& stack = g_allocPending[g_allocPendingCount++];
        // Skip this function and operator new.
        void* frames[kAllocStackDepth + 2];
        const int depth = backtrace(frames, kAllocStackDepth + 2);
        // A full capture of 30 keeps 28; a capture of 1 would give -1, so it is held at 0 and
        // nothing is copied.
        stack.depth = std::max(0, depth - 2);
        std::memcpy(stack.frames, frames + 2, sizeof(void*) * static_cast<std::size_t>(stack.depth));
    } else {
        ++g_allocPendingDropped;
    }
    g_allocInTracer = false;
}

// Read before main; backtrace is called once here, since its first call
// loads the unwinder (which allocates).
const bool g_allocStacksReady = [] {
    g_allocStacksPath = std::getenv("GAME_BENCH_ALLOC_STACKS");
    if (g_allocStacksPath == nullptr || *g_allocStacksPath == '\0') {
        g_allocStacksPath = nullptr;
        return false;
    }
    void* frames[2];
    backtrace(frames, 2);
    std::atexit(WriteAllocStacks);
    return true;
}();

void Count() {
    if (bench_pairs::g_countingAllocations.load(std::memory_order_relaxed)) {
        bench_pairs::g_allocations.fetch_add(1, std::memory_order_relaxed);
        if (g_allocStacksPath != nullptr) KeepAllocStack();
    }
}

}  // namespace

namespace bench_pairs {
// The group is clamped, so 7 lands in 3 and -1 in 0. Filing also makes room: once 16384 stacks are
// pending, further ones are only counted as dropped.
void FileCountedStacks(int group) {
    if (g_allocStacksPath == nullptr) return;
    group = std::clamp(group, 0, kAllocGroups - 1);
    for (int i = 0; i < g_allocPendingCount; ++i) FileAllocStack(g_allocPending[i], group);
    g_allocPendingCount = 0;
}
}  // namespace bench_pairs

// Not inlined: the compiler would otherwise pair malloc and free with new
// and delete expressions at the call sites and warn.
[[gnu::noinline]] void* operator new(std::size_t size) {
    Count();
    // malloc(0) may return null, which would read as out of memory, so one byte is asked for.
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
