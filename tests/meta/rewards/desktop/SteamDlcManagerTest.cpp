// Desktop add-on grants over the store against the local server: the saved
// list's reading and writing, one grant across restarts (the id saved at
// once with its grant), the message of what it brought, and a retry when a
// purchase result window hides (an add-on bought while the game runs).

#include "core/enums/ChestSetItemType.h"
#include "core/text/ILocalizationSystem.h"
#include "meta/rewards/desktop/SteamDlcManager.h"
#include "online/community/InboxMessage.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/log/Debug.h"
#include "platform/services/desktopstore/DesktopStore.h"
#include "tests/meta/store/StoreFixture.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/TestWindows.h"
#include "ui/windows/base/WindowSignals.h"
#include "ui/windows/rewards/InboxMessageWindow.h"
#include "ui/windows/store/PurchaseResultWindow.h"
#include "tests/support/RecordingWindow.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>

namespace {

// The message body carries the %n marks that the manager must turn into line breaks. Other keys
// come back in angle brackets, so a title or signature shows which key was asked for.
struct DlcTexts final : core::ILocalizationSystem {
    std::string _(std::string_view key) const override {
        if (key == "ui.steam.dlc.message.body") return "Thanks!%nYour pack:%n";
        return "<" + std::string(key) + ">";
    }
    std::string _(std::string_view key, std::span<const std::string>) const override { return _(key); }
};

// Runs the manager over the store fixture's wallet, profile and bus, with a local desktop store
// whose owned ids the test sets. StartMenu and EndMenu play one session; the profile outlives
// both, which is what the restart test relies on.
class SteamDlcManagerTest : public store_test::StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        bus.DeclareSignal<ui::WindowHideSignal>();
        // Each entry ties a store product to an add-on id: owning 40 brings the bundle and owning
        // 12 the small coin pack.
        settings.SteamDlc = {{"bundle_starter", 40}, {"coins_small", 12}};
        Inbox();  // the menu shows only a registered window
    }
    // One run of the menu: the store started and the manager initialised.
    void StartMenu() {
        // The store must run first because the manager takes a reference to the market it creates.
        StartRun();
        manager.emplace(bus, saves, windows.menu, *market, settings, texts, desktop);
        manager->Initialize();
    }
    void EndMenu() {
        // The manager is disposed and destroyed before the store it refers to is shut down. Hiding
        // the windows in between keeps a message from this run from being taken for one of the
        // next.
        manager->Dispose();
        manager.reset();
        windows.menu.HideAll();
        EndRun();
    }
    // An absent key gives no value, while an empty saved list would give an empty string, so a
    // test can tell the two apart.
    std::optional<std::string> Saved() const { return saves.profile.TryGet<std::string>("steam_dlc_info"); }
    test_support::RecordingWindow& Inbox() { return test_support::RecordingWindowIn(windows.menu, windows.Bus(), ui::InboxMessageWindow::ClassName); }

    std::shared_ptr<test_support::LogRecorder> log = std::make_shared<test_support::LogRecorder>();
    platform::log::ScopedLogHandler scope{log};
    test_support::StandaloneWindows windows;
    DlcTexts texts;
    platform::services::desktopstore::LocalDesktopStore desktop;
    meta::SteamDlcSettings settings;
    std::optional<meta::SteamDlcManager> manager;
};

TEST_F(SteamDlcManagerTest, TheSavedListIsReadPieceByPieceAndWrittenWithSingleBlanks) {
    struct Case {
        const char* saved;
        std::vector<std::uint32_t> list;
        std::size_t errors;
    };
    // A bad piece costs one logged error and is skipped, and reading goes on after it. Ids must
    // fit 32 unsigned bits: 4294967295 is the largest accepted, while -1 and 4294967296 are
    // refused. Extra blanks between ids are no error.
    const Case cases[] = {
        {"12 x 40", {12, 40}, 1},
        {"", {}, 0},
        {"  7   8 ", {7, 8}, 0},
        {"-1 4294967296 5", {5}, 2},
        {"4294967295", {4294967295u}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        log->entries.clear();
        saves.profile.Set("steam_dlc_info", std::string(c.saved));
        // The 99 is there to be dropped: the method replaces the list's contents instead of adding
        // to them, also when the saved text is empty or absent.
        std::vector<std::uint32_t> list{99};
        meta::SteamDlcManager::GetDlcInfoFromSave(saves, list);
        EXPECT_EQ(list, c.list);
        std::size_t errors = 0;
        // The comparison counts as 0 or 1, so the sum is the number of parse errors and other log
        // lines don't matter.
        for (const auto& entry : log->entries) errors += entry.message.find("SteamDlcManager. Failed parse the dlc '") != std::string::npos;
        EXPECT_EQ(errors, c.errors);
    }
    saves.profile.Remove("steam_dlc_info");
    std::vector<std::uint32_t> list{99};
    meta::SteamDlcManager::GetDlcInfoFromSave(saves, list);
    EXPECT_TRUE(list.empty()) << "absent";

    saves.saves.clear();
    meta::SteamDlcManager::UpdateDlcInfoInSave(saves, {12, 40});
    EXPECT_EQ(Saved(), "12 40");
    EXPECT_EQ(saves.saves, std::vector<bool>{true}) << "written at once";
    // Removing one id rewrites the list without it, while removing the whole information deletes
    // the key, so nothing is left to read.
    meta::SteamDlcManager::RemoveDlcIdFromSave(saves, 12);
    EXPECT_EQ(Saved(), "40");
    meta::SteamDlcManager::RemoveDlcInfoFromSave(saves);
    EXPECT_FALSE(Saved().has_value());
}

TEST_F(SteamDlcManagerTest, AnOwnedAddOnIsGrantedOnceAcrossRestartsWithItsMessage) {
    // Ownership is set before the start, so Initialize itself finds and grants the add-on.
    // Emptying the wallet makes the 1000 coins the grant alone.
    desktop.SetOwned(40);
    wallet.coins = 0;
    saves.saves.clear();
    StartMenu();
    EXPECT_EQ(wallet.coins, 1000);
    EXPECT_EQ(Saved(), "40");
    ASSERT_FALSE(saves.saves.empty());
    EXPECT_TRUE(saves.saves.back()) << "the grant and its id reach the device in one save, now";
    EXPECT_EQ(Events("purchase_dlc"), 1);

    ASSERT_TRUE(windows.menu.IsShowingWindow<ui::InboxMessageWindow>());
    // The window keeps the arguments it was shown with, so the message can be examined as passed.
    // The assertion above matters: without a shown window there would be no first argument.
    const auto& message = std::any_cast<const online::InboxMessage&>(Inbox().Args().at(0));
    EXPECT_EQ(message.Title, "<ui.steam.dlc.message.title>");
    EXPECT_EQ(message.Body, "Thanks!\nYour pack:\n");
    EXPECT_EQ(message.Signature, "<ui.window.inbox_message.update.signature>");
    ASSERT_EQ(message.Gifts.size(), 4u);
    const std::pair<core::ChestSetItemType, int> gifts[] = {{core::ChestSetItemType::Coin, 1000},
                                                            {core::ChestSetItemType::LifeInfinity, 120}};
    // The first two gifts are compared by type and count in this order; the last two are checked
    // by count alone.
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(message.Gifts[i].Type, gifts[i].first) << i;
        EXPECT_EQ(message.Gifts[i].Count, gifts[i].second) << i;
    }
    EXPECT_EQ(message.Gifts[2].Count, 1) << "the van";
    EXPECT_EQ(message.Gifts[3].Count, 2) << "the acceleration bonuses";
    EndMenu();

    // The next start (the profile as it was saved) grants nothing again.
    StartMenu();
    EXPECT_EQ(wallet.coins, 1000);
    EXPECT_EQ(Saved(), "40");
    EXPECT_FALSE(windows.menu.IsShowingWindow<ui::InboxMessageWindow>());
    // The events of both runs are counted together, so one means that the second start reported
    // nothing.
    EXPECT_EQ(Events("purchase_dlc"), 1);
    EndMenu();
}

TEST_F(SteamDlcManagerTest, AHiddenPurchaseResultWindowTriesAgainAndGrantsOnce) {
    wallet.coins = 0;
    StartMenu();
    EXPECT_FALSE(Saved().has_value()) << "nothing owned, nothing granted";
    desktop.SetOwned(12);  // bought while the game runs
    // The hide signal carries the window, and the manager retries just for a purchase result. The
    // add-on is already owned here, so a retry on this signal would show up as a saved id and
    // coins.
    bus.Fire(ui::WindowHideSignal{&Inbox()});  // another window: no retry
    EXPECT_FALSE(Saved().has_value());
    EXPECT_EQ(wallet.coins, 0);

    auto& result = platform::engine::SceneObject::Create("PurchaseResult").AddComponent<ui::PurchaseResultWindow>();
    bus.Fire(ui::WindowHideSignal{&result});
    EXPECT_EQ(Saved(), "12");
    EXPECT_EQ(wallet.coins, 500);
    EXPECT_EQ(Events("purchase_dlc"), 1);
    EXPECT_TRUE(windows.menu.IsShowingWindow<ui::InboxMessageWindow>()) << "what it brought";
    // The message is hidden first, so a window showing after the second signal could only come
    // from a second grant.
    windows.menu.HideAll();

    // The next hide finds it granted.
    bus.Fire(ui::WindowHideSignal{&result});
    EXPECT_EQ(Saved(), "12");
    EXPECT_EQ(wallet.coins, 500);
    EXPECT_EQ(Events("purchase_dlc"), 1);
    EXPECT_FALSE(windows.menu.IsShowingWindow<ui::InboxMessageWindow>());
    EndMenu();
}

TEST(LocalDesktopStoreTest, OwnedIdsComeFromTheLocalFile) {
    test_support::TempDir folder;
    // The stream is a temporary, so it is closed and its text written out by the end of this
    // statement, before the store reads the file. Ids may be split by line breaks or blanks, and
    // the word between them doesn't stop 12 from being read.
    std::ofstream(folder.path() / "owned.txt") << "40\n7 nope 12";
    platform::services::desktopstore::LocalDesktopStore store(folder.path() / "owned.txt");
    EXPECT_TRUE(store.IsDlcInstalled(40));
    EXPECT_TRUE(store.IsDlcInstalled(12));
    EXPECT_FALSE(store.IsDlcInstalled(8));
    // A missing file means that nothing is owned; it isn't an error.
    platform::services::desktopstore::LocalDesktopStore none(folder.path() / "missing.txt");
    EXPECT_FALSE(none.IsDlcInstalled(40));
}

}  // namespace
