// The boot scene's components on a copy of the shipped content, with the
// content server on the loopback and the local backend server.

#include "app/boot/AutoLoadScene.h"
#include "app/boot/BootComponents.h"
#include "app/boot/BootLoadingScreen.h"
#include "app/boot/Initialize.h"
#include "core/web/FilePrefetcher.h"
#include "online/backend/BrainCloudInitializer.h"
#include "tests/support/BackendDevice.h"
#include "tests/support/BackendServerFixture.h"
#include "online/packs/UrlSettings.h"
#include "platform/engine/objects/Object.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/Scenes.h"
#include "platform/routines/Routines.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/UiComponents.h"
#include "save/PrefsSaveManager.h"
#include "save/PrefsTextSaveStorage.h"
#include "tests/app/RecordedLog.h"
#include "tests/support/HostFixture.h"
#include "tests/support/LoopbackServer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using online::BrainCloudInitializer;
using platform::engine::Object;
using platform::engine::SceneObject;
using platform::engine::Scenes;

// Made before the host, so the host reads this copy.
struct BootContent {
    // The shipped content is copied before the settings are written: fs::copy without an overwrite
    // option fails on a file that is already there, while ofstream simply replaces it.
    // `backendServer` must be set by now, which holds because the suite's setup runs before any
    // fixture is constructed.
    BootContent() {
        fs::create_directories(served.path() / "1.0.0.1" / "common");
        // The folders follow the address the boot builds: server, version, common folder, then
        // ab.json. A different version folder here would leave the prefetch without a file to
        // find.
        std::ofstream(served.path() / "1.0.0.1" / "common" / "ab.json") << R"({"test": "b"})";
        fs::copy(test_support::ContentDir(), content.path(), fs::copy_options::recursive);
        std::ofstream(content.path() / "settings" / "PackManagerInstaller.json")
            << R"({"URLSettings": {"UrlGcdnPackServer": ")" << server.Url("/") << R"(", "S3CommonDirectory": "common"}})";
        UseBackend(backendServer->BaseUrl());
    }
    // The backend client's address in this content copy.
    void UseBackend(const std::string& url) {
        // Replaces the whole file, so a test may call this again to point the client elsewhere, as
        // long as it does so before it loads the boot scene.
        std::ofstream(content.path() / "settings" / "BackendClientSettings.json")
            << R"({"ServerUrl": ")" << url << R"(", "RequestTimeoutSeconds": 5})";
    }
    // One server for the whole suite, reached through a static because each test gets a new
    // fixture object.
    static inline test_support::BackendServerFixture* backendServer = nullptr;
    // Must stay above `server`, which is constructed with this path; in reverse order the server
    // is then destroyed before its folder.
    test_support::TempDir served;
    test_support::LoopbackServer server{served.path()};
    test_support::TempDir content;
};

// The order of the bases matters: BootContent is constructed before HostHarness, so the content
// folder is complete when its path is handed to the host. Swapping them would read a member that
// does not exist yet.
class BootComponentsTest : public ::testing::Test, public BootContent, public test_support::HostHarness {
protected:
    BootComponentsTest() : HostHarness(content.path()) {}

    static void SetUpTestSuite() { backendServer = new test_support::BackendServerFixture(); }
    static void TearDownTestSuite() {
        delete backendServer;
        backendServer = nullptr;
    }

    void SetUp() override {
        // The sign-in state and the prefetched files are static and outlive a test, so both are
        // reset before and after each one.
        BrainCloudInitializer::Reset();
        player = std::make_unique<test_support::BackendPlayer>(*backendServer);
        player->SignInAnonymous();
        // Leaves this player's identity in the data folder, so the boot's anonymous sign-in comes
        // back as the same player and a cloud save added by a test is the one it finds.
        test_support::KeepDeviceIdentity(dataPath(), *player);
        core::FilePrefetcher::Reset();
        // Scene files name components by type, so the types have to be registered before any scene
        // is loaded.
        platform::ui::RegisterComponents(host().Components());
        app::RegisterBootComponents(host().Components());
        online::RegisterBackendComponents(host().Components());
    }
    void TearDown() override {
        // Scenes go first, so no boot component is still running when the static state it uses is
        // reset.
        DestroyScenes();
        BrainCloudInitializer::Reset();
        core::FilePrefetcher::Reset();
    }

    fs::path PrefsFile() const { return dataPath() / "prefs.sqlite"; }
    // Lays out a save as the game stores it: `save_data` holds a container whose reference list
    // names the profile, and the profile's own text sits under the key "Profile". The store is
    // local to this call, so it is closed before the boot opens the same file.
    void StoreLocalProfile(int level) {
        platform::storage::PreferenceStore prefs(PrefsFile());
        save::PrefsTextSaveStorage container;
        container.Set("reference_list", std::vector<save::SaveStorageReference>{{"Profile", "Profile.dat"}});
        prefs.SetString("save_data", container.GetJson());
        prefs.SetString("Profile", Profile(level));
        prefs.Save();
    }
    static std::string Profile(int level) {
        save::PrefsTextSaveStorage profile;
        profile.SetCurrentLevel(level);
        return profile.GetJson();
    }
    // Opens the file anew, so the level is what was really written to disk and not a value held in
    // memory by the running game.
    int StoredLevel() const {
        platform::storage::PreferenceStore prefs(PrefsFile());
        return save::PrefsSaveManager::LoadContainerFromString(prefs.GetString("Profile"))->GetCurrentLevel();
    }

    // A copy of the shipped boot scene with some Initialize fields replaced.
    void WriteBootScene(const std::string& name, const nlohmann::json& fields) {
        std::ifstream in(content.path() / "scenes" / "boot.json");
        nlohmann::json scene = nlohmann::json::parse(in);
        // Relies on Initialize being the first component of the first object in boot.json. Fields
        // that are not named keep their shipped values.
        for (auto& [key, value] : fields.items()) scene["objects"][0]["components"][0][key] = value;
        std::ofstream(content.path() / "scenes" / (name + ".json")) << scene.dump();
    }

    // Returns null once the boot object is gone, which the tests use as the sign that the boot,
    // prefetch included, has ended.
    static SceneObject* BootObject() {
        auto* boot = Object::FindObjectOfType<app::Initialize>(true);
        return boot != nullptr ? &boot->gameObject() : nullptr;
    }
    // Compares whole lines, so the expected text needs the type prefix that RecordedLog puts in
    // front, such as "Log: ".
    bool Logged(const std::string& line) const {
        const auto& lines = log.Lines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    // Steps frames until `done` or about five seconds of wall time (downloads run off-thread).
    template <class Done>
    bool StepUntil(Done done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        // The condition is tested before the first step, so one that already holds costs no frame.
        // On a timeout the result is false and the caller's assertion reports it.
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Step();
            // Gives the download and server threads time to work; without it the loop would burn
            // through frames much faster than they can answer.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

    std::unique_ptr<test_support::BackendPlayer> player;
    app_test::RecordedLog log;
};

TEST_F(BootComponentsTest, WakeShowsTheLocalisedLoadingTextAndAnEmptyBar) {
    for (const auto& [language, text] : {std::pair{"English", "Loading..."}, {"Russian", "Загрузка..."}}) {
        host().Application().systemLanguage = language;
        WriteBootScene("boot_wake", {{"SceneName", "empty"}});
        // No frame is stepped before the checks, so the text and the empty bar must be in place as
        // soon as the scene has loaded. The language is set first because the text is chosen at
        // that moment.
        Scenes::LoadScene("boot_wake");
        ASSERT_NE(BootObject(), nullptr);
        auto* loading = BootObject()->Find("Canvas/LoadingText")->GetComponent<platform::ui::Text>();
        auto* filler = BootObject()->Find("Canvas/ProgressBar/Filler")->GetComponent<platform::ui::Image>();
        EXPECT_EQ(loading->text(), text) << language;
        EXPECT_EQ(filler->fillAmount(), 0.0f);
        // Destroyed at once, so the search in the next round can only find the new boot object.
        Object::DestroyImmediate(BootObject());
    }
}

TEST_F(BootComponentsTest, ANewerCloudSaveReplacesTheLocalOneBeforeTheFirstSceneLoads) {
    StoreLocalProfile(15);
    // One level above the local 15, so the cloud save is the newer one and 16 has to end up on
    // disk.
    test_support::AddSaveEntity(*player, Profile(16));
    Scenes::LoadScene("boot");

    ASSERT_TRUE(StepUntil([] { return Scenes::GetActiveScene().name() == "empty"; })) << "the first scene never loaded";
    EXPECT_EQ(StoredLevel(), 16);
    EXPECT_TRUE(Logged("Log: [Info] [Initialize] CloudLevel > localLevel [16>15], replace local data"));
    EXPECT_TRUE(Logged("Log: [Info] Auto load scene: empty"));
    // The boot object outlives the switch while the prefetch runs, then goes.
    ASSERT_TRUE(StepUntil([this] { return BootObject() == nullptr; })) << "the boot object stayed";
    ASSERT_TRUE(core::FilePrefetcher::IsPreFetched("ab.json"));
    // The same text the constructor wrote to the served folder, so the file really came through
    // the server.
    EXPECT_EQ(core::FilePrefetcher::GetPreFetched("ab.json"), R"({"test": "b"})");
}

TEST_F(BootComponentsTest, TheBarFollowsTheLoadProgress) {
    WriteBootScene("boot_bar", {{"_startProgress", 0.5}});
    Scenes::LoadScene("boot_bar");
    // A reference that turns null when the image is destroyed. The loop runs until the boot object
    // goes, and a raw pointer would dangle at that point.
    platform::engine::ObjectRef<platform::ui::Image> filler =
        BootObject()->Find("Canvas/ProgressBar/Filler")->GetComponent<platform::ui::Image>();
    std::vector<float> fills;
    // The sign-in answers over a real connection: frames go on until the boot object is gone.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (filler.Get() != nullptr && std::chrono::steady_clock::now() < deadline) {
        Step();
        // Checked again because the step just made may have destroyed the bar.
        if (filler.Get() != nullptr) fills.push_back(filler->fillAmount());
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_FALSE(fills.empty());
    EXPECT_TRUE(std::is_sorted(fills.begin(), fills.end()));
    // With a start of 0.5 the bar stays empty until the load passes one half. After that a
    // progress of 0.9 gives (0.9 - 0.5) / (1 - 0.5) = 0.8.
    EXPECT_EQ(fills.front(), 0.0f);
    // Built (0.9) counts as 0.8 of the bar that starts at half the load.
    EXPECT_TRUE(std::any_of(fills.begin(), fills.end(), [](float fill) { return std::fabs(fill - 0.8f) < 1e-5f; }));
}

TEST_F(BootComponentsTest, ASilentBackendHoldsTheBootOnlyUntilTheTimeOut) {
    StoreLocalProfile(7);
    test_support::SilentPort silent;
    UseBackend(silent.Url());
    WriteBootScene("boot_silent", {{"_networkTimeoutSeconds", 1.0}});
    Scenes::LoadScene("boot_silent");

    // 0.8 s is inside the 1 s limit, so the boot still waits; the next 0.5 s bring the total to
    // 1.3 s and past it. The client's own request limit in the settings is 5 s, longer than the
    // boot's.
    StepSeconds(0.8f);
    EXPECT_EQ(Scenes::GetActiveScene().name(), "boot_silent");
    StepSeconds(0.5f);
    ASSERT_TRUE(StepUntil([] { return Scenes::GetActiveScene().name() == "empty"; }));
    EXPECT_FALSE(BrainCloudInitializer::IsAuthenticated);
    EXPECT_EQ(StoredLevel(), 7);
}

TEST_F(BootComponentsTest, AnUnreadableAssetSkipsThePrefetchButNotTheBoot) {
    fs::remove(content.path() / "settings" / "PackManagerInstaller.json");
    Scenes::LoadScene("boot");
    // Waits for the boot object to go and not just for the scene, because the prefetch may outlast
    // the switch and the checks below are about its outcome.
    ASSERT_TRUE(StepUntil([this] { return BootObject() == nullptr; }));
    EXPECT_EQ(Scenes::GetActiveScene().name(), "empty");
    EXPECT_FALSE(core::FilePrefetcher::IsPreFetched("ab.json"));
    EXPECT_TRUE(std::any_of(log.Lines().begin(), log.Lines().end(), [](const std::string& line) {
        return line.find("PackManagerInstaller") != std::string::npos;
    }));
    // Without the settings there is no server address, so no request may be sent at all.
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(BootComponentsTest, AnUnreachableBackendLeavesTheBootUnsignedButGoingOn) {
    StoreLocalProfile(6);
    UseBackend(test_support::ClosedPortUrl());
    Scenes::LoadScene("boot");
    ASSERT_TRUE(StepUntil([] { return Scenes::GetActiveScene().name() == "empty"; }));
    EXPECT_FALSE(BrainCloudInitializer::IsAuthenticated);
    EXPECT_FALSE(BrainCloudInitializer::AuthDescription.has_value());
    // The wrapper is created even though the sign-in fails; only the authentication state and its
    // description stay empty.
    EXPECT_NE(BrainCloudInitializer::Wrapper.Get(), nullptr);
    EXPECT_TRUE(Logged("Log: [BrainCloudInitializer] Try auth anonymously"));
    EXPECT_EQ(StoredLevel(), 6);
}

TEST_F(BootComponentsTest, TheBootSignsInAsTheDevicesPlayer) {
    Scenes::LoadScene("boot");
    ASSERT_TRUE(StepUntil([] { return Scenes::GetActiveScene().name() == "empty"; }));
    ASSERT_TRUE(BrainCloudInitializer::IsAuthenticated);
    // Proves that the device identity stored in SetUp was used: a fresh anonymous account would
    // have another id.
    EXPECT_EQ(BrainCloudInitializer::AuthDescription->userDescription.id, player->profileId);
    EXPECT_EQ(BrainCloudInitializer::AuthDescription->currentAuthType, online::AuthenticationType::Anonymous);
    // The run ends: a later one in this process starts signed out, not with
    // a sign-in whose client is gone.
    DestroyScenes();
    EXPECT_FALSE(BrainCloudInitializer::IsAuthenticated);
    EXPECT_FALSE(BrainCloudInitializer::AuthDescription.has_value());
    EXPECT_EQ(BrainCloudInitializer::Wrapper.Get(), nullptr);
}

TEST_F(BootComponentsTest, AutoLoadSceneWaitsHalfASecondThenLoads) {
    // LoadingText names the child object that carries the Text component. No scene name is given,
    // so the component's default, "empty", is what gets loaded.
    std::ofstream(content.path() / "scenes" / "auto.json") << R"({"objects": [
      {"name": "Auto", "components": [{"type": "AutoLoadScene", "LoadingText": "Text",
                                        "LocalizationAssets": [{"Asset": "en"}]}],
       "children": [{"name": "Text", "components": [{"type": "Text"}]}]}]})";
    Scenes::LoadScene("auto");
    auto* autoLoad = Object::FindObjectOfType<app::AutoLoadScene>();
    ASSERT_NE(autoLoad, nullptr);
    EXPECT_EQ(autoLoad->loadingText()->text(), "Loading...");
    Step();
    EXPECT_TRUE(Logged("Log: [Info] Auto load scene: empty"));
    // 0.4 s is short of the half second and the next 0.2 s go past it. The extra frames then let
    // the scene load finish.
    StepSeconds(0.4f);
    EXPECT_EQ(Scenes::GetActiveScene().name(), "auto");
    StepSeconds(0.2f);
    Step(3);
    EXPECT_EQ(Scenes::GetActiveScene().name(), "empty");
}

TEST_F(BootComponentsTest, AutoLoadSceneWithoutALoadingTextIsReported) {
    std::ofstream(content.path() / "scenes" / "auto_bare.json")
        << R"({"objects": [{"name": "Auto", "components": [{"type": "AutoLoadScene"}]}]})";
    Scenes::LoadScene("auto_bare");
    // The missing reference is reported while the scene loads, before any frame is stepped.
    EXPECT_TRUE(Logged("Error: [Error] [AutoLoadScene] LoadingText is not set"));
}

TEST_F(BootComponentsTest, CheckIdfaOnlyLogs) {
    auto& boot = SceneObject::Create("Idfa").AddComponent<app::Initialize>();
    // Both lines are expected without a step, so the routine must run to its end inside
    // StartRoutine. It also works on a bare object with no boot scene around it.
    platform::routines::StartRoutine(boot, boot.CheckIDFA());
    EXPECT_TRUE(Logged("Log: [Trace] [IDFA Tracking Request] Start check"));
    EXPECT_TRUE(Logged("Log: [Trace] [IDFA Tracking Request] Skip, not iOS"));
}

TEST(BootLoadingScreen, FillForProgress) {
    struct Case {
        float progress, start, fill;
    };
    // The cases fit (progress - start) / (1 - start): 0.75 from 0.5 gives 0.25 / 0.5 = 0.5. A
    // start of 1 would divide by zero, so it has its own answers: empty below full progress and
    // full at 1.
    for (const Case c : {Case{0.0f, 0.0f, 0.0f}, {0.9f, 0.0f, 0.9f}, {1.0f, 0.0f, 1.0f}, {0.75f, 0.5f, 0.5f},
                         {0.5f, 1.0f, 0.0f}, {1.0f, 1.0f, 1.0f}}) {
        EXPECT_FLOAT_EQ(app::BootLoadingScreen::FillFor(c.progress, c.start), c.fill) << c.progress << " " << c.start;
    }
}

TEST(Initialize, AbFileAddressJoinsServerVersionAndCommonFolder) {
    online::UrlSettings urls;
    // The server address already ends in a slash while the version and the folder carry none, so
    // the join must add the others without doubling this one.
    urls.UrlGcdnPackServer = "https://cdn.test/game/";
    urls.S3CommonDirectory = "common";
    EXPECT_EQ(app::Initialize::AbFileAddress(urls, "1.2.3.4"), "https://cdn.test/game/1.2.3.4/common/ab.json");
}

}  // namespace
