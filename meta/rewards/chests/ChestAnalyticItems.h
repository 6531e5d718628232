#pragma once
// A chest's items as analytics counts them: one entry per analytics kind
// (a booster and a bonus of one effect share it, so their counts add up),
// LifeIncreaseMax always 1, placeholders not counted. Header-only: the
// windows convert their own chest lines with it.

#include "analytics/core/AnalyticsItemMap.h"
#include "analytics/core/EAnalyticsItemType.h"
#include "core/enums/ChestSetItemType.h"

#include <optional>

namespace meta {

inline std::optional<analytics::EAnalyticsItemType> AnalyticItemTypeOf(core::ChestSetItemType type) {
    using A = analytics::EAnalyticsItemType;
    using C = core::ChestSetItemType;
    switch (type) {
        case C::Coin: return A::Coin;
        case C::AccelerationBooster:
        case C::AccelerationBonus: return A::Accelerator;
        case C::ProductionVanBooster: return A::SuperVan;
        case C::FireworksStrikeBooster:
        case C::FireworksStrikeBonus: return A::Fireworks;
        case C::SuperWorkerBooster:
        case C::SuperWorkerBonus: return A::SuperWorker;
        case C::QuickResourcesBooster:
        case C::QuickResourcesBonus: return A::ResourcesDelivery;
        case C::AccelerationBoosterInfinity: return A::AcceleratorInfinity;
        case C::ProductionVanBoosterInfinity: return A::SuperVanInfinity;
        case C::SuperWorkerBoosterInfinity: return A::SuperWorkerInfinity;
        case C::QuickResourcesBoosterInfinity: return A::ResourcesDeliveryInfinity;
        case C::FireworksStrikeBoosterInfinity: return A::FireworksInfinity;
        case C::LifeRestore: return A::LifeRestore;
        case C::LifeIncreaseMax: return A::LifeIncreaseMax;
        case C::LifeInfinity: return A::LifeInfinity;
        case C::Medal: return A::ChallengeMedal;
        default: return std::nullopt;
    }
}

// Adds one line to the map.
inline void AddAnalyticItem(analytics::AnalyticsItemMap& map, core::ChestSetItemType type, int count) {
    const auto kind = AnalyticItemTypeOf(type);
    if (!kind) return;
    map.Add(*kind, type == core::ChestSetItemType::LifeIncreaseMax ? 1 : count);
}

}  // namespace meta
