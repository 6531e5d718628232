// The life storage over the profile: the initial packs, the ring of ten,
// given and fresh ids, consuming into lives (or losing a pack when full),
// normalising, reset and reload.

#include "meta/economy/lives/EnergyManager.h"
#include "meta/economy/lives/EnergyManagerJson.h"
#include "meta/economy/lives/EnergyStorageJson.h"
#include "meta/economy/lives/EnergyStorageManager.h"
#include "platform/signals/SignalBus.h"
#include "save/SaveSignals.h"
#include "tests/meta/lives/ServerClockRig.h"
#include "tests/support/HostFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using meta::EnergyStorage;
using Source = meta::EnergyStorage::ESourceType;
using ::testing::ElementsAre;
using test_support::BackendServerFixture;

// Drives the life packs stored in the profile, from the signal that adds one to the consumption
// that turns it into lives. Start seeds the lives record, then builds the manager and the storage
// that feeds it. Tests push packs over the bus, consume them by id, and compare three things: the
// stored list in order, the manager's count and the updates announced. The storage is disposed
// before the manager it refers to, and the clock stops last.
class EnergyStorageManagerTest : public test_support::HostFixture {
protected:
    static void SetUpTestSuite() { server = new BackendServerFixture(); }
    static void TearDownTestSuite() {
        delete server;
        server = nullptr;
    }

    EnergyStorageManagerTest() {
        bus.DeclareSignal<app::ApplicationPauseSignal>();
        bus.DeclareSignal<app::GameStateChangedSignalPtr>();
        bus.DeclareSignal<online::NetworkTimeReloadedSignal>();
        bus.DeclareSignal<save::SaveReloadSignal>();
        bus.DeclareSignal<save::ResetProgressSignal>();
        bus.DeclareSignal<meta::EnergyCountChangedSignal>();
        bus.DeclareSignal<meta::PushEnergyToStorageSignal>();
        bus.DeclareSignal<meta::EnergyStorageUpdatedSignal>();
        // Turns each update into a short text, so a test can compare the kind of change, the
        // pack's id and the order in one list.
        token = bus.Subscribe<meta::EnergyStorageUpdatedSignal>([this](const meta::EnergyStorageUpdatedSignal& s) {
            updates.push_back((s.ChangeStatus == meta::EChangeStatus::Added ? "added " : "removed ") + s.Id);
        });
    }
    void TearDown() override {
        if (storage) storage->Dispose();
        if (lives) lives->Dispose();
        rig.StopClock();
        HostFixture::TearDown();
    }

    void Start(int lifeCount = 5, int energyPerGame = 1) {
        // The last step is the server's start time, so no period has passed at load and the given
        // count is the one the test begins with.
        rig.saves.profile.SetEnergyManagerSettings<meta::EnergyManager::GameSettings>(
            {lifeCount, 5, 0, 0, meta_test::Seconds1900(meta_test::ServerClockRig::kStartMs)});
        rig.StartClock(bus);
        lives = std::make_unique<meta::EnergyManager>(bus, rig.saves, meta::EnergyManager::BalanceSettings{energyPerGame},
                                                      *rig.clock, &rig.game);
        // The manager loads first, because the storage is built on it and takes the size of a
        // game's worth of lives from its balance.
        lives->Initialize();
        storage = std::make_unique<meta::EnergyStorageManager>(bus, rig.saves, *lives);
        storage->Initialize();
        // Updates sent while the storage loads are dropped, so the list covers the test's own
        // actions.
        updates.clear();
    }
    // Packs arrive over the bus, as from any other sender, and not through a call on the storage.
    void Push(const std::string& guid, int count = 2) {
        bus.Fire(meta::PushEnergyToStorageSignal{guid, Source::Mail, "mail.source", count});
    }
    std::vector<std::string> Ids() {
        std::vector<std::string> ids;
        for (const EnergyStorage& pack : storage->GetStoredEnergy()) ids.push_back(pack.Id);
        return ids;
    }

    static BackendServerFixture* server;
    platform::signals::SignalBus bus;
    platform::signals::SubscriptionToken token;
    std::vector<std::string> updates;
    meta_test::ServerClockRig rig{*server};
    std::unique_ptr<meta::EnergyManager> lives;
    std::unique_ptr<meta::EnergyStorageManager> storage;
};

BackendServerFixture* EnergyStorageManagerTest::server = nullptr;

TEST_F(EnergyStorageManagerTest, ANewProfileHoldsTheInitialPacksOfOneGameEach) {
    // Two lives per game, so that a pack's count of 2 can be told from a fixed single life.
    Start(5, 2);
    const auto packs = storage->GetStoredEnergy();
    ASSERT_EQ(packs.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(packs[i].Id, "initial_" + std::to_string(i));
        EXPECT_EQ(packs[i].SourceType, Source::Initial);
        EXPECT_EQ(packs[i].SourceName, "ui.energystorage.initial.source");
        EXPECT_EQ(packs[i].Count, 2);
    }
    EXPECT_TRUE(storage->HasEnergy());
    EXPECT_FALSE(storage->IsFull());
    EXPECT_EQ(meta::EnergyStorageManager::MaxCount(), 10u);
}

TEST_F(EnergyStorageManagerTest, AFullStorageDropsItsOldestPack) {
    Start();
    // Five initial packs and these four make 9, one short of the limit. The next push fills the
    // storage, and the one after that has to push something out.
    for (int i = 0; i < 4; ++i) Push("p" + std::to_string(i));
    EXPECT_EQ(Ids().size(), 9u);
    Push("p4");
    EXPECT_TRUE(storage->IsFull());
    Push("p5");
    // The oldest pack, initial_0, made room and the others kept their order. The last update names
    // the new pack, not the one that was dropped.
    EXPECT_THAT(Ids(), ElementsAre("initial_1", "initial_2", "initial_3", "initial_4", "p0", "p1", "p2", "p3", "p4", "p5"));
    EXPECT_EQ(updates.back(), "added p5");
    EXPECT_FALSE(rig.saves.saves.empty());
    EXPECT_FALSE(rig.saves.saves.back());
}

TEST_F(EnergyStorageManagerTest, AnEmptyGuidGetsAFreshIdAndAGivenOneIsKeptEvenTwice) {
    Start(2);
    Push("");
    const std::string fresh = Ids().back();
    // The text form of a UUID has 36 characters, and the one at index 14 is its version digit: 4
    // marks a random one.
    EXPECT_EQ(fresh.size(), 36u);
    EXPECT_EQ(fresh[14], '4');
    // The same id twice is accepted, so an id is not a unique key: five initial packs, the fresh
    // one and two gifts make 8.
    Push("gift", 3);
    Push("gift", 3);
    EXPECT_EQ(Ids().size(), 8u);
    updates.clear();
    // Removal goes by id and takes both gifts, leaving 6, with a single update for the two. The
    // count goes from 2 to 5.
    storage->ConsumeEnergy("gift");  // both go, the lives of one come
    EXPECT_EQ(lives->GetCurrentEnergy(), 5);
    EXPECT_EQ(Ids().size(), 6u);
    EXPECT_THAT(updates, ElementsAre("removed gift"));
}

TEST_F(EnergyStorageManagerTest, ConsumingAddsLivesUnlessFullAndAnUnknownIdDoesNothing) {
    Start(3);
    storage->ConsumeEnergy("initial_0");
    EXPECT_EQ(lives->GetCurrentEnergy(), 4);
    // Neither id matches a pack, so lives, list and updates all stay as they were; the final list
    // of updates has no entry for them.
    storage->ConsumeEnergy("nothing");
    storage->ConsumeEnergy("");
    EXPECT_EQ(Ids().size(), 4u);
    // Fills the lives first, so the next pack has nothing to add to but is still removed.
    lives->RestoreEnergy(5);
    storage->ConsumeEnergy("initial_1");  // full: the pack is lost
    EXPECT_EQ(lives->GetCurrentEnergy(), 5);
    EXPECT_THAT(Ids(), ElementsAre("initial_2", "initial_3", "initial_4"));
    EXPECT_THAT(updates, ElementsAre("removed initial_0", "removed initial_1"));
}

TEST_F(EnergyStorageManagerTest, AReloadedListIsCutToTenAndResetGivesTheInitialPacks) {
    Start();
    std::vector<EnergyStorage> many;
    // Two packs over the limit, each with a count of 7 that does not match one game, to show both
    // corrections in one reload.
    for (int i = 0; i < 12; ++i) many.push_back({"m" + std::to_string(i), Source::User, "u", 7});
    rig.saves.profile.SetStoredEnergy<EnergyStorage>(many);
    bus.Fire(save::SaveReloadSignal{});
    EXPECT_EQ(Ids().size(), 10u);
    // The cut keeps the first ten, m0 to m9, and drops the end of the list. A push into a full
    // storage does the opposite and drops the front.
    EXPECT_EQ(Ids().back(), "m9");
    EXPECT_EQ(storage->GetStoredEnergy()[0].Count, 1);  // written back normalised
    // A reload replaces the whole list, so its update carries no pack id. The reset below is
    // announced the same way, as a removal.
    EXPECT_EQ(updates.back(), "added ");

    bus.Fire(save::ResetProgressSignal{});
    EXPECT_EQ(Ids().size(), 5u);
    EXPECT_EQ(Ids().front(), "initial_0");
    EXPECT_EQ(updates.back(), "removed ");
}

}  // namespace
