// The shipped store against the shipped boosters and bonuses: a product can
// only grant (and its view only show) a kind the managers load, so every
// booster and bonus a product holds must be one of them, with its market icon.

#include "meta/economy/IBonusManager.h"
#include "meta/economy/IBoosterManager.h"
#include "meta/economy/wallet/EconomicSystemInstaller.h"
#include "platform/json/Json.h"
#include "tests/meta/EconomyFixture.h"
#include "tests/support/Paths.h"

#include <gtest/gtest.h>

namespace {

// No set-up is added here; the test itself calls Build() with the shipped booster settings before
// it asks for a manager.
class ShippedStoreContentTest : public meta_test::EconomyFixture {};

// Each sub-product is checked twice: its manager must return an object for the kind and a market
// icon that is not empty. A failed EXPECT does not stop the loops, so one run names each bad entry
// with its product.
TEST_F(ShippedStoreContentTest, EveryProductGrantsLoadedKindsThatHaveAMarketIcon) {
    const auto settings = test_support::ContentDir() / "settings";
    Build(platform::json::FromJson<meta::BoosterManagerInstallerSettings>(
        platform::json::LoadFile(settings / "BoosterManagerInstaller.json"), "boosters"));
    const auto economics = platform::json::FromJson<meta::EconomicSystemInstallerSettings>(
        platform::json::LoadFile(settings / "EconomicSystemInstaller.json"), "economics");
    const auto& boosters = Get<meta::IBoosterManager>();
    const auto& bonuses = Get<meta::IBonusManager>();
    // Counts the entries visited, because empty product lists would let the loops finish without
    // checking anything.
    int subProducts = 0;
    // Each table has its own product list, so a kind can be right in one and wrong in another.
    // Pointers spare copying the tables.
    for (const meta::Economy* table : {&economics.Economics.Current, &economics.Economics.Inflation,
                                       &economics.Economics.InflationIncreased, &economics.Economics.InflationDecreased,
                                       &economics.Economics.InflationNew}) {
        for (const meta::PremiumProduct& product : table->PremiumMarketSettings.Products) {
            for (const meta::PremiumBoosterSubProduct& booster : product.Boosters) {
                ++subProducts;
                EXPECT_NE(boosters.GetBooster(booster.BoosterType), nullptr)
                    << table->Name << " " << product.Id << " " << core::EnumToString(booster.BoosterType);
                EXPECT_FALSE(boosters.GetMarketIcon(booster.BoosterType).empty()) << product.Id;
            }
            for (const meta::PremiumBonusSubProduct& bonus : product.Bonuses) {
                ++subProducts;
                EXPECT_NE(bonuses.GetBonus(bonus.BonusType), nullptr)
                    << table->Name << " " << product.Id << " " << core::EnumToString(bonus.BonusType);
                EXPECT_FALSE(bonuses.GetMarketIcon(bonus.BonusType).empty()) << product.Id;
            }
        }
    }
    EXPECT_GT(subProducts, 0) << "the shipped store sells no booster or bonus";
    // Has to come after the loops, since the icon lookups in them are what could write this
    // message.
    EXPECT_TRUE(Logged("Can't find market icon").empty());
}

}  // namespace
