// The coin wallet, the stars, the economy by group and platform, the coin
// market's purchases (in order: test, report, take, save) and the currency
// rates, through the project-wide installers and frames of the host.

#include "analytics/core/IGameAnalyticsGroup.h"
#include "tests/support/AnalyticsWire.h"
#include "devtools/devmode/CheatSystem.h"
#include "meta/economy/wallet/CoinManagerInstaller.h"
#include "meta/economy/wallet/CoinMarketInstaller.h"
#include "meta/economy/wallet/CurrencyManager.h"
#include "meta/economy/wallet/EconomicSystemInstaller.h"
#include "meta/economy/wallet/StarManagerInstaller.h"
#include "tests/support/FakeRemoteSettingsManager.h"
#include "online/remote/RemoteSettingsSignals.h"
#include "platform/di/DiContainer.h"
#include "platform/locale/IDeviceCurrency.h"
#include "save/SaveSignals.h"
#include "tests/support/HostFixture.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/ProfileSaveManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

using core::BonusType;
using core::BoosterType;
using meta::EconomyGroup;
using ::testing::ElementsAre;

// Runs the real wallet classes in a container on the headless host, with an in-memory profile and
// a recorder for analytics. A test prepares the profile and platform first, then calls Build,
// which installs everything and steps one frame, and only then uses the managers. Prices and
// starting coins come from the economy table chosen by the player's group, and purchases take
// coins from the same balance the coin manager keeps. The journal notes coin and save signals as
// they arrive, so the order of steps can be compared. The currency rates are tested apart, without
// the container.
int Count(const test_support::LogRecorder& log, platform::log::LogType type) {
    int count = 0;
    for (const auto& entry : log.entries) count += entry.type == type ? 1 : 0;
    return count;
}

// The tables differ only in name and starting coins. A balance of 540 therefore tells which table
// was read, while prices are the same in each.
meta::Economy Table(const std::string& name, int start) {
    meta::Economy table;
    table.Name = name;
    table.CoinSettings.StartCoinsValue = start;
    table.CoinSettings.CoinsPerLevel = 25;
    table.CoinSettings.PricePerOneEnergy = 50;
    table.CoinSettings.ExtraTimeSettings = {90, 30, 45};
    // The hammer is listed twice on purpose: 3 for 120 must win over the later 9 for 1, since the
    // first match counts.
    table.CoinSettings.CoinBonusProducts = {{BonusType::MultifunctionalHammer, 3, 120}, {BonusType::MultifunctionalHammer, 9, 1}};
    // StartPack costs 0, which lets a test buy something with too few coins for anything else.
    table.CoinSettings.CoinBoosterProducts = {{BoosterType::StartPack, 2, 0}, {BoosterType::Acceleration, 3, 200}};
    return table;
}

// TearDown disposes the container before the host goes down, and skips that if a test never built
// one or has already disposed it.
class WalletTest : public test_support::HostFixture {
protected:
    void Build() {
        // The platform decides between the group's table and the fixed desktop one, so it has to
        // be in place before anything is built.
        host().Application().platform = platform;
        container = std::make_unique<platform::di::DiContainer>();
        auto& c = *container;
        // The tests fire the reload and A/B test signals themselves to make the managers look at
        // the profile again, and a signal has to be declared on the bus first.
        c.DeclareSignal<save::SaveReloadSignal>();
        c.DeclareSignal<online::ABTestSettingsChangedSignal>();
        c.DeclareSignal<devtools::CheatUpdatedSignal>();
        c.Bind<save::ISaveManager>().FromInstance(saves);
        c.Bind<analytics::IGameAnalyticsGroup>().FromInstance(analytics.Group());
        c.BindInterfacesAndSelfTo<devtools::CheatSystem>().AsSingle();
        c.Install<meta::EconomicSystemInstaller>(meta::EconomicSystemInstallerSettings{economics});
        c.Install<meta::CoinManagerInstaller>(meta::CoinManagerInstallerSettings{});
        c.Install<meta::StarManagerInstaller>(meta::StarManagerInstallerSettings{});
        c.Install<meta::CoinMarketInstaller>();
        c.Build();
        // The entry includes the number of reports sent so far, which shows whether a purchase was
        // reported before or after its coins were taken.
        tokens.push_back(c.Bus().Subscribe<meta::CoinsUpdatedSignalPtr>([this](const meta::CoinsUpdatedSignalPtr& s) {
            journal.push_back("coins " + std::to_string(s->Count) + " after " + std::to_string(analytics.Lines().size()) +
                              " reports");
        }));
        tokens.push_back(c.Bus().Subscribe<meta::CoinsSaveSignal>([this](const meta::CoinsSaveSignal&) {
            // Reads the newest save request, so a save must have been asked for before this signal
            // fires. On an empty list back() would be undefined.
            journal.push_back(std::string("saved ") + (saves.saves.back() ? "now" : "at frame end"));
        }));
        Step();
    }
    void TearDown() override {
        if (container && !container->IsDisposed()) container->Dispose();
        HostFixture::TearDown();
    }
    // These accessors resolve from the container, so they work only after Build.
    meta::CoinManager& Coins() { return container->Resolve<meta::CoinManager>(); }
    meta::CoinMarket& Market() { return container->Resolve<meta::CoinMarket>(); }
    meta::EconomicSystem& Economy() { return container->Resolve<meta::EconomicSystem>(); }
    meta::StarManager& Stars() { return container->Resolve<meta::StarManager>(); }
    std::vector<std::string> Reports() { return analytics.Lines(); }

    std::string platform = "Android";
    // The starting coins, 500 to 540, rise in the order of the tables, which makes each one
    // recognisable by its number.
    meta::Economics economics{Table("current", 500),  Table("inflation", 510), Table("increased", 520),
                              Table("decreased", 530), Table("new", 540),      meta::CustomStorePrefixes{{{"AppleAppStore", "com.game."}}}};
    test_support::ProfileSaveManager saves;
    test_support::AnalyticsWire analytics;
    std::unique_ptr<platform::di::DiContainer> container;
    std::vector<platform::signals::SubscriptionToken> tokens;
    std::vector<std::string> journal;
};

TEST_F(WalletTest, TheEconomyFollowsTheGroupOnAPhoneAndIsAlwaysIncreasedOnADesktop) {
    struct Case {
        const char* platform;
        int group;
        const char* economy;
    };
    // Group 9 has no table and falls back to "current". On the two desktop platforms the group is
    // ignored: 3 and 0 both give "increased".
    for (const Case& c : {Case{"Android", 3, "decreased"}, Case{"Android", 1, "inflation"}, Case{"IPhonePlayer", 4, "new"},
                          Case{"Android", 0, "current"}, Case{"Android", 9, "current"}, Case{"LinuxPlayer", 3, "increased"},
                          Case{"WindowsPlayer", 0, "increased"}}) {
        platform = c.platform;
        saves.profile.SetEconomyGroup(static_cast<EconomyGroup>(c.group));
        Build();
        EXPECT_EQ(Economy().CurrentEconomy().Name, c.economy) << c.platform << " " << c.group;
        // The result is true on the desktops and false on the phones, in other words exactly where
        // the fixed table applies and the group does not.
        EXPECT_EQ(meta::EconomicSystem::UseCurrentEconomy(), std::string(c.platform) != "Android" &&
                                                                  std::string(c.platform) != "IPhonePlayer");
        // The next round builds a new container over the same profile, so this one is closed
        // first.
        container->Dispose();
    }
}

TEST_F(WalletTest, AChangeOfGroupTakesEffectAtTheNextReadAfterAReloadOrAnABTest) {
    Build();
    EXPECT_EQ(Economy().CurrentEconomy().Name, "current");
    saves.profile.SetEconomyGroup(EconomyGroup::E2);
    // The new group is already in the profile, but the chosen table is kept until a signal asks
    // for another look.
    EXPECT_EQ(Economy().CurrentEconomy().Name, "current");
    container->Bus().Fire(online::ABTestSettingsChangedSignal{});
    EXPECT_EQ(Economy().CurrentEconomy().Name, "inflation");
    // The price is 50 for three units, not 150: the amount does not multiply it.
    EXPECT_EQ(Market().GetEnergyPrice(3, 10), 50);
    saves.profile.SetEconomyGroup(EconomyGroup::E4);
    container->Bus().Fire(save::SaveReloadSignal{});
    EXPECT_EQ(Economy().CurrentEconomy().Name, "decreased");
    // The store's prefix is put in front of the product name: "com.game." and "coins_1" join to
    // "com.game.coins_1".
    EXPECT_EQ(Economy().GetStorePrefixes().GetCustomProductId("AppleAppStore", "coins_1"), "com.game.coins_1");
}

TEST_F(WalletTest, ANewPlayerStartsWithTheEconomysCoinsKeptInMemoryUntilAChange) {
    saves.profile.SetEconomyGroup(EconomyGroup::E5);
    Build();
    EXPECT_EQ(Coins().GetCount(), 540);
    // Showing the starting coins must not write them. The key appears with the first change.
    EXPECT_FALSE(saves.profile.Has("coin_count"));
    EXPECT_EQ(Coins().GetCoinsPerLevel(), 25);
    // The false keeps the update signal back but not the save, so 540 becomes 550 in the profile
    // and the journal holds the save alone.
    Coins().Increase(10, false);
    // The argument is the fallback for a missing value, so 0 here would mean that nothing had been
    // stored.
    EXPECT_EQ(saves.profile.GetCoinCount(0), 550);
    EXPECT_THAT(journal, ElementsAre("saved at frame end"));  // no CoinsUpdatedSignal
    saves.profile.SetCoinCount(7);
    // The manager keeps its own count, so the 7 written behind its back shows only after the
    // reload signal.
    container->Bus().Fire(save::SaveReloadSignal{});
    EXPECT_EQ(Coins().GetCount(), 7);
}

TEST_F(WalletTest, TheCoinsNeverGoBelowZeroNorPastTheLimit) {
    saves.profile.SetCoinCount(120);
    Build();
    // Installed after Build, so only messages from the calls below are counted.
    auto log = std::make_shared<test_support::LogRecorder>();
    platform::log::ScopedLogHandler scope(log);
    Coins().Decrease(500);
    EXPECT_EQ(Coins().GetCount(), 0);
    Coins().Increase(-40);
    // A negative amount is refused and not turned around. If it were accepted, taking -40 from 0
    // would leave 40.
    Coins().Decrease(-40);
    EXPECT_EQ(Coins().GetCount(), 0);
    Coins().SetCoins(std::numeric_limits<int>::max() - 5);
    // Adding 700 to a value 5 below the largest int would overflow. The balance stops at the
    // largest int instead, in the profile too.
    Coins().Increase(700);
    EXPECT_EQ(Coins().GetCount(), std::numeric_limits<int>::max());
    EXPECT_EQ(saves.profile.GetCoinCount(0), std::numeric_limits<int>::max());
    EXPECT_EQ(Count(*log, platform::log::LogType::Warning), 3);
}

TEST_F(WalletTest, TheCoinCheatAddsOrTakesItsChoice) {
    saves.profile.SetCoinCount(300);
    Build();
    auto cheats = container->Resolve<devtools::CheatSystem>().GetCheats();
    ASSERT_EQ(cheats.size(), 1u);
    EXPECT_EQ(cheats[0].Id, "coins_modify");
    EXPECT_EQ(cheats[0].LocalKitId, "ui.windows.dev_menu.cheat.coins.modify");
    ASSERT_EQ(cheats[0].Arguments.size(), 6u);
    cheats[0].Actions[0](cheats[0].Arguments[1]);  // 1000
    EXPECT_EQ(Coins().GetCount(), 1300);
    // 1300 minus 5000 ends at 0, so the cheat obeys the same lower limit as any other decrease.
    cheats[0].Actions[0](cheats[0].Arguments[5]);  // -5000
    EXPECT_EQ(Coins().GetCount(), 0);
    auto& registry = container->Resolve<devtools::CheatSystem>();
    // The coin manager takes its cheat out of the registry when disposed. The registry lives on,
    // so it must not keep an action that leads to a dead manager.
    Coins().Dispose();
    EXPECT_TRUE(registry.GetCheats().empty());
}

TEST_F(WalletTest, APurchaseTestsReportsTakesAndSavesInThatOrder) {
    saves.profile.SetCoinCount(350);
    Build();
    EXPECT_TRUE(Market().PurchaseBooster(BoosterType::Acceleration));
    EXPECT_TRUE(Market().PurchaseBonus(BonusType::MultifunctionalHammer));  // the first listed product
    // 350 less 200 for the booster leaves 150, and less 120 for the hammer leaves 30. Each coin
    // entry already counts its own report, so reporting comes before taking, and the save comes
    // last.
    EXPECT_THAT(journal, ElementsAre("coins 150 after 1 reports", "saved at frame end", "coins 30 after 2 reports",
                                     "saved at frame end"));
    EXPECT_EQ(saves.profile.GetCoinCount(0), 30);
}

TEST_F(WalletTest, APurchaseTheCoinsCannotPayChangesNothing) {
    // One coin short of the cheapest paid item, the energy at 50. The extra time costs 90 and the
    // booster 200.
    saves.profile.SetCoinCount(49);
    Build();
    EXPECT_FALSE(Market().PurchaseEnergy(5, 100));
    EXPECT_FALSE(Market().PurchaseAdditionalLevelTime(1));
    EXPECT_FALSE(Market().PurchaseBooster(BoosterType::Acceleration));
    EXPECT_EQ(Coins().GetCount(), 49);
    EXPECT_TRUE(analytics.Lines().empty());
    EXPECT_TRUE(journal.empty());
    // A refused purchase must leave no trace, and that includes a needless save request.
    EXPECT_TRUE(saves.saves.empty());

    // A free item passes the test even with 49 coins. It is still reported, with its price of 0,
    // and the balance stays the same.
    EXPECT_TRUE(Market().PurchaseBooster(BoosterType::StartPack));  // a price of 0
    EXPECT_EQ(Coins().GetCount(), 49);
    EXPECT_THAT(Reports(), ElementsAre("item_purchase item_type=ResourcesMultiplier count=2 price=0"));
}

TEST_F(WalletTest, EachPurchaseReportsItsItem) {
    saves.profile.SetCoinCount(1000);
    Build();
    EXPECT_TRUE(Market().PurchaseEnergy(4, 300));
    // The argument does not change the price: 7 gives the same 90 that the purchase with 2 pays
    // below.
    EXPECT_EQ(Market().GetAdditionalLevelTimePrice(7), 90);
    EXPECT_FLOAT_EQ(Market().GetExtraTimeSettings().Time, 30);
    EXPECT_TRUE(Market().PurchaseAdditionalLevelTime(2));
    EXPECT_TRUE(Market().PurchaseBonus(BonusType::MultifunctionalHammer));
    // All three purchases together cost 260, which leaves 740.
    EXPECT_EQ(Coins().GetCount(), 1000 - 50 - 90 - 120);
    // Energy and extra time send two lines each, the hammer one. The energy line repeats the 300
    // handed to the purchase, next to the price of 50, and the extra time is reported with count 1
    // although 2 was passed.
    EXPECT_THAT(Reports(), ElementsAre("item_purchase item_type=LifeRestore count=4 price=50", "PurchaseEnergy 300 50",
                                       "item_purchase item_type=BoostExtraTime count=1 price=90",
                                       "ItemSpent BoostExtraTime", "item_purchase item_type=Hammer count=3 price=120"));
}

TEST_F(WalletTest, AnUnlistedTypeHasNoProductAndItsPurchaseFails) {
    saves.profile.SetCoinCount(1000);
    Build();
    auto log = std::make_shared<test_support::LogRecorder>();
    platform::log::ScopedLogHandler scope(log);
    // Neither CancelTask nor SuperWorker is in the tables. The lookup answers with an empty
    // optional, and the purchase returns false before coins or reports are touched.
    EXPECT_FALSE(Market().GetBonusProduct(BonusType::CancelTask).has_value());
    EXPECT_FALSE(Market().GetBoosterProduct(BoosterType::SuperWorker).has_value());
    EXPECT_FALSE(Market().PurchaseBonus(BonusType::CancelTask));
    EXPECT_FALSE(Market().PurchaseBooster(BoosterType::SuperWorker));
    EXPECT_EQ(Coins().GetCount(), 1000);
    EXPECT_TRUE(analytics.Lines().empty());
    // The four calls above leave two errors in all, so not every one of them logs.
    EXPECT_EQ(Count(*log, platform::log::LogType::Error), 2);
    ASSERT_TRUE(Market().GetBoosterProduct(BoosterType::Acceleration).has_value());
    EXPECT_EQ(Market().GetBoosterProduct(BoosterType::Acceleration)->Count, 3);
}

TEST_F(WalletTest, TheStarsAreReadAgainWrittenOnEachChangeAndNeverBelowZero) {
    saves.profile.SetStarCount(4);
    Build();
    std::vector<int> announced;
    auto token = container->Bus().Subscribe<meta::StarsUpdatedSignal>(
        [&](const meta::StarsUpdatedSignal& s) { announced.push_back(s.Count); });
    EXPECT_EQ(Stars().GetCount(), 4);
    EXPECT_EQ(Stars().GetMaxCount(), 10);
    Stars().Increase(3);
    EXPECT_EQ(saves.profile.GetStarCount(), 7);
    EXPECT_EQ(Stars().GetAppearQueue(), 0);
    // The flush copies the current star count, 7, into the separate appear count of the profile.
    Stars().FlushAppearQueue();
    EXPECT_EQ(saves.profile.GetStarAppearCount(), 7);
    // Taking 10 from 7 stops at 0, and the signal carries the 0 actually reached, not the amount
    // asked for.
    Stars().Decrease(10);
    EXPECT_EQ(Stars().GetCount(), 0);
    EXPECT_THAT(announced, ElementsAre(7, 0));
    EXPECT_TRUE(saves.saves.empty());  // saved with the next save
    saves.profile.SetStarCount(2);
    // No reload signal is needed here, unlike for the coins: the stars are read from the profile
    // at each question.
    EXPECT_TRUE(Stars().HasCount(2));
}

using Currency = meta::CurrencyManager::CurrencyType;

TEST(CurrencyManagerTest, ValuesAreDividedByTheRemoteThenTheBuiltInRateElseKept) {
    // EUR is listed twice and the later 0.5 counts, so 10 becomes 20 and not 12.5. Zero and
    // negative rates are there to be rejected, as dividing by them would give infinity or a
    // negative price.
    meta::CurrencyManager::Settings settings{{{Currency::EUR, 0.8f}, {Currency::EUR, 0.5f}, {Currency::GBP, 0.0f},
                                              {Currency::JPY, -3.0f}, {Currency::RUB, 90.0f}}};
    test_support::FakeRemoteSettingsManager remote;
    const meta::CurrencyManager currencies(settings, &remote);
    EXPECT_FLOAT_EQ(currencies.GetValue(Currency::EUR, 10.0f), 20.0f);  // the later pair
    EXPECT_FLOAT_EQ(currencies.GetValue(Currency::CAD, 9.99f), 9.99f);
    // The remote rates arrive after the manager was made, so it has to ask for them at each call
    // and not copy them at construction.
    remote.currencies = std::make_shared<online::RemoteCurrencySettings>();
    remote.currencies->Currencies = {{Currency::EUR, 0.9f}, {Currency::RUB, std::nanf("")}};
    // The remote 0.9 now goes before the built-in 0.5: 9.99 / 0.9 is 11.1.
    EXPECT_NEAR(currencies.GetValue(Currency::EUR, 9.99f), 11.1f, 1e-5);
    // A remote NaN does not hide the built-in rate, so 180 / 90 gives 2.
    EXPECT_FLOAT_EQ(currencies.GetValue(Currency::RUB, 180.0f), 2.0f);  // the remote NaN is unlisted
    // Neither source has a usable rate for these two, so the value comes back unchanged.
    for (Currency unusable : {Currency::GBP, Currency::JPY}) {
        const float value = currencies.GetValue(unusable, 5.0f);
        EXPECT_FLOAT_EQ(value, 5.0f);
    }
    // With no rates and no remote source at all, the value is also kept, and the null pointer is
    // accepted.
    const meta::CurrencyManager builtInOnly({}, nullptr);
    EXPECT_FLOAT_EQ(builtInOnly.GetValue(Currency::EUR, 9.99f), 9.99f);
}

TEST(CurrencyManagerTest, TheDevicesCurrencyComesFromThePlatform) {
    platform::locale::FixedDeviceCurrency device("EUR", "€");
    const meta::CurrencyManager currencies({}, nullptr, &device);
    EXPECT_EQ(currencies.GetCurrentCurrency(), "EUR");
    EXPECT_EQ(currencies.GetCurrentCurrencySymbol(), "€");
    EXPECT_EQ(core::EnumToString(Currency::MNT), "MNT");
    // Pins the enum's number as well as its name, so a shift in the numbering fails here.
    EXPECT_EQ(static_cast<int>(Currency::MNT), 155);
}

}  // namespace
