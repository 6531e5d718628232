/*
 * Stores a callable of unknown type as a raw buffer plus a pointer to a static table of call,
 * copy, move and destroy functions. The converting constructor puts the callable, or a heap
 * pointer to it, in the buffer and picks the matching table. Later copies, moves, calls and
 * clean-up go through that table. A null table pointer means empty, and the buffer holds nothing
 * valid then.
 */
#pragma once
// The code an AIFunctionTask runs: a copyable callable taking the worker,
// held in place when it fits (a task's steps capture the controller, the
// task and a value or two; a std::function would put most of them on the
// heap). Larger callables go to the heap. An empty action, or one made from
// an empty std::function, is false.

#include <cstddef>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

namespace level {

class IAIFacade;

class AIAction {
public:
    AIAction() noexcept = default;
    AIAction(std::nullptr_t) noexcept {}  // NOLINT(google-explicit-constructor)

    // Excluding AIAction keeps the copy of a non-const action on the copy constructor; this
    // template would otherwise match better and wrap one action in another.
    template <class F, class D = std::decay_t<F>,
              class = std::enable_if_t<!std::is_same_v<D, AIAction> && std::is_invocable_v<D&, IAIFacade&>>>
    AIAction(F&& callable) {  // NOLINT(google-explicit-constructor)
        // An empty std::function or a null function pointer still has a callable type, so without
        // these tests the action would be true and fail when called.
        if constexpr (std::is_same_v<D, std::function<void(IAIFacade&)>>) {
            if (!callable) return;
        } else if constexpr (std::is_pointer_v<D>) {
            if (callable == nullptr) return;
        }
        if constexpr (kFits<D>) {
            ::new (static_cast<void*>(_storage)) D(std::forward<F>(callable));
            _ops = &kInlineOps<D>;
        } else {
            *reinterpret_cast<D**>(_storage) = new D(std::forward<F>(callable));
            _ops = &kHeapOps<D>;
        }
    }

    AIAction(const AIAction& other) : _ops(other._ops) {
        if (_ops != nullptr) _ops->copy(other._storage, _storage);
    }
    AIAction(AIAction&& other) noexcept : _ops(other._ops) {
        if (_ops != nullptr) {
            _ops->move(other._storage, _storage);
            // The table's move has already ended the source's hold on the callable; a source left
            // non-empty would destroy it a second time.
            other._ops = nullptr;
        }
    }
    // The argument is taken by value, so a copy that throws does so before Clear and the old
    // action survives. Self-assignment works for the same reason.
    AIAction& operator=(AIAction other) noexcept {
        Clear();
        if (other._ops != nullptr) {
            other._ops->move(other._storage, _storage);
            _ops = other._ops;
            other._ops = nullptr;
        }
        return *this;
    }
    ~AIAction() { Clear(); }

    explicit operator bool() const noexcept { return _ops != nullptr; }
    void operator()(IAIFacade& facade) {
        if (_ops == nullptr) throw std::bad_function_call();
        _ops->call(_storage, facade);
    }

private:
    static constexpr std::size_t kInline = 48;

    struct Ops {
        void (*call)(void* self, IAIFacade& facade);
        void (*copy)(const void* from, void* to);
        void (*move)(void* from, void* to) noexcept;  // leaves `from` destroyed
        void (*destroy)(void* self) noexcept;
    };

    // The nothrow move is needed because Ops::move is noexcept. Six captured 8-byte pointers make
    // 48 bytes and fit; seven make 56 and go to the heap.
    template <class D>
    static constexpr bool kFits = sizeof(D) <= kInline && alignof(D) <= alignof(std::max_align_t) &&
                                  std::is_nothrow_move_constructible_v<D>;

    template <class D>
    static constexpr Ops kInlineOps{
        [](void* self, IAIFacade& facade) { (*static_cast<D*>(self))(facade); },
        [](const void* from, void* to) { ::new (to) D(*static_cast<const D*>(from)); },
        [](void* from, void* to) noexcept {
            ::new (to) D(std::move(*static_cast<D*>(from)));
            static_cast<D*>(from)->~D();
        },
        [](void* self) noexcept { static_cast<D*>(self)->~D(); },
    };

    // The buffer holds a D* here. Copying allocates a new D, while moving hands over the pointer,
    // so it cannot throw even if D's own move can.
    template <class D>
    static constexpr Ops kHeapOps{
        [](void* self, IAIFacade& facade) { (**static_cast<D**>(self))(facade); },
        [](const void* from, void* to) { *static_cast<D**>(to) = new D(**static_cast<D* const*>(from)); },
        [](void* from, void* to) noexcept { *static_cast<D**>(to) = *static_cast<D**>(from); },
        [](void* self) noexcept { delete *static_cast<D**>(self); },
    };

    void Clear() noexcept {
        if (_ops != nullptr) _ops->destroy(_storage);
        _ops = nullptr;
    }

    const Ops* _ops = nullptr;
    alignas(std::max_align_t) unsigned char _storage[kInline];
};

}  // namespace level
