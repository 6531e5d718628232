#pragma once
// The identifiers of the game's experiments, present and past: a test's `Id`
// is the declared name of one of these values. Most name experiments of
// earlier versions whose tests may still run in a player's profile.
// `ABCLevelGroup` and `ABCDELevelGroup` are two names of one value; the value
// names itself by the first.

#include "core/text/EnumInfo.h"

#include <cstdint>
#include <string_view>

namespace online {

enum class ABTests : std::int32_t {
    LevelsGroup = 0,
    ReturnHome = 1,
    Economy = 2,
    Hints = 3,
    Multiclick = 4,
    Level4Length = 5,
    NewEconomy = 6,
    Cancel = 7,
    HintTutorial = 8,
    ABCLevelGroup = 9,
    ABCDELevelGroup = 9,
    AdTypes = 10,
    WorkerTruckHighlight = 11,
    TutorialsTest = 12,
    DoubleTripleAdTest = 13,
    BalanceTest = 14,
    StarTest = 15,
    ChallengeBalance = 16,
    Help = 17,
    Event = 18,
    FpsTest = 19,
    ExtraTime = 20,
    ExtraTime2 = 21,
    ExtraTime1_19 = 22,
    Intro = 23,
    Strike5 = 24,
    Strike5Enabled = 25,
    AdChest = 26,
    AdChest2 = 27,
    V1V2 = 28,
    KeyEvent = 29,
    OldPlatforms = 30,
    OldPlatformsV2 = 31,
    RussianAds = 32,
    InfinityBooster = 33,
    AdTestEconomy = 34,
    PremiumMarketSale = 35,
    SalesGroup = 36,
    RateWindow = 37,
    ChallengeTime = 38,
    HalloweenBalance = 39,
    BoostersRework = 40,
    AdsForPayers = 41,
    MoreAds = 42,
    PriceOfBoosters = 43,
    NewCDN = 44,
    RateWindowV2 = 45,
    Balance = 46,
    RateWindowV3 = 47,
    RateWindowV4 = 48,
    Inflation = 49,
    StarsChest = 50,
    RateWindowV5 = 51,
    PushNotifications = 52,
    LevelPerformance = 53,
};

}  // namespace online

CORE_ENUM_MEMBERS(online::ABTests, LevelsGroup, ReturnHome, Economy, Hints, Multiclick, Level4Length, NewEconomy,
                  Cancel, HintTutorial, ABCLevelGroup, ABCDELevelGroup, AdTypes, WorkerTruckHighlight, TutorialsTest,
                  DoubleTripleAdTest, BalanceTest, StarTest, ChallengeBalance, Help, Event, FpsTest, ExtraTime,
                  ExtraTime2, ExtraTime1_19, Intro, Strike5, Strike5Enabled, AdChest, AdChest2, V1V2, KeyEvent,
                  OldPlatforms, OldPlatformsV2, RussianAds, InfinityBooster, AdTestEconomy, PremiumMarketSale,
                  SalesGroup, RateWindow, ChallengeTime, HalloweenBalance, BoostersRework, AdsForPayers, MoreAds,
                  PriceOfBoosters, NewCDN, RateWindowV2, Balance, RateWindowV3, RateWindowV4, Inflation, StarsChest,
                  RateWindowV5, PushNotifications, LevelPerformance)

namespace online {

// The declared name ("RateWindowV5"); empty for a value that has none.
inline std::string_view ABTestName(ABTests test) { return core::EnumName(test); }

}  // namespace online
