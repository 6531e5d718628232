#pragma once
// A move-only callable of one signature that keeps small callables (a
// continuation holding its promise and the caller's function) inside itself
// and larger ones on the heap, so a pending Then costs no allocation for it.

#include <cstddef>
#include <functional>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

namespace platform::promise::detail {

template <class Signature>
class Callback;

template <class R, class... Args>
class Callback<R(Args...)> {
public:
    static constexpr std::size_t kInline = 48;

    Callback() = default;
    template <class F>
        requires(!std::is_same_v<std::decay_t<F>, Callback> && std::is_invocable_r_v<R, std::decay_t<F>&, Args...>)
    Callback(F&& f) {
        using D = std::decay_t<F>;
        if constexpr (sizeof(D) <= kInline && alignof(D) <= alignof(std::max_align_t) &&
                      std::is_nothrow_move_constructible_v<D>) {
            ::new (static_cast<void*>(_storage)) D(std::forward<F>(f));
            _ops = &InlineOps<D>;
        } else {
            *reinterpret_cast<D**>(_storage) = new D(std::forward<F>(f));
            _ops = &HeapOps<D>;
        }
    }
    Callback(Callback&& other) noexcept { Take(other); }
    Callback& operator=(Callback&& other) noexcept {
        if (this != &other) {
            Reset();
            Take(other);
        }
        return *this;
    }
    Callback(const Callback&) = delete;
    Callback& operator=(const Callback&) = delete;
    ~Callback() { Reset(); }

    explicit operator bool() const noexcept { return _ops != nullptr; }
    R operator()(Args... args) { return _ops->call(_storage, std::forward<Args>(args)...); }
    void Reset() noexcept {
        if (_ops != nullptr) std::exchange(_ops, nullptr)->destroy(_storage);
    }

private:
    struct Ops {
        R (*call)(void*, Args&&...);
        void (*move)(void* from, void* to) noexcept;  // constructs at `to`, destroys `from`
        void (*destroy)(void*) noexcept;
    };
    template <class D>
    static constexpr Ops InlineOps{
        [](void* self, Args&&... args) -> R { return std::invoke(*static_cast<D*>(self), std::forward<Args>(args)...); },
        [](void* from, void* to) noexcept {
            ::new (to) D(std::move(*static_cast<D*>(from)));
            static_cast<D*>(from)->~D();
        },
        [](void* self) noexcept { static_cast<D*>(self)->~D(); }};
    template <class D>
    static constexpr Ops HeapOps{
        [](void* self, Args&&... args) -> R { return std::invoke(**static_cast<D**>(self), std::forward<Args>(args)...); },
        [](void* from, void* to) noexcept { *static_cast<D**>(to) = *static_cast<D**>(from); },
        [](void* self) noexcept { delete *static_cast<D**>(self); }};

    void Take(Callback& other) noexcept {
        _ops = std::exchange(other._ops, nullptr);
        if (_ops != nullptr) _ops->move(other._storage, _storage);
    }

    // The table first: a state checks it on every drop, next to its flags.
    const Ops* _ops = nullptr;
    alignas(std::max_align_t) unsigned char _storage[kInline];
};

}  // namespace platform::promise::detail
