/*
 * Gives 31 screens the fixed numbers 0 to 30 without a gap and hands the same members, in the same
 * order, to the member list of core/text/EnumInfo.h.
 */
#pragma once
// The screens whose visits and time on screen analytics reports; the values
// are the sinks' own numbers.

#include "core/text/EnumInfo.h"

namespace analytics {

// The values are written out so that moving a member cannot renumber it. A new screen takes the
// next free number, 31.
enum class EScreenType : int {
    Briefing = 0,
    BuyBonus = 1,
    BuyBooster = 2,
    BuyLife = 3,
    PremiumMarket = 4,
    ChestStar = 5,
    ChestLevel = 6,
    MenuTutorial = 7,
    PurchaseError = 8,
    ChestLevelPopup = 9,
    ChestStarPopup = 10,
    Settings = 11,
    Update = 12,
    NoGemsPopup = 13,
    LifeStorage = 14,
    Rate = 15,
    Feedback = 16,
    Support = 17,
    EnergyStorage = 18,
    BuyEnergy = 19,
    ChestAd = 20,
    DailyRewards = 21,
    LevelBriefing = 22,
    ChestSuperAdPopup = 23,
    ChestSuperAd = 24,
    ChestChallenge = 25,
    FacebookLogin = 26,
    ChestEvent = 27,
    Survey = 28,
    ChestResources = 29,
    ChestPromo = 30,
};

}  // namespace analytics

// Stands outside the namespace, hence the qualified type name. The macro knows just the names
// passed to it, so a new screen has to be added here as well.
CORE_ENUM_MEMBERS(analytics::EScreenType, Briefing, BuyBonus, BuyBooster, BuyLife, PremiumMarket, ChestStar,
                  ChestLevel, MenuTutorial, PurchaseError, ChestLevelPopup, ChestStarPopup, Settings, Update,
                  NoGemsPopup, LifeStorage, Rate, Feedback, Support, EnergyStorage, BuyEnergy, ChestAd, DailyRewards,
                  LevelBriefing, ChestSuperAdPopup, ChestSuperAd, ChestChallenge, FacebookLogin, ChestEvent, Survey,
                  ChestResources, ChestPromo)
