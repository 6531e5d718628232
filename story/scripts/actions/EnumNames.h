#pragma once
// The member names of a registered enumeration in value order, for the
// script parameters that designers write by name.

#include "core/text/EnumInfo.h"

#include <string_view>
#include <vector>

namespace story {

template <core::RegisteredEnum E>
std::vector<std::string_view> EnumNames() {
    std::vector<std::string_view> names;
    for (const auto& item : core::EnumMembers<E>::Items) {
        const auto index = static_cast<std::size_t>(item.Value);
        if (names.size() <= index) names.resize(index + 1);
        names[index] = item.Name;
    }
    return names;
}

}  // namespace story
