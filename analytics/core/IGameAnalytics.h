#pragma once
// Every reportable fact of the game, one operation each, in slot order
// (GameAnalyticsOperations.def): what a sink receives. Components never hold
// one; they report through IGameAnalyticsGroup, which hands each call to
// every sink. Every operation returns nothing; all run on the main thread.

#include "analytics/core/AnalyticsEnums.h"
#include "analytics/core/AnalyticsItemMap.h"
#include "analytics/core/BonusUsedInfo.h"
#include "analytics/core/BoosterUsedInfo.h"
#include "analytics/core/EAnalyticsItemType.h"
#include "analytics/core/EChangeOwnerReason.h"
#include "analytics/core/EScreenType.h"
#include "analytics/core/ParameterMap.h"
#include "analytics/core/ProfilerRecord.h"
#include "analytics/core/RevenueEventData.h"
#include "analytics/core/TimeBoosterUsedInfo.h"
#include "app/states/ETab.h"
#include "core/culture/Decimal.h"
#include "core/enums/BoosterType.h"
#include "core/enums/EBuyItemReason.h"
#include "core/enums/EChestType.h"
#include "core/time/DateTime.h"
#include "level/tasks/records/EResourceType.h"
#include "meta/store/AdSignal.h"
#include "meta/store/ads/AppLovinImpressionData.h"
#include "meta/store/purchases/BuyRequestFailureReason.h"
#include "meta/store/PremiumProduct.h"
#include "online/packs/EPackType.h"
#include "ui/windows/level/LoadingPackSignal.h"
#include "ui/windows/settings/RateAnswers.h"

#include <exception>
#include <optional>
#include <string>

namespace analytics {

class IGameAnalytics {
public:
    virtual ~IGameAnalytics() = default;

#define ANALYTICS_OPERATION(SLOT, KIND, NAME, PARAMS, ARGS) virtual void NAME PARAMS = 0;
#include "analytics/core/GameAnalyticsOperations.def"
#undef ANALYTICS_OPERATION
};

}  // namespace analytics
