// The daily rewards window from its template over the real daily manager on
// a scripted server clock: the tiles by day, the opening sequence, the claim
// of each reward kind (one claim per show, everything granted and saved at
// the claim), the icon caps, the last day's salute, the untrusted clock, the
// routine that ends with the window, and the cheat.
#include "app/flow/GameSignals.h"
#include "app/input/InputSignals.h"
#include "devtools/DevModeCommandSignal.h"
#include "devtools/ICheatSystem.h"
#include "meta/economy/IEconomicSystem.h"
#include "level/tasks/completed/LevelCompletedManager.h"
#include "meta/economy/IBonusManager.h"
#include "meta/rewards/chests/ChestManager.h"
#include "meta/rewards/chests/IChestRandomFactory.h"
#include "meta/rewards/promo/CrossPromoButtonManager.h"
#include "meta/store/ads/IAdChestSettings.h"
#include "online/backend/INetworkTimeManager.h"
#include "online/remote/IABTestManager.h"
#include "online/remote/IRemoteChestSets.h"
#include "meta/rewards/chests/ChestSetSettingsJson.h"
#include "meta/rewards/daily/DailyRewardsSettingsJson.h"
#include "online/backend/IServiceTimeBackend.h"
#include "online/network/NetworkTimeManager.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "save/SaveSignals.h"
#include "tests/ui/windows/rewards/DailyClockRig.h"
#include "tests/ui/windows/rewards/RewardWindowFixture.h"
#include "ui/framework/controls/UIButton2022.h"
#include "ui/windows/rewards/DailyRewardsWindow.h"

#include <gtest/gtest.h>

#include <map>

namespace ui_test {
namespace {

using core::ChestSetItemType;
using core::EDay;
using meta::ChestSetItem;
using meta::DailyRewardsManager;
using Clip = fx::AudioUIHandler::EUIAudioClip;

// Each test scripts one day of the reward cycle, builds the window over it, lets the opening
// sequence run and calls the claim handler directly. Build puts the chest sets and the daily
// record in place before it creates the world, so it has to run before a test touches the window,
// a tile or the claim button. Results are read from state shared with the fixture: granted coins
// and packs, played and stopped sounds, the list of saves, and the current day of the rig's
// manager.
class DailyEconomy final : public meta::IEconomicSystem {
public:
    const meta::Economy& CurrentEconomy() const override { return economy; }
    meta::Economy economy;
};

class NotedCheats final : public devtools::ICheatSystem {
public:
    // A second cheat with the same Id replaces the first, so the tests count by id and not by
    // number of registrations.
    void RegisterCheat(devtools::Cheat cheat) override { cheats[cheat.Id] = std::move(cheat); }
    void UnregisterCheat(std::string_view id) override { cheats.erase(std::string(id)); }
    std::map<std::string, devtools::Cheat> cheats;
};

// Gives each item a set of its own, in the given order: three items become three one-item sets.
// The tests rely on that order when they read slot 0, 1 or 2 of a tile.
std::vector<meta::ChestSet> Sets(const std::vector<ChestSetItem>& items) {
    std::vector<meta::ChestSet> sets;
    for (const ChestSetItem& item : items) sets.push_back(meta::ChestSet{{item}});
    return sets;
}

class DailyRewardsWindowTest : public RewardWindowFixture {
protected:
    void SetUp() override {
        saves.profile.SetCurrentLevel(20);
        // Stocks the two booster kinds that the rewards in these tests refer to. AssociateType
        // takes no argument, so the type is stored in the settings before the call.
        for (auto type : {core::BoosterType::ProductionVan, core::BoosterType::SuperWorker}) {
            meta::BoosterSettings booster;
            booster.PlayerSettings.Type = type;
            booster.AssociateType();
            stock.boosters.emplace_back(booster);
        }
    }
    // The menu goes first, while the doubles it was built over still exist: this class's members
    // are destroyed before the fixture's, and the window unregisters its cheat from cheats when it
    // is disposed. menu is null when a test never built a world, and already disposed when the
    // test ended it itself.
    ~DailyRewardsWindowTest() override {
        if (menu != nullptr && !menu->IsDisposed()) menu->Dispose();
        rig.Stop();
    }

    // The day's rewards; `day` is the manager's current day, due unless `closed`.
    void Build(std::vector<ChestSetItem> rewards, EDay day = EDay::Day1, bool trusted = true, bool closed = false) {
        // All seven days get the same rewards, so a test can choose any current day without
        // changing what it expects to be granted.
        auto& chests = economy.economy.ChestSetSettings;
        for (auto* sets : {&chests.RewardDay1Sets, &chests.RewardDay2Sets, &chests.RewardDay3Sets, &chests.RewardDay4Sets,
                           &chests.RewardDay5Sets, &chests.RewardDay6Sets, &chests.RewardDay7Sets}) {
            *sets = Sets(rewards);
        }
        // Written before BuildWorld, because the NonLazy window below is created while the world
        // is built and the chosen day has to be in the profile by then.
        saves.profile.SetDailyRewardsSettings(DailyClockRig::Record(day, closed));
        chestManager.emplace(nullptr, &stock, saves, nullptr, nullptr, nullptr, nullptr, economy, nullptr, chestBus,
                             nullptr, nullptr);
        BuildWorld(
            [this, trusted](DiContainer& c) {
                rig.Install(c, saves, trusted);
                c.Bind<meta::ChestManager>().FromInstance(*chestManager);
                c.Bind<devtools::ICheatSystem>().FromInstance(cheats);
            },
            [](DiContainer& c) {
                // One instance answers for the window and for both lifecycle interfaces, so
                // disposing the menu reaches the same object that Window() resolves. NonLazy
                // creates it without a resolve; the cheat test finds the cheat registered before
                // it has asked for the window.
                c.Bind<ui::DailyRewardsWindow, platform::di::IInitializable, platform::di::IDisposable>()
                    .FromComponentInNewPrefab(platform::engine::Template::Load("ui/windows/rewards/DailyRewardsWindow"))
                    .AsSingle()
                    .NonLazy();
            });
    }

    ui::DailyRewardsWindow& Window() { return menu->Resolve<ui::DailyRewardsWindow>(); }
    // Looks the tile up by its day, so the tests do not depend on the order of Days(). A missing
    // day throws, which fails the test at once.
    ui::DailyRewardItem& Tile(EDay day) {
        for (auto& tile : Window().Days()) {
            if (tile.Get()->Day() == day) return *tile.Get();
        }
        throw std::runtime_error("no tile");
    }
    std::string SlotText(EDay day, int slot) { return Tile(day).Slots()[slot].CountValue.Get()->text(); }
    bool SlotShown(EDay day, int slot) { return Tile(day).Slots()[slot].Slot.Get()->activeSelf(); }
    // Four seconds outlast the whole opening sequence, so the claim button is ready afterwards if
    // a day is due. When none is due, the time just passes.
    void ShowAndOpen() {
        Menu().Show<ui::DailyRewardsWindow>();
        StepSeconds(4.0f);
    }
    ui::UIButton2022& Claim() { return *Window().ClaimButton(); }

    DailyClockRig rig;
    DailyEconomy economy;
    platform::signals::SignalBus chestBus;
    // Filled in Build, once the chest sets are set. Declared after economy and chestBus, which it
    // is given, so it is destroyed before them.
    std::optional<meta::ChestManager> chestManager;
    NotedCheats cheats;
};

TEST_F(DailyRewardsWindowTest, TilesShowTakenDaysFromTheProfileAndLaterDaysAsDrawnWithTheirAmounts) {
    // The 7 differs from the 100 coins that Build configures for every day, so the "+7" below can
    // only come from the profile.
    saves.profile.SetReceivedDailyRewards(EDay::Day1, std::vector<ChestSetItem>{{ChestSetItemType::Coin, 7, 1}});
    Build({{ChestSetItemType::Coin, 100, 1}, {ChestSetItemType::SuperWorkerBooster, 2, 1}, {ChestSetItemType::LifeInfinity, 90, 1}},
          EDay::Day2);
    EXPECT_TRUE(Tile(EDay::Day1).IsOpened());
    EXPECT_EQ(SlotText(EDay::Day1, 0), "+7") << "what was received, not a new draw";
    // One reward was received, so the second slot is hidden although the settings hold three
    // rewards for the day.
    EXPECT_FALSE(SlotShown(EDay::Day1, 1));
    EXPECT_FALSE(Tile(EDay::Day2).IsOpened());
    EXPECT_EQ(SlotText(EDay::Day3, 0), "+100");
    EXPECT_EQ(SlotText(EDay::Day3, 1), "x2");
    EXPECT_NE(SlotText(EDay::Day3, 2), "+90") << "minutes as a countdown";
    EXPECT_EQ(Window().Days().size(), 7u);
}

TEST_F(DailyRewardsWindowTest, TheOpeningEndsWithTheClaimButtonAndOneClaimGrantsAndSavesEverythingAtOnce) {
    Build({{ChestSetItemType::Coin, 100, 1}});
    Menu().Show<ui::DailyRewardsWindow>();
    EXPECT_TRUE(Window().MustOpenDay());
    EXPECT_FALSE(Claim().gameObject().activeSelf()) << "the button comes with the sequence";
    StepSeconds(4.0f);
    ASSERT_TRUE(Claim().gameObject().activeSelf());
    EXPECT_TRUE(Claim().Interactable());
    EXPECT_FALSE(Window().IsOpening());
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), Clip::DailyRewardMark), sounds.end());

    // Drops the saves made while the window was built and shown, so the list checked below holds
    // only what the claim wrote.
    saves.saves.clear();
    Window().OnClaimClick();
    EXPECT_FALSE(Claim().Interactable());
    Window().OnClaimClick();  // a second tap while the window hides
    EXPECT_EQ(coins.coins, 100) << "granted at the claim, once";
    // Had the second tap counted as well, the day would be Day3 and the coins 200.
    EXPECT_EQ(rig.daily->GetDay(), EDay::Day2) << "the cycle moved once";
    EXPECT_EQ(opened, (std::vector<core::EChestType>{core::EChestType::DailyReward}));
    EXPECT_EQ(saves.profile.GetReceivedDailyRewards<ChestSetItem>(EDay::Day1),
              (std::vector<ChestSetItem>{{ChestSetItemType::Coin, 100, 1}}));
    EXPECT_EQ(saves.saves, (std::vector<bool>{true})) << "the cycle, the grant and the rewards in one save";
    EXPECT_EQ(FlyingIcons(), 30) << "at most 30 coin icons";
    // Lets the 30 icons land. They are only for show: if each arrival also paid, the total would
    // pass 100.
    Settle();
    EXPECT_FALSE(Window().IsShowing());
    EXPECT_EQ(coins.coins, 100) << "the arrivals add nothing";
}

TEST_F(DailyRewardsWindowTest, CountedIconsAreCappedAndATimedBoosterFliesOneIcon) {
    Build({{ChestSetItemType::ProductionVanBoosterInfinity, 120, 1}});
    ShowAndOpen();
    Window().OnClaimClick();
    EXPECT_EQ(FlyingIcons(), 1) << "120 minutes fly one icon";
}

TEST_F(DailyRewardsWindowTest, RestorePacksFillTheLivesAndTheRestGoesToTheStorage) {
    // One life is missing and a pack is worth one game's lives, 2. The first of the two reward
    // packs goes to the lives; the second and the extra pack are stored, which gives the two
    // entries of 2.
    lives.current = 4;
    lives.maximum = 5;
    lives.perGame = 2;
    Build({{ChestSetItemType::LifeRestore, 2, 1}});
    ShowAndOpen();
    Window().OnClaimClick();
    EXPECT_EQ(lives.restored, 2) << "one pack fills the missing life";
    EXPECT_EQ(packs, (std::vector<int>{2, 2})) << "the rest and the extra pack, at the claim";
    EXPECT_EQ(sources, (std::vector<meta::EnergyStorage::ESourceType>(2, meta::EnergyStorage::ESourceType::DailyReward)));
}

TEST_F(DailyRewardsWindowTest, TheLastDayFlashesSalutesAndStopsItsSoundOnTheClaim) {
    Build({{ChestSetItemType::Coin, 5, 1}}, EDay::Day7);
    ShowAndOpen();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), Clip::DailyRewardFlash), 7);
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), Clip::DailyRewardSalute), sounds.end());
    Window().OnClaimClick();
    EXPECT_EQ(stopped, (std::vector<Clip>{Clip::DailyRewardSalute}));
    // The cycle wraps: claiming Day7 leads to Day1 and not to an eighth day.
    EXPECT_EQ(rig.daily->GetDay(), EDay::Day1);
    Settle();
    Menu().Show<ui::DailyRewardsWindow>();
    for (auto& tile : Window().Days()) EXPECT_FALSE(tile.Get()->IsOpened()) << "the next reading: a new week";
}

TEST_F(DailyRewardsWindowTest, AnUntrustedClockClaimsNoDay) {
    Build({{ChestSetItemType::Coin, 5, 1}}, EDay::Day3, /*trusted=*/false);
    ShowAndOpen();
    EXPECT_FALSE(Window().MustOpenDay()) << "the offline device clock is not the trusted one";
    EXPECT_TRUE(Window().gameObject().Find("Window/Description")->activeSelf());
    EXPECT_FALSE(Claim().gameObject().activeSelf());
    // Calls the handler past the hidden button, so the window itself has to refuse the claim. A
    // claim let through would show as 5 coins and Day4.
    Window().OnClaimClick();
    EXPECT_EQ(coins.coins, 0);
    EXPECT_EQ(rig.daily->GetDay(), EDay::Day3);
}

TEST_F(DailyRewardsWindowTest, BeforeTheDayOpensNothingIsDue) {
    Build({{ChestSetItemType::Coin, 5, 1}}, EDay::Day3, /*trusted=*/true, /*closed=*/true);
    ShowAndOpen();
    EXPECT_FALSE(Window().MustOpenDay());
    EXPECT_TRUE(Window().gameObject().Find("Window/Description")->activeSelf());
    EXPECT_FALSE(Claim().gameObject().activeSelf());
    // The clock is trusted here and only the record is closed, so this refusal comes from the day
    // not being open yet.
    Window().OnClaimClick();
    EXPECT_EQ(coins.coins, 0);
    EXPECT_EQ(rig.daily->GetDay(), EDay::Day3);
}

TEST_F(DailyRewardsWindowTest, TheOpeningStopsWithTheWindow) {
    Build({{ChestSetItemType::Coin, 5, 1}});
    Menu().Show<ui::DailyRewardsWindow>();
    // Stops inside the opening sequence, which is still running at 0.6 seconds and over by 4.
    StepSeconds(0.6f);
    ASSERT_TRUE(Window().IsOpening());
    // The handle is copied out before the menu is disposed, since the window cannot be asked for
    // it afterwards.
    const platform::routines::RoutineHandle opening = Window().OpeningRoutine();
    ASSERT_TRUE(async->IsRunning(opening));
    menu->Dispose();
    EXPECT_FALSE(async->IsRunning(opening)) << "nothing of the menu's window runs on the shared runner";
    // Keeps the shared runner going for the rest of the sequence's time, so a step left behind
    // would run here, after its window has gone.
    StepSeconds(4.0f);
}

TEST_F(DailyRewardsWindowTest, TheCheatClaimsRestoresAndResets) {
    Build({{ChestSetItemType::Coin, 5, 1}}, EDay::Day4);
    ASSERT_EQ(cheats.cheats.count("daily_rewards"), 1u);
    // Refers to the entry inside the map. Disposing the menu erases that entry, so action must not
    // be used after it.
    auto& action = cheats.cheats.at("daily_rewards").Actions.at(0);
    action(std::string("Reset Chests"));
    EXPECT_EQ(rig.daily->GetDay(), EDay::Day1);
    ShowAndOpen();
    action(std::string("Get Day"));
    EXPECT_EQ(coins.coins, 5);
    // An option the cheat does not know has to be accepted without throwing.
    action(std::string("Unknown"));
    menu->Dispose();
    EXPECT_EQ(cheats.cheats.count("daily_rewards"), 0u);
}

}  // namespace
}  // namespace ui_test
