/*
 * Lists the fields that the JSON form of each economy record carries, so that the whole Economics
 * tree can be loaded from one settings asset. The chest and store records nested in it rely on the
 * included headers.
 */
#pragma once
// The field JSON form of the economy records, for installer assets.

#include "meta/economy/wallet/Economy.h"
#include "meta/rewards/chests/ChestSetSettingsJson.h"
#include "meta/store/StoreJson.h"
#include "platform/json/Json.h"

namespace meta {
// Nested records come before those that contain them, and a field added to a struct has to be
// added to its line here as well.
PLATFORM_JSON_RECORD_WITH_DEFAULT(ClansEconomics, CreatePrice, CoinsForHelp)
PLATFORM_JSON_RECORD_WITH_DEFAULT(ExtraTimeSettings, Price, Time, AbTestTime)
PLATFORM_JSON_RECORD_WITH_DEFAULT(CoinBonusProduct, BonusType, Count, Price)
PLATFORM_JSON_RECORD_WITH_DEFAULT(CoinBoosterProduct, BoosterType, Count, Price)
PLATFORM_JSON_RECORD_WITH_DEFAULT(CoinMarketEconomics, StartCoinsValue, CoinsPerLevel, PricePerOneEnergy,
                                  CoinBoosterProducts, CoinBonusProducts, ExtraTimeSettings, FacebookLoginGift,
                                  UpdateGift)
PLATFORM_JSON_RECORD_WITH_DEFAULT(Economy, Name, ClansSettings, CoinSettings, PremiumMarketSettings, ChestSetSettings)
PLATFORM_JSON_RECORD_WITH_DEFAULT(Economics, Current, Inflation, InflationIncreased, InflationDecreased, InflationNew,
                                  StorePrefixes)
}  // namespace meta
