#pragma once
// The send gate's tier list and the conversions of boosters and bonuses into
// analytics item types, shared by the sinks and by every reporter of items.

#include "analytics/core/EAnalyticsItemType.h"
#include "core/enums/BonusType.h"
#include "core/enums/BoosterType.h"

#include <array>
#include <string_view>

namespace analytics {

class AnalyticsHelper {
public:
    // The events sent for players of every tier, in this order.
    static constexpr std::array<std::string_view, 7> EventsForTier23{
        "start_session",     "end_session",       "ad_interstitial",         "ad_banner_presented",
        "ad_banner_clicked", "ad_rewarded_video", "inapp_purchase_received"};

    // Exact, case-sensitive.
    static bool IsEventForTier23(std::string_view eventId);
    static EAnalyticsItemType ConvertType(core::BoosterType boosterType);
    // The item type of a booster used in its infinite (timed) form.
    static EAnalyticsItemType ConvertInfType(core::BoosterType boosterType);
    static EAnalyticsItemType ConvertType(core::BonusType bonusType);
};

}  // namespace analytics
