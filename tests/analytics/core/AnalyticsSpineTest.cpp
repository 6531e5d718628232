// The spine: the group's fan-out over the sinks of a container, the sink
// base's send gate, the item merge and conversions, and the global context's
// level, attempt, price and tier answers, through frames of the host.

#include "analytics/core/AnalyticsGlobalContext.h"
#include "analytics/core/AnalyticsHelper.h"
#include "analytics/core/GameAnalyticsGroup.h"
#include "analytics/core/RecordingAnalyticsSystem.h"
#include "meta/economy/ICoinManager.h"
#include "meta/economy/ICoinMarket.h"
#include "meta/economy/wallet/ILevelTimeMarket.h"
#include "meta/store/IPremiumMarket.h"
#include "platform/di/DiContainer.h"
#include "tests/analytics/core/AnalyticsWireText.h"
#include "tests/meta/store/StoreFakes.h"
#include "tests/support/AnalyticsWire.h"
#include "tests/support/FakeBonusManager.h"
#include "tests/support/FakeBoosters.h"
#include "tests/support/HostFixture.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace analytics_spine_test {
namespace {

using analytics::AnalyticsHelper;
using analytics::AnalyticsItemMap;
using analytics::ECountryTier;
using analytics::EAnalyticsItemType;
using core::BonusType;
using core::BoosterType;
using save::ELevelType;

// A sink that writes what reached it into a shared journal; it throws on
// NoLifes when told to.
class JournalSink final : public analytics::RecordingAnalyticsSystem {
public:
    using Inject = platform::di::Inject<analytics::AnalyticsGlobalContext&, save::ISaveManager&,
                                        online::IRemoteSettingsManager&, std::vector<std::string>*>;
    JournalSink(analytics::AnalyticsGlobalContext& context, save::ISaveManager& saves,
                online::IRemoteSettingsManager& remote, std::vector<std::string>* journal)
        : RecordingAnalyticsSystem(context, saves, remote), _journal(journal) {
        // Made by a container: named by the order of making.
        if (_journal != nullptr) {
            // The number comes from a counter shared by the whole process. Sinks built by hand
            // with a journal get one too, and their test then replaces it with a letter.
            name = std::to_string(++_made);
        }
    }

    // The base records the event first, so Events() keeps the arguments while the journal keeps
    // only the sink's name and the event name, in the order in which the sinks were reached.
    void LogEventInternal(std::string_view eventName, const analytics::ParameterMap* parameters) override {
        RecordingAnalyticsSystem::LogEventInternal(eventName, parameters);
        _journal->push_back(name + ":" + std::string(eventName));
    }
    void NoLifes() override {
        // Thrown before the base is called, so a failing sink leaves no trace of that call in its
        // own record or in the journal.
        if (throws) throw std::runtime_error("sink down");
        RecordingAnalyticsSystem::NoLifes();
    }
    // Does not go on to the base: the call itself is written down with its path, so the tests see
    // what the group forwarded and not what a sink would make of it.
    void DownloadFinished(double, ui::LevelPackType, online::EPackSource, const std::string& path,
                          const std::string&) override {
        _journal->push_back(name + ":finished " + path);
    }
    void DownloadQuit(ui::LevelPackType, double, const std::string&, online::EPackSource, const std::string& path,
                      const std::string&) override {
        _journal->push_back(name + ":quit " + path);
    }

    std::string name;
    bool throws = false;

private:
    // Never reset, so the numbers a test sees depend on how many sinks were made before it in the
    // same run.
    static inline int _made = 0;
    std::vector<std::string>* _journal;
};

// Builds the group through a container, with three transient sinks bound to one contract, so that
// the group's list is filled by injection. The sinks share the fixture's journal, and their
// numbers tell which was made first.
class GameAnalyticsGroupTest : public test_support::HostFixture {
protected:
    GameAnalyticsGroupTest() {
        container.Bind<save::ISaveManager>().FromInstance(wire.saves);
        container.Bind<online::IRemoteSettingsManager>().FromInstance(wire.remote);
        container.Bind<analytics::AnalyticsGlobalContext>().FromInstance(wire.context);
        container.Bind<std::vector<std::string>>().FromInstance(journal);
        // Three bindings of the same class, each transient, give three separate sinks; the group
        // must receive them as a list in this order.
        for (int i = 0; i < 3; ++i) container.Bind<analytics::IGameAnalytics>().To<JournalSink>().AsTransient();
        container.Bind<analytics::IGameAnalyticsGroup>().To<analytics::GameAnalyticsGroup>().AsSingle();
        container.Build();
    }
    // The container is disposed while the wire and the journal it refers to still exist. They are
    // declared before it for the same reason, since members are destroyed in reverse order.
    ~GameAnalyticsGroupTest() override { container.Dispose(); }

    test_support::AnalyticsWire wire;
    std::vector<std::string> journal;
    platform::di::DiContainer container;
};

TEST(GameAnalyticsGroupFanOut, EveryCallReachesEachSinkOnceInBindingOrderAndAThrowingSinkStopsOnlyThatCall) {
    test_support::AnalyticsWire wire;
    std::vector<std::string> journal;
    JournalSink first(wire.context, wire.saves, wire.remote, &journal);
    JournalSink second(wire.context, wire.saves, wire.remote, &journal);
    JournalSink third(wire.context, wire.saves, wire.remote, &journal);
    // Letters replace the numbers so that the expected journal does not depend on the shared
    // counter.
    first.name = "A";
    second.name = "S";
    third.name = "P";
    analytics::GameAnalyticsGroup group({&first, &second, &third});

    group.NoLifes();
    group.SupportButtonClick(4);
    // The entries are grouped by call, not by sink: one call goes through A, S and P before the
    // next begins.
    EXPECT_EQ(journal, (std::vector<std::string>{"A:no_lifes", "S:no_lifes", "P:no_lifes", "A:support_button",
                                                 "S:support_button", "P:support_button"}));
    EXPECT_EQ(analytics_test::Wires(third.Events()), analytics_test::Wires(first.Events())) << "the same arguments";

    journal.clear();
    second.throws = true;
    // The exception leaves the group and reaches the caller. A has already written its entry, S
    // throws before writing, and P is not called.
    EXPECT_THROW(group.NoLifes(), std::runtime_error);
    EXPECT_EQ(journal, std::vector<std::string>{"A:no_lifes"}) << "the sinks after it miss that call";
    second.throws = false;
    journal.clear();
    // The same group is used again after the exception, which shows that a failed call leaves
    // nothing behind that would skip a sink later.
    group.NoLifes();
    EXPECT_EQ(journal, (std::vector<std::string>{"A:no_lifes", "S:no_lifes", "P:no_lifes"})) << "the next reaches all";

    // Packs from the device's cache reach no sink; downloaded ones all.
    journal.clear();
    // JournalSink writes down any download call that reaches it, so an empty journal here means
    // that the group itself held back the Local packs.
    group.DownloadFinished(1.5, ui::LevelPackType::LineLevels, online::EPackSource::Local, "cached", "");
    group.DownloadQuit(ui::LevelPackType::LineLevels, 1.5, "10", online::EPackSource::Local, "cached", "");
    EXPECT_TRUE(journal.empty());
    group.DownloadFinished(1.5, ui::LevelPackType::LineLevels, online::EPackSource::Network, "net", "");
    group.DownloadQuit(ui::LevelPackType::LineLevels, 1.5, "10", online::EPackSource::Network, "net", "");
    EXPECT_EQ(journal, (std::vector<std::string>{"A:finished net", "S:finished net", "P:finished net", "A:quit net",
                                                 "S:quit net", "P:quit net"}));
}

TEST_F(GameAnalyticsGroupTest, TheContainerGivesTheGroupEverySinkBoundInOrder) {
    auto& group = container.Resolve<analytics::IGameAnalyticsGroup>();
    journal.clear();
    group.PrivacyButtonClick();
    Step();
    // An ASSERT and not an EXPECT, because the lines below index the first entry and would read
    // past the end of an empty journal.
    ASSERT_EQ(journal.size(), 3u);
    // Made in binding order, called in that order.
    const int first = std::stoi(journal[0].substr(0, journal[0].find(':')));
    EXPECT_EQ(journal, (std::vector<std::string>{std::to_string(first) + ":privacy_button",
                                                 std::to_string(first + 1) + ":privacy_button",
                                                 std::to_string(first + 2) + ":privacy_button"}));
}

// ---- the send gate ----

class SendGateTest : public test_support::HostFixture {
protected:
    // Writes the location under the key that analytics reads. It is separate from the player's
    // location saved by SetLocationInfo, which the send gate tests do not touch.
    void Tier(int tier) {
        online::LocationDescription location;
        location.tier = tier;
        wire.saves.profile.Set("location_for_analytics", location);
    }
    void Switch(bool on) {
        // A new settings object each time, so nothing but the switch differs from the defaults.
        wire.remote.common = std::make_shared<online::RemoteCommonSettings>();
        wire.remote.common->AnaliticsForTiers = on;
    }
    // The names that reached the sink after one call of each.
    std::vector<std::string> Passed() {
        // Earlier events are cleared so that the result holds this round only. The first three
        // calls make events of the tier list and the last two make events outside it, so a closed
        // gate returns three names and an open one five.
        wire.Clear();
        auto& g = wire.Group();
        g.StartSession({}, 1);
        g.AdRewardedVideoWatched(meta::EAdType::RewardedVideo, meta::EAdPlacement::AdChest, std::nullopt, {}, 0);
        g.InAppPurchaseReceived(meta::PremiumProduct{}, "", 1.0f);
        g.NoLifes();
        g.LowOnCoins(3, 10);
        Step();
        std::vector<std::string> names;
        for (const auto& event : wire.events()) names.push_back(event.Name);
        return names;
    }

    test_support::AnalyticsWire wire;
};

// The gate opens fully for tier 1, for a paying player or with the remote switch on; otherwise
// just the tier list passes. Each row with an open gate has one of these causes alone, so a broken
// condition shows up in its own row.
TEST_F(SendGateTest, TierListPayingPlayersAndTheRemoteSwitch) {
    const std::vector<std::string> tierList{"start_session", "ad_rewarded_video", "inapp_purchase_received"};
    const std::vector<std::string> all{"start_session", "ad_rewarded_video", "inapp_purchase_received", "no_lifes",
                                       "low_on_coins"};
    struct Row {
        const char* name;
        int tier;  // 0: nothing saved for analytics
        bool paying;
        bool switchOn;
        std::vector<std::string> passed;
    };
    const std::vector<Row> rows{
        {"tier 1", 1, false, false, all},
        {"tier 2", 2, false, false, tierList},
        {"tier 3", 3, false, false, tierList},
        {"no location saved", 0, false, false, tierList},
        {"tier 3 paying", 3, true, false, all},
        {"tier 2 with the switch on", 2, false, true, all},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The rows share one profile, so both keys are removed before each. Otherwise tier 3 would
        // linger in the row without a location, and the payment of the fifth row would open the
        // gate in the last one and hide whether the switch works.
        wire.saves.profile.Remove("location_for_analytics");
        if (row.tier != 0) Tier(row.tier);
        wire.saves.profile.Remove("pay_user");
        if (row.paying) wire.saves.profile.SetIsPayUser();
        Switch(row.switchOn);
        EXPECT_EQ(Passed(), row.passed);
    }
}

TEST_F(SendGateTest, AFirstPaymentOpensTheGateFromTheNextEvent) {
    Tier(2);
    // The name reads as a double negative: false means that the cutoff is in force, true that
    // events outside the tier list pass as well.
    EXPECT_TRUE(wire.sink.IsCutoffAnalyticDisable() == false);
    wire.Group().NoLifes();
    wire.saves.profile.SetIsPayUser();
    // Both calls fall between the same two frames, with the payment in between. One event comes
    // out, so the gate is judged at each call and not when the frame runs, and the event dropped
    // earlier is not sent afterwards.
    wire.Group().NoLifes();
    Step();
    EXPECT_EQ(analytics_test::Wires(wire.events()), std::vector<std::string>{"no_lifes -"});
    EXPECT_TRUE(wire.sink.IsCutoffAnalyticDisable());
}

TEST_F(SendGateTest, WithoutAProfileThePlayerIsNotPayingAndTier3) {
    // With no storage to read, the payment flag and the location fall back to not paying and tier
    // 3, so the gate stays closed without an error and the tier list still passes.
    wire.saves.noActiveStorage = true;
    EXPECT_FALSE(wire.sink.IsCutoffAnalyticDisable());
    EXPECT_EQ(Passed(), (std::vector<std::string>{"start_session", "ad_rewarded_video", "inapp_purchase_received"}));
}

TEST_F(SendGateTest, AnUnreadableLocationCountsAsNone) {
    // The key exists but its text does not parse. The reader must give the same tier as for a
    // missing key and must not throw.
    wire.saves.profile.Set("location_for_analytics", std::string("{not json"));
    EXPECT_EQ(wire.context.GetAnalyticsCountryTier(), ECountryTier::Tier3);
}

TEST(AnalyticsHelperTest, TheTierListIsExactAndTheConvertersFollowTheirTables) {
    EXPECT_TRUE(AnalyticsHelper::IsEventForTier23("ad_interstitial"));
    EXPECT_TRUE(AnalyticsHelper::IsEventForTier23("ad_banner_clicked"));
    // A different case or a trailing space is enough to miss the list, so an event renamed even
    // slightly would stop reaching tiers 2 and 3.
    EXPECT_FALSE(AnalyticsHelper::IsEventForTier23("Start_Session"));
    EXPECT_FALSE(AnalyticsHelper::IsEventForTier23("start_session "));
    // Types without an item of their own, and the value 99 that names no enumerator, share one
    // fallback pair: ResourcesMultiplier for the plain item and AcceleratorInfinity for the
    // infinite one. The two fallbacks do not belong to the same booster, so one cannot be worked
    // out from the other.
    const struct {
        BoosterType type;
        EAnalyticsItemType plain;
        EAnalyticsItemType infinite;
    } boosters[] = {
        {BoosterType::None, EAnalyticsItemType::ResourcesMultiplier, EAnalyticsItemType::AcceleratorInfinity},
        {BoosterType::Acceleration, EAnalyticsItemType::Accelerator, EAnalyticsItemType::AcceleratorInfinity},
        {BoosterType::StartPack, EAnalyticsItemType::ResourcesMultiplier, EAnalyticsItemType::AcceleratorInfinity},
        {BoosterType::UpgradeBuildings, EAnalyticsItemType::ResourcesMultiplier, EAnalyticsItemType::AcceleratorInfinity},
        {BoosterType::FireworksStrikeBooster, EAnalyticsItemType::Fireworks, EAnalyticsItemType::FireworksInfinity},
        {BoosterType::ProductionVan, EAnalyticsItemType::SuperVan, EAnalyticsItemType::SuperVanInfinity},
        {BoosterType::SuperWorker, EAnalyticsItemType::SuperWorker, EAnalyticsItemType::SuperWorkerInfinity},
        {BoosterType::QuickResources, EAnalyticsItemType::ResourcesDelivery,
         EAnalyticsItemType::ResourcesDeliveryInfinity},
        {static_cast<BoosterType>(99), EAnalyticsItemType::ResourcesMultiplier, EAnalyticsItemType::AcceleratorInfinity},
    };
    for (const auto& row : boosters) {
        SCOPED_TRACE(static_cast<int>(row.type));
        EXPECT_EQ(AnalyticsHelper::ConvertType(row.type), row.plain);
        EXPECT_EQ(AnalyticsHelper::ConvertInfType(row.type), row.infinite);
    }
    const std::pair<BonusType, EAnalyticsItemType> bonuses[] = {
        {BonusType::Acceleration, EAnalyticsItemType::Accelerator},
        {BonusType::QuickResources, EAnalyticsItemType::ResourcesDelivery},
        {BonusType::MultifunctionalHammer, EAnalyticsItemType::Hammer},
        {BonusType::CancelTask, EAnalyticsItemType::Hammer},
        {BonusType::FireworksStrikeBonus, EAnalyticsItemType::Fireworks},
        {BonusType::SuperWorker, EAnalyticsItemType::SuperWorker},
        {static_cast<BonusType>(99), EAnalyticsItemType::Hammer},
    };
    // Hammer is both the item of two bonus types and the fallback for an unknown value such as 99,
    // so the bonus type cannot be recovered from it.
    for (const auto& [type, item] : bonuses) EXPECT_EQ(AnalyticsHelper::ConvertType(type), item);
}

TEST(MergeItemsAddedDictionaryTest, CoinsSumInfiniteItemsTakeTheirPlainNameAndEmptyCountsAreSkipped) {
    // Coins are the one item here that adds to a value already present: 10 and 50 give 60, and the
    // largest int plus 5 stays at the largest int. Other items overwrite: Hammer_added goes from 1
    // to 4, not to 5, and keeps its first place, while the fireworks key is new and goes to the
    // end.
    const struct {
        const char* name;
        analytics::ParameterMap start;
        AnalyticsItemMap items;
        std::string wire;
    } rows[] = {
        {"coins add to those already put in",
         {{"currency_added", 10}},
         {{EAnalyticsItemType::Coin, 50}},
         "e currency_added=60:i32"},
        {"infinite lives keep their own name", {}, {{EAnalyticsItemType::LifeInfinity, 2}}, "e LifeInfinity_added=2:i32"},
        {"an infinite booster", {}, {{EAnalyticsItemType::SuperWorkerInfinity, 1}}, "e SuperWorker_time_added=1:i32"},
        {"nothing for a count below 1",
         {},
         {{EAnalyticsItemType::Hammer, 0}, {EAnalyticsItemType::Coin, -3}},
         "e {}"},
        {"order of the map; a set key keeps its place",
         {{"Hammer_added", 1}, {"x", true}},
         {{EAnalyticsItemType::FireworksInfinity, 3}, {EAnalyticsItemType::Hammer, 4}},
         "e Hammer_added=4:i32 x=true:bool Fireworks_time_added=3:i32"},
        {"coins saturate",
         {{"currency_added", std::numeric_limits<int>::max()}},
         {{EAnalyticsItemType::Coin, 5}},
         "e currency_added=2147483647:i32"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The merge changes the map it is given, so it works on a copy of the row's starting
        // parameters.
        analytics::ParameterMap map = row.start;
        analytics::GenericAnalyticsSystem::MergeItemsAddedDictionary(map, row.items);
        // The merge yields a bare map; it is wrapped in an event named "e" so that the text also
        // shows order and value types.
        EXPECT_EQ(analytics_test::Wire({"e", map}), row.wire);
    }
}

// ---- the global context ----

class PriceList final : public meta::IPremiumMarket {
public:
    const std::vector<meta::HardProduct>& GetHardProducts() const override { return products; }
    std::vector<meta::HardProduct> products;
};

class CoinPrices final : public meta::ICoinMarket {
public:
    // The pair holds the count first and the price second. A product that is not listed gives
    // nullopt, which the context must tell apart from one that is listed with a count of 0.
    std::optional<meta::CoinBonusProduct> GetBonusProduct(BonusType type) const override {
        const auto found = bonuses.find(type);
        if (found == bonuses.end()) return std::nullopt;
        return meta::CoinBonusProduct{type, found->second.first, found->second.second};
    }
    std::optional<meta::CoinBoosterProduct> GetBoosterProduct(BoosterType type) const override {
        const auto found = boosters.find(type);
        if (found == boosters.end()) return std::nullopt;
        return meta::CoinBoosterProduct{type, found->second.first, found->second.second};
    }
    // Purchases are refused because the context under test is only asked for prices here.
    bool PurchaseBonus(BonusType) override { return false; }
    bool PurchaseBooster(BoosterType) override { return false; }

    // Count and price of each product.
    std::map<BoosterType, std::pair<int, int>> boosters;
    std::map<BonusType, std::pair<int, int>> bonuses;
};

class ExtraTime final : public meta::ILevelTimeMarket {
public:
    // The price depends on the try number, so the answer reveals which try was asked for: 90 for
    // try 0, 100 for try 1.
    std::int32_t GetAdditionalLevelTimePrice(std::int32_t tryNumber) const override { return 90 + tryNumber * 10; }
    bool PurchaseAdditionalLevelTime(std::int32_t) override { return false; }
    const meta::ExtraTimeSettings& GetExtraTimeSettings() const override { return settings; }
    meta::ExtraTimeSettings settings;
};

// Fills in just the type and the count held, the two values that the sum of coins in items is
// checked against.
meta::BoosterSettings Booster(BoosterType type, int count) {
    meta::BoosterSettings settings;
    settings.PlayerSettings.Type = type;
    settings.PlayerSettings.CountBooster = count;
    return settings;
}

// Runs the real global context against fakes that the tests change directly. The fakes are bound
// by reference, so a change made after Build is seen by the context at its next question.
class GlobalContextTest : public test_support::HostFixture {
protected:
    GlobalContextTest() {
        container.Bind<save::ISaveManager>().FromInstance(saves);
        container.Bind<core::GameVersion>().FromInstance(core::GameVersion{"3.2.1.0", core::GameVersionType::Prod});
        container.Bind<meta::IPremiumMarket>().FromInstance(store);
        container.Bind<meta::ICoinMarket>().FromInstance(market);
        container.Bind<meta::ILevelTimeMarket>().FromInstance(extraTime);
        container.Bind<meta::ICoinManager>().FromInstance(wallet);
        container.Bind<meta::IBoosterManager>().FromInstance(boosters);
        container.Bind<meta::IBonusManager>().FromInstance(bonuses);
        // One instance per container, made during Build. The context remembers what the briefing
        // sets on it, and since each test has its own fixture, no such fact passes from one test
        // to another.
        container.Bind<analytics::AnalyticsGlobalContext>().AsSingle().NonLazy();
        container.Build();
    }
    ~GlobalContextTest() override { container.Dispose(); }
    analytics::AnalyticsGlobalContext& Context() { return container.Resolve<analytics::AnalyticsGlobalContext>(); }
    save::ISaveStorage& Profile() { return saves.profile; }
    // Turns pairs of type and count into the settings that the fake manager loads, leaving the
    // other fields at their defaults.
    void Bonuses(std::vector<std::pair<BonusType, int>> counts) {
        std::vector<meta::BonusSettings> settings;
        for (const auto& [type, count] : counts) {
            meta::BonusSettings bonus;
            bonus.PlayerSettings.Type = type;
            bonus.PlayerSettings.CountBonus = count;
            settings.push_back(bonus);
        }
        bonuses.Load(settings);
    }

    test_support::ProfileSaveManager saves;
    PriceList store;
    CoinPrices market;
    ExtraTime extraTime;
    store_test::Wallet wallet;
    test_support::FakeBoosterManager boosters;
    // Declared before the bonus manager, which takes this bus in its initializer.
    platform::signals::SignalBus bonusBus;
    test_support::FakeBonusManager bonuses{bonusBus};
    platform::di::DiContainer container;
};

TEST_F(GlobalContextTest, TheLevelIndexTypeAndAttemptFollowTheSavedLevelType) {
    // The first four numbers are saved, the next three expected. failLevel is the zero-based level
    // of the chosen type, one less than onType, and is where the failures are stored.
    const struct {
        ELevelType type;
        int current, random, strike, halloween;
        int level, index, onType, failLevel;
    } rows[] = {
        {ELevelType::Current, 7, 0, 0, 0, 8, 7, 8, 7},
        {ELevelType::Previous, 7, 0, 0, 0, 7, 6, 7, 6},
        {ELevelType::Previous, 0, 0, 0, 0, 1, 0, 1, 0},  // nothing before the first level
        {ELevelType::Random, 7, 4, 0, 0, 8, 7, 5, 4},
        {ELevelType::Strike5, 7, 0, 2, 0, 8, 7, 3, 2},
        {ELevelType::Halloween, 7, 0, 0, 5, 8, 7, 6, 5},
    };
    // Special types change only the level on type. With current level 7 and random level 4, the
    // level stays 8 and the index 7, while the level on type is 4 + 1 = 5. Previous steps back by
    // one, from 7 to index 6, but stays at 0 when there is nothing before.
    for (const auto& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.type));
        Profile().SetTypeLevel(row.type);
        Profile().SetCurrentLevel(row.current);
        Profile().SetRandomLevel(row.random);
        Profile().SetStrikeLevel(row.strike);
        Profile().SetHalloweenLevel(row.halloween);
        // Two failures are stored, so the attempt is the third. The count is kept per level and
        // type, and the context must look under the right pair to find it.
        Profile().SetFailLevelCount(row.failLevel, 2, row.type);
        Step();
        EXPECT_EQ(Context().GetCurrentLevel(), row.level);
        EXPECT_EQ(Context().GetCurrentLevelIndex(), row.index);
        EXPECT_EQ(Context().GetCurrentLevelOnType(), row.onType);
        EXPECT_EQ(Context().GetAttemptForCurrentLevel(), 3);
        // Set back to 0 so that a 3 in a later row can only come from that row's own count.
        Profile().SetFailLevelCount(row.failLevel, 0, row.type);
    }
    Profile().SetTypeLevel(ELevelType::Random);
    Profile().SetRandomLevel(4);
    // The challenge level is the saved number itself, 4, without the 1 that the level on type
    // adds.
    EXPECT_EQ(Context().GetCurrentChallengeLevel(), 4);
    EXPECT_EQ(Context().GetChallengeLevelDifficulty(), 0);
}

TEST_F(GlobalContextTest, WithoutAProfileTheSaveDefaultsAnswer) {
    saves.noActiveStorage = true;
    // The saved numbers default to 0, so the values shown to people start at 1: level 0 + 1 and,
    // with no failures, attempt 0 + 1. The index and the challenge levels are not shifted and stay
    // 0.
    EXPECT_EQ(Context().GetCurrentLevel(), 1);
    EXPECT_EQ(Context().GetCurrentLevelIndex(), 0);
    EXPECT_EQ(Context().GetCurrentLevelOnType(), 1);
    EXPECT_EQ(Context().GetAttemptForCurrentLevel(), 1);
    EXPECT_EQ(Context().GetCurrentChallengeLevel(), 0);
    EXPECT_EQ(Context().GetCurrentChallengeLevelSerial(), 0);
    EXPECT_EQ(Context().GetAnalyticsCountryTier(), ECountryTier::Tier3);
    EXPECT_EQ(Context().GetUserCountryTier(), ECountryTier::Tier3);
}

TEST_F(GlobalContextTest, PricesPreferTheStoresCoinProductsThenTheCoinMarket) {
    // Acceleration is offered by both shops at different unit prices, 100 / 3 = 33 in the store
    // and 500 / 2 = 250 in the coin market, so the result tells which one answered.
    store.products = {{{{BoosterType::Acceleration, 3, false}}, {}, "hard_1", 100},
                      {{}, {{BonusType::SuperWorker, 0}}, "hard_2", 100}};
    market.boosters = {{BoosterType::Acceleration, {2, 500}}, {BoosterType::ProductionVan, {4, 90}}};
    market.bonuses = {{BonusType::MultifunctionalHammer, {3, 90}}, {BonusType::CancelTask, {0, 50}}};
    // The price is that of one piece, divided in whole numbers: 90 / 4 gives 22 and 90 / 3 gives
    // 30. A count of 0 gives 0 in either shop instead of a division by zero.
    const struct {
        const char* name;
        int price;
        int expected;
    } rows[] = {
        {"a store product wins over the coin market", Context().GetBoosterPrice(BoosterType::Acceleration), 33},
        {"the coin market", Context().GetBoosterPrice(BoosterType::ProductionVan), 22},
        {"neither offers it", Context().GetBoosterPrice(BoosterType::SuperWorker), 0},
        {"a bonus of the coin market", Context().GetBonusPrice(BonusType::MultifunctionalHammer), 30},
        {"a store product of count 0", Context().GetBonusPrice(BonusType::SuperWorker), 0},
        {"a coin product of count 0", Context().GetBonusPrice(BonusType::CancelTask), 0},
        {"a missing bonus type", Context().GetBonusPrice(BonusType::Acceleration), 0},
        {"extra time at try 0", Context().GetAdditionalLevelTimePrice(), 90},
    };
    for (const auto& row : rows) EXPECT_EQ(row.price, row.expected) << row.name;

    boosters.boosters.emplace_back(Booster(BoosterType::Acceleration, 5));
    boosters.boosters.emplace_back(Booster(BoosterType::ProductionVan, 0));
    boosters.boosters.emplace_back(Booster(BoosterType::SuperWorker, 9));
    Bonuses({{BonusType::MultifunctionalHammer, 2}});
    wallet.coins = 77;
    Step();
    // Acceleration gives 5 * 33 = 165 and the hammers 2 * 30 = 60, together 225. The van adds
    // nothing because none is held, and the nine SuperWorkers add nothing because that booster has
    // no price.
    EXPECT_EQ(Context().GetCoinsInItems(), 5 * 33 + 2 * 30);
    EXPECT_EQ(Context().GetCoins(), 77);

    // A count x price beyond 32 bits stays at the limit.
    market.bonuses[BonusType::MultifunctionalHammer] = {1, std::numeric_limits<int>::max()};
    // Two hammers at 2147483647 each already pass the range of int before the boosters' 165 is
    // added. The market was changed after the first sum, so this also shows that prices are read
    // again for each question.
    EXPECT_EQ(Context().GetCoinsInItems(), std::numeric_limits<int>::max());
}

TEST_F(GlobalContextTest, TheBriefingFactsAndTheTiers) {
    EXPECT_EQ(Context().GetUsedRecommendedBoosterStatus(), analytics::EUsedRecommendedBoosterStatus::Yes)
        << "before the briefing ever set it";
    // Without a recommendation the status is None even though a booster was used; with one, the
    // use decides between Yes and No.
    const struct {
        bool used, recommended;
        analytics::EUsedRecommendedBoosterStatus status;
    } rows[] = {{true, false, analytics::EUsedRecommendedBoosterStatus::None},
                {true, true, analytics::EUsedRecommendedBoosterStatus::Yes},
                {false, true, analytics::EUsedRecommendedBoosterStatus::No}};
    for (const auto& row : rows) {
        Context().SetUsedRecommendedBooster(row.used, row.recommended);
        EXPECT_EQ(Context().GetUsedRecommendedBoosterStatus(), row.status);
    }
    EXPECT_FALSE(Context().GetAdBoostUsed());
    Context().SetAdBoostUsed(true);
    EXPECT_TRUE(Context().GetAdBoostUsed());

    // Two locations are saved separately, and each tier question reads its own. Saving the
    // player's location first, and the analytics one only later, shows that the first does not
    // stand in for the second.
    online::LocationDescription location;
    location.tier = 1;
    Profile().SetLocationInfo(location);
    EXPECT_EQ(Context().GetUserCountryTier(), ECountryTier::Tier1);
    EXPECT_EQ(Context().GetAnalyticsCountryTier(), ECountryTier::Tier3) << "nothing kept for analytics yet";
    Profile().Set("location_for_analytics", location);
    EXPECT_EQ(Context().GetAnalyticsCountryTier(), ECountryTier::Tier1);
}

}  // namespace
}  // namespace analytics_spine_test
