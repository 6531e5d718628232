#pragma once
// The text form of a value, as the log, the argument tuples and the message
// formats write it: texts as they are, numbers in invariant decimal form,
// booleans as "True"/"False", registered enumerations by member name (the
// number when no member has the value), exceptions by their message, records
// by their ToString(). An absent value (a null pointer or text, an empty
// optional, nullptr) has no text at all.

#include <charconv>
#include <concepts>
#include <exception>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/text/EnumInfo.h"

namespace core {

namespace detail {
template <class T>
struct IsSmartPointer : std::false_type {};
template <class T>
struct IsSmartPointer<std::shared_ptr<T>> : std::true_type {};
template <class T, class D>
struct IsSmartPointer<std::unique_ptr<T, D>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
concept HasToString = requires(const T& value) {
    { value.ToString() } -> std::convertible_to<std::string>;
};
template <class T>
concept Streamable = requires(std::ostream& out, const T& value) { out << value; };

template <class N>
void AppendNumber(std::string& out, N value) {
    char buffer[64];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (error == std::errc{}) out.append(buffer, end);
}
}  // namespace detail

template <class T>
void AppendText(std::string& out, const T& value) {
    using V = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<V, std::nullptr_t>) {
    } else if constexpr (std::is_convertible_v<const V&, std::string_view> && !std::is_pointer_v<V>) {
        out.append(std::string_view(value));
    } else if constexpr (std::is_same_v<V, const char*> || std::is_same_v<V, char*>) {
        if (value != nullptr) out.append(value);
    } else if constexpr (std::is_same_v<V, char>) {
        out.push_back(value);
    } else if constexpr (std::is_same_v<V, bool>) {
        out.append(value ? "True" : "False");
    } else if constexpr (std::is_integral_v<V> || std::is_floating_point_v<V>) {
        detail::AppendNumber(out, value);
    } else if constexpr (std::is_enum_v<V>) {
        if constexpr (RegisteredEnum<V>) {
            if (auto name = EnumName(value); !name.empty()) {
                out.append(name);
                return;
            }
        }
        detail::AppendNumber(out, ToUnderlying(value));
    } else if constexpr (detail::IsOptional<V>::value) {
        if (value.has_value()) AppendText(out, *value);
    } else if constexpr (std::is_pointer_v<V> || detail::IsSmartPointer<V>::value) {
        if (value != nullptr) AppendText(out, *value);
    } else if constexpr (std::is_base_of_v<std::exception, V>) {
        out.append(value.what());
    } else if constexpr (detail::HasToString<V>) {
        out.append(value.ToString());
    } else if constexpr (detail::Streamable<V>) {
        std::ostringstream stream;
        stream << value;
        out.append(stream.str());
    } else {
        static_assert(sizeof(V) == 0, "core::AppendText: no text form for this type");
    }
}

template <class T>
std::string ToText(const T& value) {
    std::string out;
    AppendText(out, value);
    return out;
}

}  // namespace core
