#pragma once
// A mutable holder of one, two or three values filled in one at a time, that
// tells when all are present. An item counts as absent when it is null: a
// null pointer (raw or smart) or an empty optional; any other value type is
// always present. ToString joins the items' text forms with single blanks,
// an absent item printing as empty text.

#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "core/text/TextForm.h"

namespace core {

namespace detail {
template <class T>
bool IsPresent(const T& item) {
    if constexpr (std::is_pointer_v<T> || IsSmartPointer<T>::value) {
        return item != nullptr;
    } else if constexpr (IsOptional<T>::value) {
        return item.has_value();
    } else {
        return true;
    }
}
}  // namespace detail

template <class... T>
class ArgumentTuple;

template <class T1>
class ArgumentTuple<T1> {
public:
    ArgumentTuple() = default;
    explicit ArgumentTuple(T1 item1) : Item1(std::move(item1)) {}

    bool IsFull() const { return detail::IsPresent(Item1); }
    std::string ToString() const { return ToText(Item1); }

    T1 Item1{};
};

template <class T1, class T2>
class ArgumentTuple<T1, T2> {
public:
    ArgumentTuple() = default;
    ArgumentTuple(T1 item1, T2 item2) : Item1(std::move(item1)), Item2(std::move(item2)) {}

    bool IsFull() const { return detail::IsPresent(Item1) && detail::IsPresent(Item2); }
    std::string ToString() const { return ToText(Item1) + " " + ToText(Item2); }

    T1 Item1{};
    T2 Item2{};
};

template <class T1, class T2, class T3>
class ArgumentTuple<T1, T2, T3> {
public:
    ArgumentTuple() = default;
    ArgumentTuple(T1 item1, T2 item2, T3 item3)
        : Item1(std::move(item1)), Item2(std::move(item2)), Item3(std::move(item3)) {}

    bool IsFull() const {
        return detail::IsPresent(Item1) && detail::IsPresent(Item2) && detail::IsPresent(Item3);
    }
    std::string ToString() const { return ToText(Item1) + " " + ToText(Item2) + " " + ToText(Item3); }

    T1 Item1{};
    T2 Item2{};
    T3 Item3{};
};

}  // namespace core
