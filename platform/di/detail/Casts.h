#pragma once
// Container-internal: casts from a binding's concrete type to its contracts,
// and the shapes a FromMethod callable may return. Not for game code.

#include "platform/di/detail/Binding.h"

#include <memory>
#include <type_traits>
#include <utility>

namespace platform::di::detail {

template <class From, class To>
void* CastTo(void* object) {
    return static_cast<To*>(static_cast<From*>(object));
}

// The cast, or nullptr when From does not implement To (reported when sealed).
template <class From, class To>
constexpr auto CastFor() -> void* (*)(void*) {
    if constexpr (std::is_convertible_v<From*, To*>) {
        return &CastTo<From, To>;
    } else {
        return nullptr;
    }
}

template <class T, class... Contracts>
inline constexpr bool kImplementsAll = (std::is_convertible_v<T*, Contracts*> && ...);

template <class T>
struct UniquePtrTraits : std::false_type {};
template <class T>
struct UniquePtrTraits<std::unique_ptr<T>> : std::true_type {
    using Element = T;
};

// What a FromMethod callable makes: unique_ptr<X> and plain values X are owned
// by the container; X* and X& are not.
template <class R>
struct MethodResult {
    using Made = std::remove_cvref_t<std::remove_pointer_t<std::remove_cvref_t<R>>>;
    static constexpr bool owned = !std::is_pointer_v<std::remove_cvref_t<R>> && !std::is_lvalue_reference_v<R>;
    static constexpr bool unique = false;
};
template <class T>
struct MethodResult<std::unique_ptr<T>> {
    using Made = T;
    static constexpr bool owned = true;
    static constexpr bool unique = true;
};

template <class F, class C>
decltype(auto) CallMethod(F& function, C& container) {
    if constexpr (std::is_invocable_v<F&, C&>) {
        return function(container);
    } else {
        return function();
    }
}

}  // namespace platform::di::detail
