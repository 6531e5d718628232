#pragma once
// Blocks for AI steps, one free list per size class and thread: every run of
// a task queues a dozen steps and drops them as they finish, so a worker's
// day would otherwise go to the heap on every frame that starts or ends a
// run. A bounded number of freed blocks is kept per class; steps larger than
// the largest class go to the heap. Under the address sanitizer blocks are
// not kept, so a step used after its end is still reported.

#include <cstddef>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define LEVEL_AI_STEP_POOL_OFF 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LEVEL_AI_STEP_POOL_OFF 1
#endif
#endif

namespace level::ai_step_pool {

inline constexpr std::size_t kGrain = 16;
inline constexpr std::size_t kClasses = 32;  // up to 512 bytes
inline constexpr std::size_t kKept = 1024;   // per class and thread

struct Block {
    Block* next;
};

struct FreeList {
    Block* head = nullptr;
    std::size_t count = 0;
};

// Blocks still kept when the thread ends go back to the heap.
struct FreeLists {
    FreeList lists[kClasses];
    ~FreeLists() {
        for (FreeList& list : lists) {
            while (Block* block = list.head) {
                list.head = block->next;
                ::operator delete(block);
            }
        }
    }
};

inline thread_local FreeLists t_freeLists;

inline std::size_t ClassOf(std::size_t size) { return size == 0 ? 0 : (size - 1) / kGrain; }

inline void* Allocate(std::size_t size) {
#ifndef LEVEL_AI_STEP_POOL_OFF
    const std::size_t sizeClass = ClassOf(size);
    if (sizeClass < kClasses) {
        FreeList& list = t_freeLists.lists[sizeClass];
        if (Block* block = list.head) {
            list.head = block->next;
            --list.count;
            return block;
        }
        return ::operator new((sizeClass + 1) * kGrain);
    }
#endif
    return ::operator new(size);
}

inline void Free(void* block, [[maybe_unused]] std::size_t size) noexcept {
    if (block == nullptr) return;
#ifndef LEVEL_AI_STEP_POOL_OFF
    const std::size_t sizeClass = ClassOf(size);
    if (sizeClass < kClasses) {
        FreeList& list = t_freeLists.lists[sizeClass];
        if (list.count < kKept) {
            auto* node = static_cast<Block*>(block);
            node->next = list.head;
            list.head = node;
            ++list.count;
            return;
        }
    }
#endif
    ::operator delete(block);
}

}  // namespace level::ai_step_pool
