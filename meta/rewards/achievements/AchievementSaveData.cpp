/*
 * Counts progress per achievement in two parallel arrays, with a hash index from id to position
 * that spares scanning them. Increase and GetCount reach the index through Hash, which builds it
 * on demand, and Increase keeps it in step as it appends. Repair rewrites the arrays and marks the
 * index stale, so it belongs right after loading, before counts are read or raised.
 */
#include "meta/rewards/achievements/AchievementSaveData.h"

#include <algorithm>
#include <limits>
#include <unordered_set>

namespace meta {

std::int32_t AchievementSaveData::SaturatingAdd(std::int32_t a, std::int32_t b) {
    // The sum is taken in 64 bits, where two 32-bit values cannot overflow: 2147483647 + 1 gives
    // 2147483648 and is cut back to 2147483647.
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    if (sum > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (sum < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(sum);
}

void AchievementSaveData::BuildHash() const {
    _hash.clear();
    _hash.reserve(AchievementIds.size());
    // The first position of a repeated id wins, as Repair keeps it.
    for (std::size_t i = 0; i < AchievementIds.size() && i < AchievementCounts.size(); ++i) _hash.emplace(AchievementIds[i], i);
    _hashBuilt = true;
}

const AchievementSaveData::Index& AchievementSaveData::Hash() const {
    if (!_hashBuilt) BuildHash();
    return _hash;
}

void AchievementSaveData::Increase(const std::string& achievementId, std::int32_t count) {
    const Index& index = Hash();
    if (auto it = index.find(achievementId); it != index.end()) {
        std::int32_t& saved = AchievementCounts[it->second];
        saved = SaturatingAdd(saved, count);
        return;
    }
    AchievementIds.push_back(achievementId);
    AchievementCounts.push_back(count);
    // The index holds positions, not pointers, so growth of the arrays does not spoil it. Without
    // this entry the next Increase of the same id would append it again.
    _hash.emplace(achievementId, AchievementIds.size() - 1);
}

std::int32_t AchievementSaveData::GetCount(std::string_view achievementId) const {
    const Index& index = Hash();
    auto it = index.find(achievementId);
    return it == index.end() ? 0 : AchievementCounts[it->second];
}

std::string AchievementSaveData::Repair() {
    std::string mended;
    if (AchievementIds.size() != AchievementCounts.size()) {
        mended = std::to_string(AchievementIds.size()) + " ids against " + std::to_string(AchievementCounts.size()) +
                 " counts, cut to the shorter";
        const std::size_t n = std::min(AchievementIds.size(), AchievementCounts.size());
        AchievementIds.resize(n);
        AchievementCounts.resize(n);
    }
    std::unordered_set<std::string_view> seen;
    std::vector<std::string> ids;
    std::vector<std::int32_t> counts;
    std::size_t repeated = 0;
    for (std::size_t i = 0; i < AchievementIds.size(); ++i) {
        // Ids A, B, A with counts 3, 1, 5 become A, B with 3, 1: the later 5 is dropped, not
        // added.
        if (!seen.insert(AchievementIds[i]).second) {
            ++repeated;
            continue;
        }
        ids.push_back(AchievementIds[i]);
        counts.push_back(AchievementCounts[i]);
    }
    if (repeated > 0) {
        if (!mended.empty()) mended += "; ";
        mended += std::to_string(repeated) + " repeated ids dropped, their first entries kept";
        // `seen` views the old strings: drop it before they move.
        seen.clear();
        AchievementIds = std::move(ids);
        AchievementCounts = std::move(counts);
    }
    // Positions may have shifted, so the next lookup must rebuild the index.
    _hashBuilt = false;
    return mended;
}

}  // namespace meta
