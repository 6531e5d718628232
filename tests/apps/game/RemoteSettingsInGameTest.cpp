// The remote settings as the assembled game installs them, against the local
// server serving the shipped remote files (content/remote, as `make run`
// does): the shipped project context on a copy of the content whose
// addresses point at the server.

#include "apps/game/ProjectContext.h"
#include "meta/economy/IBonusManager.h"
#include "meta/economy/IBoosterManager.h"
#include "core/text/EnumInfo.h"
#include "meta/economy/IEconomicSystem.h"
#include "meta/events/IEvent.h"
#include "meta/rewards/IEventManager.h"
#include "meta/rewards/chests/ChestManager.h"
#include "meta/rewards/promo/CrossPromoButtonManager.h"
#include "ui/windows/level/IWinStarChest.h"
#include "online/remote/AvailableConfigsManager.h"
#include "online/remote/RemoteSettingsManager.h"
#include "online/remote/RemoteSettingsSignals.h"
#include "online/remote/files/RemoteCurrencySettings.h"
#include "online/remote/files/RemotePromoSettings.h"
#include "online/remote/files/RemoteStoreSettings.h"
#include "online/remote/abtests/ABTestManager.h"
#include "online/remote/surveys/SurveyManager.h"
#include "platform/di/DiContainer.h"
#include "platform/di/ProjectContext.h"
#include "platform/engine/scene/Scenes.h"
#include "platform/log/Debug.h"
#include "tests/support/BackendServerFixture.h"
#include "tests/support/HostFixture.h"
#include "tests/support/LogRecorder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace {

namespace fs = std::filesystem;

server::BackendServerOptions ShippedRemoteFiles() {
    server::BackendServerOptions options;
    options.contentDir = test_support::ContentDir() / "remote";
    return options;
}

// The shipped content with its content server addresses pointed at the server.
struct PackServerContent {
    // Takes the server's address without a closing slash, since "/cdn/" is added to it. The whole
    // content is copied first, so the edit below never touches the shipped files.
    explicit PackServerContent(const std::string& base) {
        fs::copy(test_support::ContentDir(), copy.path() / "content", fs::copy_options::recursive);
        const fs::path asset = Path() / "settings" / "PackManagerInstaller.json";
        // The temporary input stream is closed at the end of this statement, before the same file
        // is opened for writing and so emptied.
        nlohmann::json settings = nlohmann::json::parse(std::ifstream(asset));
        settings["URLSettings"]["UrlGcdnPackServer"] = base + "/cdn/";
        settings["URLSettings"]["UrlPackServer"] = base + "/cdn/";
        // This stream too lives for one statement only, so the file is flushed and closed before
        // the game reads its settings.
        std::ofstream(asset) << settings.dump(2);
    }
    fs::path Path() const { return copy.path() / "content"; }
    test_support::TempDir copy;
};

// Each test boots the shipped project context against its own server and its own content copy. The
// constructor prepares the surroundings, SetUp builds the context, and FramesUntil then drives
// frames until the downloads a test needs have arrived.
class RemoteSettingsInGameTest : public ::testing::Test {
protected:
    // Members are built in the order they are declared, and this chain needs that order: the
    // content copy needs the server's address, and the host needs the copy's path.
    RemoteSettingsInGameTest() : server(ShippedRemoteFiles()), content(server.BaseUrl()), world(content.Path()) {}
    void SetUp() override {
        // Made here and not in the constructor, because an ASSERT can stop a test from SetUp but
        // cannot be used in a constructor. The scene load comes before the check that the context
        // was built.
        launcher = std::make_unique<apps::game::ProjectContextLauncher>(world.host(), content.Path() / "settings", "boot");
        platform::engine::Scenes::LoadScene("empty");
        ASSERT_TRUE(launcher->built()) << launcher->error();
        // Possible only now, as the bus belongs to the container that was just built. The handler
        // captures this fixture, so the token has to be dropped before the fixture goes.
        ended = Container().Bus().Subscribe<online::RemoteSettingsLoadedSignal>([this] { ++ends; });
    }
    void TearDown() override {
        // Unsubscribes first, while the container and its bus still live; then the scenes go, and
        // the launcher last.
        ended = {};
        world.DestroyScenes();
        launcher.reset();
    }
    // Dereferences the found context without a check, so it is for use after SetUp has seen the
    // context built and before TearDown.
    platform::di::DiContainer& Container() { return platform::di::ProjectContext::Find()->Container(); }
    // Steps frames on the test's own thread until the condition holds or 20 seconds of real time
    // are over. The short sleep gives the server time to answer between frames, which a bare loop
    // would burn through. The condition is called many times, so it should only read state.
    bool FramesUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            world.Step();
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        // Asks once more instead of reporting the timeout, so a condition met by the very last
        // frame still counts.
        return done();
    }

    // Declared before the scope that installs it, and both before the host, so the log of the
    // whole boot is recorded.
    std::shared_ptr<test_support::LogRecorder> log = std::make_shared<test_support::LogRecorder>();
    platform::log::ScopedLogHandler scope{log};
    test_support::BackendServerFixture server;
    PackServerContent content;
    test_support::HostHarness world;
    std::unique_ptr<apps::game::ProjectContextLauncher> launcher;
    platform::signals::SubscriptionToken ended;
    // Counts the loaded signals since SetUp; the tests wait for exactly one.
    int ends = 0;
};

TEST_F(RemoteSettingsInGameTest, TheShippedRemoteFilesAreListedLoadedAndKeptOnTheDevice) {
    auto& remote = Container().Resolve<online::RemoteSettingsManager>();
    // Compares addresses: a second instance holding equal records would fail here.
    EXPECT_EQ(&Container().Resolve<online::IRemoteSettingsManager>(), &remote) << "the level flow reads the same records";
    // Waits for the signal and for the chest, level, store, rate and common settings together. If
    // a second signal came before all of them were there, the condition would stay false until the
    // time ran out.
    ASSERT_TRUE(FramesUntil([&] {
        return ends == 1 && remote.GetRemoteChestVersion() != "a" && remote.GetRemoteLevelVersion() != "a" &&
               remote.IsStoreExists() && remote.IsRemoteRateSettings() && remote.GetCommonSettings() != nullptr;
    }));
    EXPECT_TRUE(Container().Resolve<online::AvailableConfigsManager>().IsConfigAvailableOnServer("patch_level.json"));
    // A new player plays in the group the Balance test gives the host's device (A).
    EXPECT_EQ(remote.GetVersion(), "1a");
    // The group's letter is part of the served name; the device copies further down are asked for
    // without it, as patch_store.json.
    EXPECT_EQ(remote.GetConfigName(), "patch_storeA.json");
    EXPECT_EQ(remote.GetLevelFullTime(1, {}, save::ELevelType::Current), (std::vector<int>{240, 240}))
        << "the second level's balance, as its designer record has it";
    EXPECT_TRUE(remote.IsLevelChestSetsAviable());
    EXPECT_TRUE(remote.IsRewardForDayAviable(core::EDay::Day7));
    ASSERT_NE(remote.GetCurrencySettings(), nullptr);
    EXPECT_TRUE(remote.GetCurrencySettings()->Currencies.contains(meta::CurrencyManager::CurrencyType::EUR));
    ASSERT_NE(remote.GetPromoSettings(), nullptr);
    EXPECT_EQ(remote.GetPromoSettings()->UrlMainGooglePlay, "https://games.example.invalid/sample")
        << "an allowed host of the shipped settings";
    // A literal count: adding a product to the shipped store patch means changing it here too.
    EXPECT_EQ(remote.GetRemoteStoreSettings()->Products.size(), 3u);
    for (const char* copy : {"patch_store.json", "patch_level.json", "patch_chest_v2.json", "patch_rate_v2.json",
                             "common_settings.json"}) {
        EXPECT_TRUE(fs::exists(remote.DeviceCopyPath(copy))) << copy;
        // The copies lie directly in the data folder, not in a folder below it.
        EXPECT_EQ(remote.DeviceCopyPath(copy).parent_path(), world.dataPath());
    }
    bool logged = false;
    for (const auto& entry : log->entries) logged |= entry.message.find("[RemoteSettingsManager] Balance loaded from server.") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(RemoteSettingsInGameTest, TheChestsDrawFromTheShippedEconomyAndTheServedChestPatch) {
    auto& remote = Container().Resolve<online::RemoteSettingsManager>();
    ASSERT_TRUE(FramesUntil([&] { return ends == 1 && remote.GetRemoteChestVersion() != "a"; }));
    auto& chests = Container().Resolve<meta::ChestManager>();
    EXPECT_EQ(&Container().Resolve<meta::IChestManager>(), &chests) << "the level and its windows read the same";
    // Expected values taken through this reference follow a change of the shipped economy, while
    // those written as literals below repeat the served patch and have to be changed along with
    // it.
    const meta::ChestSetSettings& shipped = Container().Resolve<meta::IEconomicSystem>().CurrentEconomy().ChestSetSettings;
    ASSERT_FALSE(shipped.StarChestCycleSets.empty()) << "the shipped economy carries its chests";

    // The resources chest: the threshold from the economy, the items from the served patch.
    EXPECT_EQ(chests.GetResourcesChestThreshold(0), shipped.ResourcesChestThreshold.front());
    const auto reward = chests.GetResourcesReward(0);
    ASSERT_FALSE(reward.empty());
    EXPECT_EQ(reward.front(), (meta::ChestSetItem{core::ChestSetItemType::Coin, 20, 3}));
    // A day of the daily reward from the patch; the win window's star chest from the economy.
    EXPECT_EQ(chests.GetDailyReward(core::EDay::Day7), (std::vector<meta::ChestSetItem>{{core::ChestSetItemType::Coin, 350, 1}}));
    auto& winChest = Container().Resolve<ui::IWinStarChest>();
    EXPECT_EQ(winChest.GetWinStarChestCapacity(), shipped.WinStarChestSettings.ChestCapacity);
    // The first number past the plain star chest sets, where the cycle sets take over: with 5
    // sets, numbers 0 to 4 are theirs and 5 gives the first cycle set.
    const int cycleNumber = static_cast<int>(shipped.StarChestSets.size());
    const auto star = winChest.GetStarChest(cycleNumber);
    ASSERT_FALSE(star.empty());
    EXPECT_EQ(star.front().Count, shipped.StarChestCycleSets.front().ChestItems.front().Count);
    EXPECT_EQ(winChest.GetWinStarChestStarCapacity(0, 2), shipped.WinStarChestSettings.DefaultStarCapacity.back());

    // The promotion of the served file is known now; its reward pays the promotion chest.
    auto& promo = Container().Resolve<meta::CrossPromoButtonManager>();
    EXPECT_EQ(promo.GetState(), meta::CrossPromoButtonManager::EState::NotClicked);
    EXPECT_EQ(chests.GetPromoChest().front().Count, remote.GetPromoSettings()->Reward);
}

TEST_F(RemoteSettingsInGameTest, ANewPlayerGetsTheCatalogueAndTheSurveysAreInstalled) {
    // No frames are awaited in this test: the groups and the survey address must be there from the
    // boot alone, before any served file is needed.
    auto& tests = Container().Resolve<online::ABTestManager>();
    EXPECT_EQ(&Container().Resolve<online::IABTestManager>(), &tests) << "the level flow reads the same tests";
    ASSERT_EQ(tests.GetRunningMultipleTests().size(), 4u);
    // The host's device "headless" lies in bucket 19 of the Balance test (5 options).
    ASSERT_NE(tests.GetRunningMultipleTest("Balance"), nullptr);
    // This option is the letter behind "1a" and patch_storeA.json in the first test.
    EXPECT_EQ(tests.GetRunningMultipleTest("Balance")->GetOptionValue(), "A");
    EXPECT_EQ(tests.GetSupportUrlVersionString().front(), '(');

    // The surveys wait for the backend's sign-in, which this empty scene never makes.
    auto& surveys = Container().Resolve<online::SurveyManager>();
    // Built on the "/cdn/" address that PackServerContent wrote into the settings, so it also
    // shows that the game reads the edited copy.
    EXPECT_EQ(surveys.SurveyUrl(), server.BaseUrl() + "/cdn/1.0.0.1/common/survey.json");
    EXPECT_EQ(surveys.State(), online::SurveyManagerState::Offline);
}

// The served files name only what the game has: the store patch's bundles sell only what the game holds (with its market icons), and
// every served event has its return notice and a chest (its own reward, or
// one of its id or the default in every served chest patch).
TEST_F(RemoteSettingsInGameTest, TheServedFilesReadCleanAndNameOnlyWhatTheGameHas) {
    auto& remote = Container().Resolve<online::RemoteSettingsManager>();
    // The store settings are dereferenced in the loop below without a check, so the wait must end
    // with them present.
    ASSERT_TRUE(FramesUntil([&] { return ends == 1 && remote.GetRemoteStoreSettings() != nullptr; }));
    const auto& boosters = Container().Resolve<meta::IBoosterManager>();
    const auto& bonuses = Container().Resolve<meta::IBonusManager>();
    for (const meta::PremiumProduct& product : remote.GetRemoteStoreSettings()->Products) {
        for (const meta::PremiumBoosterSubProduct& booster : product.Boosters) {
            // An empty icon name is taken as the sign that the game does not know the item. EXPECT
            // lets the loop go on, so one run lists every wrong item.
            EXPECT_FALSE(boosters.GetMarketIcon(booster.BoosterType).empty())
                << product.Id << " sells booster " << core::EnumToString(booster.BoosterType);
        }
        for (const meta::PremiumBonusSubProduct& bonus : product.Bonuses) {
            EXPECT_FALSE(bonuses.GetMarketIcon(bonus.BonusType).empty())
                << product.Id << " sells bonus " << core::EnumToString(bonus.BonusType);
        }
    }

    // Read straight from the disk, from the folder the server serves, so the files of all groups
    // can be checked and not only those of this device's group.
    const fs::path served = test_support::ContentDir() / "remote" / "1.0.0.1" / "common";
    for (const char* file : {"events_strike5.json", "events_collect.json"}) {
        SCOPED_TRACE(file);
        // A missing or broken file makes the parse throw, which fails the test. The value is
        // const, so the keys read with [] must exist in the file.
        const nlohmann::json events = nlohmann::json::parse(std::ifstream(served / file));
        bool returns = false;
        // One OnReturn entry among the notices is enough.
        for (const auto& push : events["common"]["push_data"]) returns |= push["type"] == "OnReturn";
        EXPECT_TRUE(returns) << "a return notice";
        for (const auto& event : events["events"]) {
            // The flag may be left out of the file; it then counts as false and the event needs a
            // chest from the patches.
            if (event.value("is_custom_reward", false)) continue;
            // The letter goes before the extension, from patch_chest_v2A.json to
            // patch_chest_v2E.json. Each group has its own file, so a chest present in A says
            // nothing about B.
            for (const char group : {'A', 'B', 'C', 'D', 'E'}) {
                const nlohmann::json patch = nlohmann::json::parse(
                    std::ifstream(served / "Android_GP" / (std::string("patch_chest_v2") + group + ".json")));
                bool chest = false;
                for (const auto& set : patch["event_chest"]) {
                    // A single "default" chest covers every event of that group.
                    chest |= set["event_id"] == event["id"] || set["event_id"] == "default";
                }
                EXPECT_TRUE(chest) << event["id"] << " has no chest in group " << group;
            }
        }
    }
}

}  // namespace
