#pragma once
// The stock rules of the bonus manager's load: a saved array is cleaned
// (counts brought into 0..kBonusStockLimit, retired types hand their counts
// to their successors) and each active type takes its record from the saved
// array, else from the level group's defaults.

#include "meta/economy/BonusSettings.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

namespace meta {

// The most of one bonus a player holds; larger values (mail, rewards, a
// cloud save) stop there instead of overflowing.
inline constexpr int kBonusStockLimit = 999999;

// count + added, kept within 0..kBonusStockLimit (an added count below 0 adds nothing).
inline int AddToBonusStock(int count, int added) {
    const std::int64_t sum = std::int64_t{std::clamp(count, 0, kBonusStockLimit)} + std::max(0, added);
    return static_cast<int>(std::min<std::int64_t>(sum, kBonusStockLimit));
}

struct BonusConversion {
    core::BonusType From;
    core::BonusType To;
};

// Retired types and the type that carries their stock now.
inline const std::vector<BonusConversion>& BonusConversionRules() {
    static const std::vector<BonusConversion> rules{
        {core::BonusType::CancelTask, core::BonusType::QuickResources},
        {core::BonusType::MultifunctionalHammer, core::BonusType::FireworksStrikeBonus},
    };
    return rules;
}

// Counts are brought into 0..kBonusStockLimit, then each retired record
// with stock moves its count to the first record of its successor
// (appended, Disable, when there is none) and keeps 0.
inline std::vector<BonusPlayerSettings> CleanSavedBonusStock(std::vector<BonusPlayerSettings> saved) {
    for (BonusPlayerSettings& record : saved) record.CountBonus = std::clamp(record.CountBonus, 0, kBonusStockLimit);
    for (const BonusConversion& rule : BonusConversionRules()) {
        // Index loop: an append may move the records.
        for (std::size_t i = 0; i < saved.size(); ++i) {
            if (saved[i].Type != rule.From || saved[i].CountBonus <= 0) continue;
            const int count = saved[i].CountBonus;
            saved[i].CountBonus = 0;
            bool added = false;
            for (BonusPlayerSettings& target : saved) {
                if (target.Type != rule.To) continue;
                target.CountBonus = AddToBonusStock(target.CountBonus, count);
                added = true;
                break;
            }
            if (!added) saved.push_back({count, rule.To, BonusState::Disable});
        }
    }
    return saved;
}

// The first record of the type in the saved array, else in the defaults.
inline std::optional<BonusPlayerSettings> PickBonusRecord(core::BonusType type,
                                                          const std::vector<BonusPlayerSettings>& saved,
                                                          const std::vector<BonusPlayerSettings>& defaults) {
    for (const BonusPlayerSettings& record : saved) {
        if (record.Type == type) return record;
    }
    for (const BonusPlayerSettings& record : defaults) {
        if (record.Type == type) return record;
    }
    return std::nullopt;
}

}  // namespace meta
