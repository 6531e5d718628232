/*
 * These tests pin how enum values convert to one another, to text keys, icon names and language
 * codes, and how they step to the next value. The chest conversions are driven by a table with one
 * row per numeric value, then checked in the opposite direction from boosters and bonuses. Refused
 * conversions are compared by their exact message, which a shared helper extracts from the
 * exception. The last tests cover stepping and walking, with a small local enum whose order of
 * declaration differs from its numeric order.
 */
#include "core/text/EnumExtensions.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/runtime/Exceptions.h"
#include "core/text/StringExtensions.h"

namespace test_enums {
// Declared out of numeric order, with a negative member (the largest unsigned).
enum class Scrambled : int { Five = 5, One = 1, Minus = -1, Three = 3 };
}  // namespace test_enums
// The members are listed as declared, so a walk that merely followed this list would begin with
// Five and the order test below would notice.
CORE_ENUM_MEMBERS(test_enums::Scrambled, Five, One, Minus, Three)

namespace {

using namespace core;
using test_enums::Scrambled;
using T = ChestSetItemType;

// Runs the call and turns its outcome into text, so that a refusal can be compared in one line.
// Only NotImplementedException is caught; another exception type escapes and fails the test. A
// call that returns normally gives a marker that equals none of the expected messages.
template <class F>
std::string FailureOf(F call) {
    try {
        call();
    } catch (const NotImplementedException& error) {
        // The text is copied into the returned string here, because the pointer from what() is not
        // valid once the exception is gone.
        return error.what();
    }
    return "<no failure>";
}

// One expected result per chest content value. An empty optional means that the conversion must be
// refused, not that it is left unchecked.
struct ChestRow {
    int value;
    std::optional<BoosterType> booster;
    std::optional<BoosterType> infinity;
    std::optional<BonusType> bonus;
    const char* key;
    const char* icon;
};

// Key and icon are independent: rows 11 and 16 to 23 have the gem text key but an icon of their
// own. Icons can repeat as well, as in rows 2 and 22, where one value converts to a booster and
// the other to a bonus.
const ChestRow kChestRows[] = {
    {0, {}, {}, {}, "ui.market.tab.hardgems", "GemMarket"},
    {1, {}, {}, {}, "ui.market.tab.hardgems", "GemMarket"},
    {2, BoosterType::Acceleration, {}, {}, "ui.window.buybooster.label.acceleration", "AccelerationMarket"},
    {3, {}, {}, {}, "ui.market.tab.hardgems", "GemMarket"},
    {4, {}, {}, {}, "menu.button.energy", "EnergyRestoreMarket"},
    {5, {}, {}, {}, "menu.button.energy", "EnergyIncreaseMaxMarket"},
    {6, {}, {}, {}, "menu.button.energy", "EnergyInfinityMarket"},
    {7, {}, {}, {}, "Medal", "MedalMarket"},
    {8, {}, {}, BonusType::FireworksStrikeBonus, "ui.window.buybonus.label.fireworksstrikebonus",
     "FireworksStrikeBonusMarket"},
    {9, {}, {}, BonusType::QuickResources, "ui.window.buybonus.label.quickresources", "QuickResourcesMarket"},
    {10, BoosterType::ProductionVan, {}, {}, "ui.window.buybooster.label.productionvan", "ProductionVanMarket"},
    {11, BoosterType::FireworksStrikeBooster, {}, {}, "ui.market.tab.hardgems", "FireworksStrikeBoosterMarket"},
    {12, BoosterType::SuperWorker, {}, {}, "ui.window.buybooster.label.superworker", "SuperWorkerMarket"},
    {13, {}, {}, {}, "ui.market.tab.hardgems", "GemMarket"},
    {14, {}, {}, {}, "ui.market.tab.hardgems", "GemMarket"},
    {15, {}, {}, {}, "ui.market.tab.hardgems", "GemMarket"},
    {16, {}, BoosterType::Acceleration, {}, "ui.market.tab.hardgems", "AccelerationInfinityMarket"},
    {17, {}, BoosterType::ProductionVan, {}, "ui.market.tab.hardgems", "ProductionVanInfinityMarket"},
    {18, {}, BoosterType::SuperWorker, {}, "ui.market.tab.hardgems", "SuperWorkerInfinityMarket"},
    {19, BoosterType::QuickResources, {}, {}, "ui.market.tab.hardgems", "QuickResourcesMarket"},
    {20, {}, BoosterType::QuickResources, {}, "ui.market.tab.hardgems", "QuickResourcesInfinityMarket"},
    {21, {}, BoosterType::FireworksStrikeBooster, {}, "ui.market.tab.hardgems", "FireworksStrikeBoosterInfinityMarket"},
    {22, {}, {}, BonusType::Acceleration, "ui.market.tab.hardgems", "AccelerationMarket"},
    {23, {}, {}, BonusType::SuperWorker, "ui.market.tab.hardgems", "SuperWorkerMarket"},
    {24, {}, {}, {}, "ui.market.tab.hardgems", "GemMarket"},
};

TEST(EnumExtensionsTest, ChestContentKindsFollowTheirTable) {
    for (const ChestRow& row : kChestRows) {
        // The value is cast from its number, so the table fixes the numbering too; renumbering the
        // enum makes rows fail even if the names stay.
        const auto type = static_cast<T>(row.value);
        const std::string noConvert = "No convert " + EnumToString(type);
        // Attaches the row's message to each failure inside this pass, which tells which of the
        // rows broke.
        SCOPED_TRACE(noConvert);
        EXPECT_EQ(EnumExtensions::GetChestItemLocalizationKey(type), row.key);
        EXPECT_EQ(EnumExtensions::GetChestItemIconName(type), row.icon);

        // No row expects StartPack, so finding another value afterwards proves that the call wrote
        // to the variable.
        BoosterType booster = BoosterType::StartPack;
        if (row.booster) {
            EXPECT_EQ(EnumExtensions::GetBoosterType(type), *row.booster);
            // The overload with an output argument reports refusal through its result, where the
            // one-argument form throws.
            EXPECT_TRUE(EnumExtensions::GetBoosterType(type, booster));
            EXPECT_EQ(booster, *row.booster);
        } else {
            EXPECT_EQ(FailureOf([&] { EnumExtensions::GetBoosterType(type); }), noConvert);
            EXPECT_FALSE(EnumExtensions::GetBoosterType(type, booster));
            // A refusal still overwrites the output, with None, so the caller's former value is
            // lost.
            EXPECT_EQ(booster, BoosterType::None);
        }
        if (row.infinity) {
            EXPECT_EQ(EnumExtensions::GetBoosterInfinityType(type), *row.infinity);
        } else {
            EXPECT_EQ(FailureOf([&] { EnumExtensions::GetBoosterInfinityType(type); }), noConvert);
            // The variable is reused from the booster check. In row 2 it still holds Acceleration
            // at this point, so None can only come from this call.
            EXPECT_FALSE(EnumExtensions::GetBoosterInfinityType(type, booster));
            EXPECT_EQ(booster, BoosterType::None);
        }
        // CancelTask is a starting value that no row expects, for the same reason as StartPack
        // above.
        BonusType bonus = BonusType::CancelTask;
        if (row.bonus) {
            EXPECT_EQ(EnumExtensions::GetBonusType(type), *row.bonus);
            EXPECT_TRUE(EnumExtensions::GetBonusType(type, bonus));
            EXPECT_EQ(bonus, *row.bonus);
        } else {
            EXPECT_EQ(FailureOf([&] { EnumExtensions::GetBonusType(type); }), noConvert);
            EXPECT_FALSE(EnumExtensions::GetBonusType(type, bonus));
            // On refusal the output is FireworksStrikeBonus, which is also the real answer for row
            // 8. Callers must therefore test the returned bool, as the output alone cannot tell
            // the two apart.
            EXPECT_EQ(bonus, BonusType::FireworksStrikeBonus);
        }
    }
}

TEST(EnumExtensionsTest, BoosterAndBonusKindsMapBackToChestContent) {
    // Each booster kind has two chest forms, a plain and an infinity one, and each form has its
    // own conversion function.
    struct Row {
        BoosterType booster;
        T plain;
        T infinity;
    };
    // Each element names Row explicitly because the loop has to deduce the element type of the
    // braced list.
    for (const Row& row : {Row{BoosterType::Acceleration, T::AccelerationBooster, T::AccelerationBoosterInfinity},
                           Row{BoosterType::FireworksStrikeBooster, T::FireworksStrikeBooster,
                               T::FireworksStrikeBoosterInfinity},
                           Row{BoosterType::ProductionVan, T::ProductionVanBooster, T::ProductionVanBoosterInfinity},
                           Row{BoosterType::SuperWorker, T::SuperWorkerBooster, T::SuperWorkerBoosterInfinity},
                           Row{BoosterType::QuickResources, T::QuickResourcesBooster,
                               T::QuickResourcesBoosterInfinity}}) {
        EXPECT_EQ(EnumExtensions::GetChestItemTypeFromBooster(row.booster), row.plain);
        EXPECT_EQ(EnumExtensions::GetInfinityChestItemTypeFromBooster(row.booster), row.infinity);
    }
    for (BoosterType refused : {BoosterType::None, BoosterType::StartPack, BoosterType::UpgradeBuildings,
                                static_cast<BoosterType>(42)}) {
        // The cast from 42 shows that a bare number is refused like a named kind, with whatever
        // text EnumToString gives for it.
        const std::string message = "No convert " + EnumToString(refused);
        EXPECT_EQ(FailureOf([&] { EnumExtensions::GetChestItemTypeFromBooster(refused); }), message);
        EXPECT_EQ(FailureOf([&] { EnumExtensions::GetInfinityChestItemTypeFromBooster(refused); }), message);
    }
    EXPECT_EQ(EnumExtensions::GetChestItemTypeFromBonus(BonusType::Acceleration), T::AccelerationBonus);
    EXPECT_EQ(EnumExtensions::GetChestItemTypeFromBonus(BonusType::QuickResources), T::QuickResourcesBonus);
    EXPECT_EQ(EnumExtensions::GetChestItemTypeFromBonus(BonusType::FireworksStrikeBonus), T::FireworksStrikeBonus);
    EXPECT_EQ(EnumExtensions::GetChestItemTypeFromBonus(BonusType::SuperWorker), T::SuperWorkerBonus);
    // The message is written out here instead of being built with EnumToString, so the printed
    // member name is pinned as well.
    EXPECT_EQ(FailureOf([] { EnumExtensions::GetChestItemTypeFromBonus(BonusType::MultifunctionalHammer); }),
              "No convert MultifunctionalHammer");
    EXPECT_EQ(FailureOf([] { EnumExtensions::GetChestItemTypeFromBonus(BonusType::CancelTask); }),
              "No convert CancelTask");
}

TEST(EnumExtensionsTest, ChestKindsGiveTheirPurchaseReason) {
    const std::pair<EChestType, EBuyItemReason> rows[] = {
        {EChestType::StarChest, EBuyItemReason::ChestStar},       {EChestType::LevelChest, EBuyItemReason::ChestLevel},
        {EChestType::AdChest, EBuyItemReason::AdChest},           {EChestType::DailyReward, EBuyItemReason::DailyReward},
        {EChestType::SuperAdChest, EBuyItemReason::ChestSuperAd}, {EChestType::ChallengeChest, EBuyItemReason::ChestChallenge},
    };
    for (const auto& [chest, reason] : rows) EXPECT_EQ(EnumExtensions::GetBuyItemReason(chest), reason);
    // These kinds have no purchase reason and must throw instead of falling back to a default one.
    for (EChestType refused : {EChestType::EventChest, EChestType::ResourcesChest, EChestType::PromoChest}) {
        EXPECT_EQ(FailureOf([&] { EnumExtensions::GetBuyItemReason(refused); }), "No convert " + EnumToString(refused));
    }
}

TEST(EnumExtensionsTest, LanguagesRoundTripThroughTheirCodes) {
    // The position in the list is the language's numeric value: 0 is ru and 9 is zhs. A new
    // language has to go in at its own number, and the loop bound below has to grow with the list.
    const std::vector<std::string> codes = {"ru", "en", "fr", "de", "es", "pt-br", "ko", "ja", "it", "zhs"};
    for (int value = 0; value < 10; ++value) {
        const auto language = static_cast<ELanguage>(value);
        EXPECT_EQ(EnumExtensions::ToPelcorString(language), codes[value]);
        EXPECT_EQ(StringExtensions::FromPelcorString(codes[value]), language);
    }
    try {
        EnumExtensions::ToPelcorString(static_cast<ELanguage>(10));
        // Reached only if the call above returned without throwing.
        FAIL();
    } catch (const ArgumentException& error) {
        // The value has no name to print, so the message ends in its number.
        EXPECT_STREQ(error.what(), "[EnumExtensions] Unknown language 10");
    }
    // Codes must match exactly: upper case, a leading space, an underscore in place of the hyphen
    // and empty text are refused.
    for (const char* refused : {"EN", " en", "pt_br", ""}) {
        try {
            StringExtensions::FromPelcorString(refused);
            FAIL() << refused;
        } catch (const ArgumentException& error) {
            EXPECT_EQ(std::string(error.what()), std::string("[StringExtensions] Unknown language ") + refused);
        }
    }
}

TEST(EnumExtensionsTest, DaysAndLevelGroupsCycle) {
    EXPECT_EQ(EnumExtensions::Next(EDay::Day1), EDay::Day2);
    EXPECT_EQ(EnumExtensions::Next(EDay::Day6), EDay::Day7);
    EXPECT_EQ(EnumExtensions::Next(EDay::Day7), EDay::Day1);
    // From Day7 upwards the step goes back to Day1, so 9 gives Day1 as well. Below that it adds
    // one without a lower limit, so -3 gives -2.
    EXPECT_EQ(EnumExtensions::Next(static_cast<EDay>(9)), EDay::Day1);
    EXPECT_EQ(EnumExtensions::Next(static_cast<EDay>(0)), EDay::Day1);
    EXPECT_EQ(EnumExtensions::Next(static_cast<EDay>(-3)), static_cast<EDay>(-2));

    EXPECT_EQ(EnumExtensions::Next(GameLevelGroup::A), GameLevelGroup::B);
    EXPECT_EQ(EnumExtensions::Next(GameLevelGroup::B), GameLevelGroup::C);
    EXPECT_EQ(EnumExtensions::Next(GameLevelGroup::C), GameLevelGroup::A);
    // Only A, B and C form the cycle; D and E lie outside it and throw.
    EXPECT_EQ(FailureOf([] { EnumExtensions::Next(GameLevelGroup::D); }), "Need next group for D");
    EXPECT_EQ(FailureOf([] { EnumExtensions::Next(GameLevelGroup::E); }), "Need next group for E");

    // A is the exception here: it gives empty text, while the other groups checked give their own
    // letter.
    EXPECT_EQ(EnumExtensions::ToStringOrNull(GameLevelGroup::A), "");
    EXPECT_EQ(EnumExtensions::ToStringOrNull(GameLevelGroup::C), "C");
    EXPECT_EQ(EnumExtensions::ToStringOrNull(GameLevelGroup::E), "E");
}

TEST(EnumExtensionsTest, GenericWalkFollowsUnsignedNumericOrder) {
    std::vector<Scrambled> seen;
    EnumExtensions::Foreach<Scrambled>([&](Scrambled value) { seen.push_back(value); });
    // Compared as unsigned 32-bit numbers, -1 becomes 4294967295, which puts Minus after Five.
    EXPECT_EQ(seen, (std::vector<Scrambled>{Scrambled::One, Scrambled::Three, Scrambled::Five, Scrambled::Minus}));
    EnumExtensions::Foreach<Scrambled>(std::function<void(Scrambled)>{});  // a null action does nothing

    EXPECT_EQ(EnumExtensions::Next(Scrambled::One), Scrambled::Three);
    EXPECT_EQ(EnumExtensions::Next(Scrambled::Five), Scrambled::Minus);
    EXPECT_EQ(EnumExtensions::Next(Scrambled::Minus), Scrambled::One);
    // 4 is not a member, so the step restarts at the smallest member instead of moving up to Five.
    EXPECT_EQ(EnumExtensions::Next(static_cast<Scrambled>(4)), Scrambled::One);
    EXPECT_EQ(EnumExtensions::Next(EChestType::PromoChest), EChestType::StarChest);
}

}  // namespace
