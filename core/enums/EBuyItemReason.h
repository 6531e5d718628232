#pragma once
// The reason of a purchase or grant as reported to analytics. Owned by the
// analytics subsystem; declared here for the shared conversions.

#include "core/text/EnumInfo.h"

namespace core {

enum class EBuyItemReason : int {
    Market = 0,
    ChestStar = 1,
    ChestLevel = 2,
    LevelWon = 3,
    ExtraTimePromo = 4,
    Tutorial = 5,
    AdChest = 6,
    DailyReward = 7,
    AdExtraTime = 8,
    ClanHelp = 9,
    ClanHelpSend = 10,
    ChestSuperAd = 11,
    EnergyForAd = 12,
    ChestChallenge = 13,
    FBConnection = 14,
    UpdateGame = 15,
    ChestEvent = 16,
};

}  // namespace core

CORE_ENUM_MEMBERS(core::EBuyItemReason, Market, ChestStar, ChestLevel, LevelWon, ExtraTimePromo, Tutorial, AdChest,
                  DailyReward, AdExtraTime, ClanHelp, ClanHelpSend, ChestSuperAd, EnergyForAd, ChestChallenge,
                  FBConnection, UpdateGame, ChestEvent)
