#pragma once
// A closed registry of enumeration members: C++ cannot list an enumeration's
// members or name them, so every enumeration that is shown, parsed or walked
// by name registers its members once, in declaration order:
//
//     CORE_ENUM_MEMBERS(core::EDay, Day1, Day2, Day3, Day4, Day5, Day6, Day7)
//
// at global scope after the enumeration. The helpers below then give the
// member's name, its text form (the name, or the number for a value that is no
// member), the members in declaration order, and parsing by name.

#include <array>
#include <charconv>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/text/ForEachMacro.h"
#include "platform/engine/objects/FieldEnum.h"

namespace core {

template <typename E>
struct EnumMember {
    E Value;
    std::string_view Name;
};

// Specialised by CORE_ENUM_MEMBERS with `static constexpr std::array Items`.
template <typename E>
struct EnumMembers;

template <typename E>
concept RegisteredEnum = std::is_enum_v<E> && requires { EnumMembers<E>::Items; };

template <typename E>
constexpr auto ToUnderlying(E value) noexcept {
    return static_cast<std::underlying_type_t<E>>(value);
}

// The member name of `value`; empty when no member has that value.
template <RegisteredEnum E>
constexpr std::string_view EnumName(E value) noexcept {
    for (const auto& item : EnumMembers<E>::Items) {
        if (item.Value == value) return item.Name;
    }
    return {};
}

// The name, or the decimal number for a value that no member has.
template <RegisteredEnum E>
std::string EnumToString(E value) {
    if (auto name = EnumName(value); !name.empty()) return std::string(name);
    return std::to_string(ToUnderlying(value));
}

// Every member in declaration order.
template <RegisteredEnum E>
constexpr auto EnumValues() noexcept {
    constexpr auto& items = EnumMembers<E>::Items;
    std::array<E, items.size()> values{};
    for (std::size_t i = 0; i < items.size(); ++i) values[i] = items[i].Value;
    return values;
}

template <RegisteredEnum E>
constexpr bool IsDefined(E value) noexcept {
    return !EnumName(value).empty();
}

namespace detail {
constexpr char AsciiLower(char c) noexcept { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
constexpr bool NamesEqual(std::string_view a, std::string_view b, bool ignoreCase) noexcept {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (ignoreCase ? AsciiLower(a[i]) != AsciiLower(b[i]) : a[i] != b[i]) return false;
    }
    return true;
}
}  // namespace detail

// The member named exactly `name` (ASCII letter case ignored on request).
template <RegisteredEnum E>
constexpr std::optional<E> EnumFromName(std::string_view name, bool ignoreCase = false) noexcept {
    for (const auto& item : EnumMembers<E>::Items) {
        if (detail::NamesEqual(item.Name, name, ignoreCase)) return item.Value;
    }
    return std::nullopt;
}

}  // namespace core

// Designer fields of the scene documents read every registered enumeration by
// member name or number.
template <core::RegisteredEnum E>
struct platform::engine::FieldEnum<E> {
private:
    static constexpr auto kMembers = [] {
        constexpr auto& items = core::EnumMembers<E>::Items;
        std::array<FieldEnumMember, items.size()> members{};
        for (std::size_t i = 0; i < items.size(); ++i) {
            members[i] = {items[i].Name, static_cast<std::int64_t>(core::ToUnderlying(items[i].Value))};
        }
        return members;
    }();

public:
    static constexpr std::span<const FieldEnumMember> Members{kMembers};
};

#define CORE_ENUM_DETAIL_ITEM(E, member) ::core::EnumMember<E>{E::member, #member},

#define CORE_ENUM_MEMBERS(E, ...)                                                               \
    template <>                                                                                 \
    struct core::EnumMembers<E> {                                                               \
        static constexpr std::array Items{CORE_FOR_EACH(CORE_ENUM_DETAIL_ITEM, E, __VA_ARGS__)}; \
    };
