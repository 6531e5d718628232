/*
 * Translates between the game's enumerations through fixed switch tables, without any shared
 * state. The plain conversions form the base: a value outside their table ends in an exception
 * carrying its name or number, and the overloads with an output parameter wrap them and turn that
 * exception into false. Label and icon lookups have a default text instead of a failure. The
 * conversions from boosters and bonuses back to chest items mirror the forward tables, so an entry
 * added to one direction needs its partner in the other.
 */
#include "core/text/EnumExtensions.h"

#include "core/runtime/Exceptions.h"

namespace core {
namespace {

// Being [[noreturn]], it can close the default branch of a function with a return type without a
// value to return. The message shows the member's name, or its number when the value is not
// registered.
template <class E>
[[noreturn]] void NoConvert(E value) {
    throw NotImplementedException("No convert " + EnumToString(value));
}

// Runs a throwing conversion and reports success as a bool. Any exception counts as failure, not
// just the one from NoConvert. `out` is written in both cases, so the caller's earlier value is
// lost on failure too.
template <class Convert, class Out>
bool TryConvert(Convert convert, Out& out, Out fallback) {
    try {
        out = convert();
        return true;
    } catch (...) {
        out = fallback;
        return false;
    }
}

}  // namespace

// Accepts the plain booster kinds only. The matching Infinity kinds throw here and belong to
// GetBoosterInfinityType, so a caller holding an arbitrary item has to try both.
BoosterType EnumExtensions::GetBoosterType(ChestSetItemType type) {
    switch (type) {
        case ChestSetItemType::AccelerationBooster: return BoosterType::Acceleration;
        case ChestSetItemType::ProductionVanBooster: return BoosterType::ProductionVan;
        case ChestSetItemType::FireworksStrikeBooster: return BoosterType::FireworksStrikeBooster;
        case ChestSetItemType::SuperWorkerBooster: return BoosterType::SuperWorker;
        case ChestSetItemType::QuickResourcesBooster: return BoosterType::QuickResources;
        default: NoConvert(type);
    }
}

// Gives the same booster kinds as GetBoosterType, so the result no longer tells that the item was
// an Infinity one; a caller that needs this must remember which conversion succeeded.
BoosterType EnumExtensions::GetBoosterInfinityType(ChestSetItemType type) {
    switch (type) {
        case ChestSetItemType::AccelerationBoosterInfinity: return BoosterType::Acceleration;
        case ChestSetItemType::ProductionVanBoosterInfinity: return BoosterType::ProductionVan;
        case ChestSetItemType::SuperWorkerBoosterInfinity: return BoosterType::SuperWorker;
        case ChestSetItemType::QuickResourcesBoosterInfinity: return BoosterType::QuickResources;
        case ChestSetItemType::FireworksStrikeBoosterInfinity: return BoosterType::FireworksStrikeBooster;
        default: NoConvert(type);
    }
}

// Covers the bonus kinds alone: AccelerationBonus converts, while AccelerationBooster throws
// although both concern acceleration.
BonusType EnumExtensions::GetBonusType(ChestSetItemType type) {
    switch (type) {
        case ChestSetItemType::FireworksStrikeBonus: return BonusType::FireworksStrikeBonus;
        case ChestSetItemType::QuickResourcesBonus: return BonusType::QuickResources;
        case ChestSetItemType::AccelerationBonus: return BonusType::Acceleration;
        case ChestSetItemType::SuperWorkerBonus: return BonusType::SuperWorker;
        default: NoConvert(type);
    }
}

// The lambda passes one argument and so picks the throwing overload, not this one. The fallback
// None is not a result of the table, so it also marks the failure by itself.
bool EnumExtensions::GetBoosterType(ChestSetItemType type, BoosterType& boosterType) {
    return TryConvert([type] { return GetBoosterType(type); }, boosterType, BoosterType::None);
}

// Follows the same pattern for Infinity items: a plain booster such as SuperWorkerBooster gives
// false and None.
bool EnumExtensions::GetBoosterInfinityType(ChestSetItemType type, BoosterType& boosterType) {
    return TryConvert([type] { return GetBoosterInfinityType(type); }, boosterType, BoosterType::None);
}

// The fallback FireworksStrikeBonus is also a genuine result, so only the returned bool separates
// a failure from a real match.
bool EnumExtensions::GetBonusType(ChestSetItemType type, BonusType& bonusType) {
    return TryConvert([type] { return GetBonusType(type); }, bonusType, BonusType::FireworksStrikeBonus);
}

// The reverse of GetBoosterType: converting a booster there and back gives the same item.
// BoosterType::None has no item and throws, so the fallback of a failed conversion must not be
// passed on to here.
ChestSetItemType EnumExtensions::GetChestItemTypeFromBooster(BoosterType type) {
    switch (type) {
        case BoosterType::Acceleration: return ChestSetItemType::AccelerationBooster;
        case BoosterType::FireworksStrikeBooster: return ChestSetItemType::FireworksStrikeBooster;
        case BoosterType::ProductionVan: return ChestSetItemType::ProductionVanBooster;
        case BoosterType::SuperWorker: return ChestSetItemType::SuperWorkerBooster;
        case BoosterType::QuickResources: return ChestSetItemType::QuickResourcesBooster;
        default: NoConvert(type);
    }
}

// The reverse of GetBoosterInfinityType. One booster kind maps to two chest items, and the caller
// chooses between them by calling this function or GetChestItemTypeFromBooster.
ChestSetItemType EnumExtensions::GetInfinityChestItemTypeFromBooster(BoosterType type) {
    switch (type) {
        case BoosterType::Acceleration: return ChestSetItemType::AccelerationBoosterInfinity;
        case BoosterType::FireworksStrikeBooster: return ChestSetItemType::FireworksStrikeBoosterInfinity;
        case BoosterType::ProductionVan: return ChestSetItemType::ProductionVanBoosterInfinity;
        case BoosterType::SuperWorker: return ChestSetItemType::SuperWorkerBoosterInfinity;
        case BoosterType::QuickResources: return ChestSetItemType::QuickResourcesBoosterInfinity;
        default: NoConvert(type);
    }
}

// The reverse of GetBonusType, with an entry for each bonus kind which that table can produce.
ChestSetItemType EnumExtensions::GetChestItemTypeFromBonus(BonusType type) {
    switch (type) {
        case BonusType::Acceleration: return ChestSetItemType::AccelerationBonus;
        case BonusType::QuickResources: return ChestSetItemType::QuickResourcesBonus;
        case BonusType::FireworksStrikeBonus: return ChestSetItemType::FireworksStrikeBonus;
        case BonusType::SuperWorker: return ChestSetItemType::SuperWorkerBonus;
        default: NoConvert(type);
    }
}

// The three life kinds share one key. Kinds without a case, the Infinity boosters among them, take
// the default key, so a new kind shows that label until it gets an entry. The views point to
// string literals and stay valid for the whole run.
std::string_view EnumExtensions::GetChestItemLocalizationKey(ChestSetItemType type) {
    switch (type) {
        case ChestSetItemType::AccelerationBooster: return "ui.window.buybooster.label.acceleration";
        case ChestSetItemType::LifeRestore:
        case ChestSetItemType::LifeIncreaseMax:
        case ChestSetItemType::LifeInfinity: return "menu.button.energy";
        case ChestSetItemType::Medal: return "Medal";
        case ChestSetItemType::FireworksStrikeBonus: return "ui.window.buybonus.label.fireworksstrikebonus";
        case ChestSetItemType::QuickResourcesBonus: return "ui.window.buybonus.label.quickresources";
        case ChestSetItemType::ProductionVanBooster: return "ui.window.buybooster.label.productionvan";
        case ChestSetItemType::SuperWorkerBooster: return "ui.window.buybooster.label.superworker";
        default: return "ui.market.tab.hardgems";
    }
}

// Some icons serve two kinds: AccelerationBooster and AccelerationBonus both give
// "AccelerationMarket", and the same holds for the quick-resources and super-worker pairs. An icon
// name therefore cannot be turned back into a kind.
std::string_view EnumExtensions::GetChestItemIconName(ChestSetItemType type) {
    switch (type) {
        case ChestSetItemType::AccelerationBooster: return "AccelerationMarket";
        case ChestSetItemType::LifeRestore: return "EnergyRestoreMarket";
        case ChestSetItemType::LifeIncreaseMax: return "EnergyIncreaseMaxMarket";
        case ChestSetItemType::LifeInfinity: return "EnergyInfinityMarket";
        case ChestSetItemType::Medal: return "MedalMarket";
        case ChestSetItemType::FireworksStrikeBonus: return "FireworksStrikeBonusMarket";
        case ChestSetItemType::QuickResourcesBonus: return "QuickResourcesMarket";
        case ChestSetItemType::ProductionVanBooster: return "ProductionVanMarket";
        case ChestSetItemType::FireworksStrikeBooster: return "FireworksStrikeBoosterMarket";
        case ChestSetItemType::SuperWorkerBooster: return "SuperWorkerMarket";
        case ChestSetItemType::AccelerationBoosterInfinity: return "AccelerationInfinityMarket";
        case ChestSetItemType::ProductionVanBoosterInfinity: return "ProductionVanInfinityMarket";
        case ChestSetItemType::SuperWorkerBoosterInfinity: return "SuperWorkerInfinityMarket";
        case ChestSetItemType::QuickResourcesBooster: return "QuickResourcesMarket";
        case ChestSetItemType::QuickResourcesBoosterInfinity: return "QuickResourcesInfinityMarket";
        case ChestSetItemType::FireworksStrikeBoosterInfinity: return "FireworksStrikeBoosterInfinityMarket";
        case ChestSetItemType::AccelerationBonus: return "AccelerationMarket";
        case ChestSetItemType::SuperWorkerBonus: return "SuperWorkerMarket";
        default: return "GemMarket";
    }
}

// Has no fallback reason: a chest kind without an entry throws, so a new kind needs its case here
// before its purchases can be given a reason.
EBuyItemReason EnumExtensions::GetBuyItemReason(EChestType type) {
    switch (type) {
        case EChestType::StarChest: return EBuyItemReason::ChestStar;
        case EChestType::LevelChest: return EBuyItemReason::ChestLevel;
        case EChestType::AdChest: return EBuyItemReason::AdChest;
        case EChestType::DailyReward: return EBuyItemReason::DailyReward;
        case EChestType::SuperAdChest: return EBuyItemReason::ChestSuperAd;
        case EChestType::ChallengeChest: return EBuyItemReason::ChestChallenge;
        default: NoConvert(type);
    }
}

std::string_view EnumExtensions::ToPelcorString(ELanguage language) {
    // Without a default branch, compilers that check switches over enumerations can warn when a
    // new language has no case. A value that matches none falls through to the throw below.
    switch (language) {
        case ELanguage::RU: return "ru";
        case ELanguage::EN: return "en";
        case ELanguage::FR: return "fr";
        case ELanguage::DE: return "de";
        case ELanguage::ES: return "es";
        case ELanguage::PTBR: return "pt-br";
        case ELanguage::KO: return "ko";
        case ELanguage::JA: return "ja";
        case ELanguage::IT: return "it";
        case ELanguage::ZHS: return "zhs";
    }
    throw ArgumentException("[EnumExtensions] Unknown language " + EnumToString(language));
}

// As a non-template overload it is preferred over the header's generic Next for a plain call. The
// two differ for values that are no member: the generic one gives the first member, this one
// computes from the number.
EDay EnumExtensions::Next(EDay value) {
    const int day = ToUnderlying(value);
    // Wraps on 7 or more, so out-of-range numbers also return to Day1: 6 gives 7, while 7 and 9
    // give Day1. A value of 0 gives 1.
    if (day >= 7) return EDay::Day1;
    return static_cast<EDay>(day + 1);
}

// Also takes precedence over the generic Next in a plain call, which keeps the cycle to three
// groups instead of walking every registered member.
GameLevelGroup EnumExtensions::Next(GameLevelGroup group) {
    switch (group) {
        case GameLevelGroup::A: return GameLevelGroup::B;
        case GameLevelGroup::B: return GameLevelGroup::C;
        case GameLevelGroup::C: return GameLevelGroup::A;
        default: throw NotImplementedException("Need next group for " + EnumToString(group));
    }
}

// The result for A is an empty string, not a null, so it can be appended to a name without a
// check.
std::string EnumExtensions::ToStringOrNull(GameLevelGroup group) {
    if (group == GameLevelGroup::A) return {};
    return EnumToString(group);
}

}  // namespace core
