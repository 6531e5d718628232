#pragma once
// Compile-time lists of types for the injection templates.

#include <cstddef>
#include <tuple>
#include <type_traits>

namespace platform::di::detail {

template <class... T>
struct TypeList {
    static constexpr std::size_t size = sizeof...(T);
};

// The list without its first N types.
template <std::size_t N, class List>
struct DropFront;
template <class... T>
struct DropFront<0, TypeList<T...>> {
    using type = TypeList<T...>;
};
template <std::size_t N, class Head, class... T>
    requires(N > 0)
struct DropFront<N, TypeList<Head, T...>> {
    using type = typename DropFront<N - 1, TypeList<T...>>::type;
};

// Member function pointer → its class and parameters.
template <class M>
struct MemberTraits;
template <class C, class R, class... P>
struct MemberTraits<R (C::*)(P...)> {
    using Class = C;
    using Params = TypeList<P...>;
};
template <class C, class R, class... P>
struct MemberTraits<R (C::*)(P...) noexcept> {
    using Class = C;
    using Params = TypeList<P...>;
};

template <class T, class... List>
inline constexpr bool kContains = (std::is_same_v<T, List> || ...);

}  // namespace platform::di::detail
