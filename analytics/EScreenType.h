#pragma once
// The screens whose visits and time on screen analytics reports; the values
// are the sinks' own numbers (only the screens of built windows are named).

#include "core/text/EnumInfo.h"

namespace analytics {

enum class EScreenType : int {
    Briefing = 0,
    BuyBonus = 1,
    BuyBooster = 2,
    PremiumMarket = 4,
    ChestLevel = 6,
    MenuTutorial = 7,
    Settings = 11,
    Update = 12,
    LifeStorage = 14,
    Feedback = 16,
    Support = 17,
    EnergyStorage = 18,
    ChestAd = 20,
    DailyRewards = 21,
    ChestChallenge = 25,
    FacebookLogin = 26,
    ChestPromo = 30,
};

}  // namespace analytics

CORE_ENUM_MEMBERS(analytics::EScreenType, Briefing, BuyBonus, BuyBooster, PremiumMarket, ChestLevel, MenuTutorial,
                  Settings, Update, LifeStorage, Feedback, Support, EnergyStorage, ChestAd, DailyRewards,
                  ChestChallenge, FacebookLogin, ChestPromo)
