#pragma once
// The value types that StructuredStringCodec writes, each with its type name
// written into the text. The list of names is closed: a type joins by
// specialising StructuredType with one of these names next to its
// declaration, and a stored text whose "$type" is not the requested type's
// name reads as a type mismatch (the caller's default).
//   template <> struct save::StructuredType<std::vector<BoosterPlayerSettings>> {
//       static constexpr std::string_view Name = "BoosterPlayerSettings[]";
//   };

#include "save/codecs/List.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace save {

inline constexpr std::array<std::string_view, 34> kStructuredTypeNames = {
    "IABTest[]",
    "IABCTest[]",
    "IABTestForGroup[]",
    "IABTestForCountries[]",
    "IMultipleTest[]",
    "GameLevelGroup[]",
    "EconomyGroup[]",
    "BoosterPlayerSettings[]",
    "BonusPlayerSettings[]",
    "bool[]",
    "int[]",
    "float[]",
    "double[]",
    "long[]",
    "byte[]",
    "decimal[]",
    "List<int>",
    "List<string>",
    "List<LevelCompletedManager.LevelInfo>",
    "IEvent[]",
    "List<BuyResultArgs>",
    "SaleManager.Sale[]",
    "SaleV2",
    "SaleV2[]",
    "List<SaleProductPair>",
    "HelpManager.Settings",
    "IEventCollectItemOnLevel[]",
    "ProbabilityEvent",
    "ICondition",
    "BoosterPromoHandler.Settings",
    "LocationInfo",
    "Color",
    "List<SDKAvailabilityInfo>",
    "List<Cache>",
};

constexpr bool IsStructuredTypeName(std::string_view name) {
    return std::find(kStructuredTypeNames.begin(), kStructuredTypeNames.end(), name) != kStructuredTypeNames.end();
}

template <class T>
struct StructuredType;

template <class T>
concept Structured = requires {
    { StructuredType<T>::Name } -> std::convertible_to<std::string_view>;
};

template <>
struct StructuredType<std::vector<bool>> {
    static constexpr std::string_view Name = "bool[]";
};
template <>
struct StructuredType<std::vector<std::int32_t>> {
    static constexpr std::string_view Name = "int[]";
};
template <>
struct StructuredType<std::vector<float>> {
    static constexpr std::string_view Name = "float[]";
};
template <>
struct StructuredType<std::vector<double>> {
    static constexpr std::string_view Name = "double[]";
};
template <>
struct StructuredType<std::vector<std::int64_t>> {
    static constexpr std::string_view Name = "long[]";
};
template <>
struct StructuredType<std::vector<std::uint8_t>> {
    static constexpr std::string_view Name = "byte[]";
};
template <>
struct StructuredType<List<std::int32_t>> {
    static constexpr std::string_view Name = "List<int>";
};
template <>
struct StructuredType<List<std::string>> {
    static constexpr std::string_view Name = "List<string>";
};

}  // namespace save
