// The remote settings as the assembled game installs them, against the local
// server serving the shipped remote files (content/remote, as `make run`
// does): the shipped project context on a copy of the content whose
// addresses point at the server.

#include "apps/game/ProjectContext.h"
#include "online/remote/AvailableConfigsManager.h"
#include "online/remote/RemoteSettingsManager.h"
#include "online/remote/RemoteSettingsSignals.h"
#include "online/remote/files/RemoteCurrencySettings.h"
#include "online/remote/files/RemotePromoSettings.h"
#include "online/remote/files/RemoteStoreSettings.h"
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
struct GameContent {
    explicit GameContent(const std::string& base) {
        fs::copy(test_support::ContentDir(), copy.path() / "content", fs::copy_options::recursive);
        const fs::path asset = Path() / "settings" / "PackManagerInstaller.json";
        nlohmann::json settings = nlohmann::json::parse(std::ifstream(asset));
        settings["URLSettings"]["UrlGcdnPackServer"] = base + "/cdn/";
        settings["URLSettings"]["UrlPackServer"] = base + "/cdn/";
        std::ofstream(asset) << settings.dump(2);
    }
    fs::path Path() const { return copy.path() / "content"; }
    test_support::TempDir copy;
};

class RemoteSettingsInGameTest : public ::testing::Test {
protected:
    RemoteSettingsInGameTest() : server(ShippedRemoteFiles()), content(server.BaseUrl()), world(content.Path()) {}
    void SetUp() override {
        launcher = std::make_unique<apps::game::ProjectContextLauncher>(world.host(), content.Path() / "settings", "boot");
        platform::engine::Scenes::LoadScene("empty");
        ASSERT_TRUE(launcher->built()) << launcher->error();
        ended = Container().Bus().Subscribe<online::RemoteSettingsLoadedSignal>([this] { ++ends; });
    }
    void TearDown() override {
        ended = {};
        world.DestroyScenes();
        launcher.reset();
    }
    platform::di::DiContainer& Container() { return platform::di::ProjectContext::Find()->Container(); }
    bool FramesUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            world.Step();
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        return done();
    }

    std::shared_ptr<test_support::LogRecorder> log = std::make_shared<test_support::LogRecorder>();
    platform::log::ScopedLogHandler scope{log};
    test_support::BackendServerFixture server;
    GameContent content;
    test_support::HostHarness world;
    std::unique_ptr<apps::game::ProjectContextLauncher> launcher;
    platform::signals::SubscriptionToken ended;
    int ends = 0;
};

TEST_F(RemoteSettingsInGameTest, TheShippedRemoteFilesAreListedLoadedAndKeptOnTheDevice) {
    auto& remote = Container().Resolve<online::RemoteSettingsManager>();
    EXPECT_EQ(&Container().Resolve<online::IRemoteSettingsManager>(), &remote) << "the level flow reads the same records";
    ASSERT_TRUE(FramesUntil([&] {
        return ends == 1 && remote.GetRemoteChestVersion() != "a" && remote.GetRemoteLevelVersion() != "a" &&
               remote.IsStoreExists() && remote.IsRemoteRateSettings() && remote.GetCommonSettings() != nullptr;
    }));
    EXPECT_TRUE(Container().Resolve<online::AvailableConfigsManager>().IsConfigAvailableOnServer("patch_level.json"));
    // A new player plays in group A.
    EXPECT_EQ(remote.GetVersion(), "1a");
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
    EXPECT_EQ(remote.GetRemoteStoreSettings()->Products.size(), 3u);
    for (const char* copy : {"patch_store.json", "patch_level.json", "patch_chest_v2.json", "patch_rate_v2.json",
                             "common_settings.json"}) {
        EXPECT_TRUE(fs::exists(remote.DeviceCopyPath(copy))) << copy;
        EXPECT_EQ(remote.DeviceCopyPath(copy).parent_path(), world.dataPath());
    }
    bool logged = false;
    for (const auto& entry : log->entries) logged |= entry.message.find("[RemoteSettingsManager] Balance loaded from server.") != std::string::npos;
    EXPECT_TRUE(logged);
}

}  // namespace
