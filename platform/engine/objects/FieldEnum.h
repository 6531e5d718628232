#pragma once
// The members of an enumeration that designer fields read by name or by
// number (FieldVisitor.h). The engine cannot list an enumeration's members
// itself: a game specialises FieldEnum<E> with
//
//     static constexpr std::span<const FieldEnumMember> Members;   // declaration order
//     static constexpr bool Flags = true;   // optional: a set of members, one bit each
//
// A field of a flags enumeration also reads a list of member names, or a
// number that is a sum of members, and writes a set as the list of names.
// (the game's enumeration registry does it for every enumeration it lists).

#include <concepts>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>

namespace platform::engine {

struct FieldEnumMember {
    std::string_view name;
    std::int64_t value = 0;
};

template <class E>
struct FieldEnum;

template <class E>
concept FieldEnumeration = std::is_enum_v<E> && requires {
    { FieldEnum<E>::Members } -> std::convertible_to<std::span<const FieldEnumMember>>;
};

template <class E>
constexpr bool FieldEnumIsFlags() {
    if constexpr (requires { FieldEnum<E>::Flags; }) {
        return FieldEnum<E>::Flags;
    } else {
        return false;
    }
}

}  // namespace platform::engine
