#pragma once
// Blocks for promise states, one free list per block size and thread: a
// chain of Then makes and drops a state per step, and the heap's own path
// cost more than the step. A bounded number of freed blocks is kept.

#include <cstddef>
#include <new>

namespace platform::promise::detail {

template <std::size_t Size, std::size_t Align>
class StatePool {
public:
    static void* Allocate() {
        List& list = _list;
        if (Node* node = list.head) {
            list.head = node->next;
            --list.count;
            return node;
        }
        return New();
    }
    static void Free(void* block) noexcept {
        List& list = _list;
        if (list.count < kKept) {
            auto* node = static_cast<Node*>(block);
            node->next = list.head;
            list.head = node;
            ++list.count;
            return;
        }
        Delete(block);
    }

private:
    struct Node {
        Node* next;
    };
    struct List {
        Node* head = nullptr;
        std::size_t count = 0;
    };
    static constexpr std::size_t kKept = 256;
    static constexpr std::size_t kBlock = Size < sizeof(Node) ? sizeof(Node) : Size;

    // Out of line: the compiler otherwise takes later uses of other states
    // for uses after this free.
    [[gnu::noinline]] static void* New() { return ::operator new(kBlock, std::align_val_t{Align}); }
    [[gnu::noinline]] static void Delete(void* block) noexcept { ::operator delete(block, std::align_val_t{Align}); }

    static inline thread_local constinit List _list{};
};

}  // namespace platform::promise::detail
