#pragma once
// The saved achievement counts (profile key "ach_data"): ids in the order of
// their first progress and the count at the same position. Counts are not
// capped at a target; they stay inside the 32-bit range (a sum past it
// stops at the bound). The id index lives in memory only and is built on
// first use.
//
// A stored record may be damaged: Repair cuts arrays of different lengths to
// the shorter and drops later entries of a repeated id (the first is kept),
// and tells what it did.

#include "platform/json/Json.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace meta {

// Looks up std::string keys by std::string_view without a copy.
struct AchievementIdHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view id) const noexcept { return std::hash<std::string_view>{}(id); }
};

class AchievementSaveData {
public:
    using Index = std::unordered_map<std::string, std::size_t, AchievementIdHash, std::equal_to<>>;

    std::vector<std::string> AchievementIds;
    std::vector<std::int32_t> AchievementCounts;

    void Increase(const std::string& achievementId, std::int32_t count);
    std::int32_t GetCount(std::string_view achievementId) const;

    void BuildHash() const;
    const Index& Hash() const;

    // What was mended ("" when the record was sound).
    std::string Repair();

    static std::int32_t SaturatingAdd(std::int32_t a, std::int32_t b);

private:
    mutable Index _hash;
    mutable bool _hashBuilt = false;
};
PLATFORM_JSON_RECORD_WITH_DEFAULT(AchievementSaveData, AchievementIds, AchievementCounts)

}  // namespace meta
