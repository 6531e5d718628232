#pragma once
// One typed value of an analytics event's parameter map. An enumeration member
// stays a member (its enumeration, number and name), so that a sink that
// writes text writes the member's name and one that keeps types keeps it.

#include "core/text/EnumInfo.h"
#include "core/time/DateTime.h"
#include "platform/meta/TypeId.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace analytics {

struct AnalyticsEnumMember {
    platform::meta::TypeId Enumeration = platform::meta::TypeId::Of<void>();
    std::int64_t Value = 0;
    // The member's name; empty for a number that no member has.
    std::string_view Name;

    template <core::RegisteredEnum E>
    static AnalyticsEnumMember Of(E member) {
        return {platform::meta::TypeId::Of<E>(), static_cast<std::int64_t>(core::ToUnderlying(member)),
                core::EnumName(member)};
    }

    friend bool operator==(const AnalyticsEnumMember& a, const AnalyticsEnumMember& b) {
        return a.Enumeration == b.Enumeration && a.Value == b.Value;
    }
};

// int, int64, float, double, optional double (absent when it holds no value),
// bool, text, date-time or an enumeration member.
using AnalyticsValue = std::variant<std::int32_t, std::int64_t, float, double, std::optional<double>, bool,
                                    std::string, core::DateTime, AnalyticsEnumMember>;

template <core::RegisteredEnum E>
AnalyticsValue Member(E member) {
    return AnalyticsEnumMember::Of(member);
}

// The value as text: numbers in their shortest form, bools as true/false,
// date-times in ISO 8601 UTC, members by name (their number when unnamed),
// an absent optional as empty text.
std::string ToText(const AnalyticsValue& value);

}  // namespace analytics
