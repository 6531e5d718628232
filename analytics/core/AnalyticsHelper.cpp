/*
 * Matches event ids against a short fixed list and maps booster and bonus types to analytics item
 * types through stateless switches. Each conversion has a default, so a type without its own case
 * is reported as that fallback item rather than rejected.
 */
#include "analytics/core/AnalyticsHelper.h"

namespace analytics {

bool AnalyticsHelper::IsEventForTier23(std::string_view eventId) {
    for (std::string_view name : EventsForTier23) {
        if (name == eventId) return true;
    }
    return false;
}

// The fallback here is ResourcesMultiplier, so a newly added booster type counts as that until it
// gets a case.
EAnalyticsItemType AnalyticsHelper::ConvertType(core::BoosterType boosterType) {
    switch (boosterType) {
        case core::BoosterType::Acceleration: return EAnalyticsItemType::Accelerator;
        case core::BoosterType::FireworksStrikeBooster: return EAnalyticsItemType::Fireworks;
        case core::BoosterType::ProductionVan: return EAnalyticsItemType::SuperVan;
        case core::BoosterType::SuperWorker: return EAnalyticsItemType::SuperWorker;
        case core::BoosterType::QuickResources: return EAnalyticsItemType::ResourcesDelivery;
        default: return EAnalyticsItemType::ResourcesMultiplier;
    }
}

// Acceleration needs no case because the fallback already is its infinite form.
EAnalyticsItemType AnalyticsHelper::ConvertInfType(core::BoosterType boosterType) {
    switch (boosterType) {
        case core::BoosterType::FireworksStrikeBooster: return EAnalyticsItemType::FireworksInfinity;
        case core::BoosterType::ProductionVan: return EAnalyticsItemType::SuperVanInfinity;
        case core::BoosterType::SuperWorker: return EAnalyticsItemType::SuperWorkerInfinity;
        case core::BoosterType::QuickResources: return EAnalyticsItemType::ResourcesDeliveryInfinity;
        // Acceleration, StartPack, UpgradeBuildings and anything else.
        default: return EAnalyticsItemType::AcceleratorInfinity;
    }
}

// Shares item types with the booster overload: 2 fireworks boosters and 1 fireworks bonus both
// land on Fireworks. In an AnalyticsItemMap, Add() yields 3 where Set() would leave just the last
// count.
EAnalyticsItemType AnalyticsHelper::ConvertType(core::BonusType bonusType) {
    switch (bonusType) {
        case core::BonusType::Acceleration: return EAnalyticsItemType::Accelerator;
        case core::BonusType::QuickResources: return EAnalyticsItemType::ResourcesDelivery;
        case core::BonusType::FireworksStrikeBonus: return EAnalyticsItemType::Fireworks;
        case core::BonusType::SuperWorker: return EAnalyticsItemType::SuperWorker;
        // MultifunctionalHammer, CancelTask and anything else.
        default: return EAnalyticsItemType::Hammer;
    }
}

}  // namespace analytics
