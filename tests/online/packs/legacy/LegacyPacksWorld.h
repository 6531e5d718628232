/*
 * Builds the loaders, verifier, bus and factory around a headless host for each test, while one
 * content server and its folder serve the whole suite. A test first writes pack files with Serve
 * or PutOnDevice, then starts a load and steps frames with FramesUntil until the result shows in
 * the pack, the signals or the log. The pieces hold on to one another, so SetUp creates them in
 * dependency order and TearDown releases the users before what they use. Pack numbers and level
 * numbers are tied together by kLengthPack.
 */
#pragma once
// The older pack pipeline on the headless host against the local content
// server: the bus with the pack signals, the pack factory, the verifier,
// both loaders and a network switch, built directly (no installer binds
// them). Pack files are bundles: pack N holds the scenes of its levels
// ("Assets/Levels/L/level_L.json", and level_LB for a group-B variant) and
// its settings bundle the records ("Level{L}Settings.asset", {"Level": L})
// and a comics atlas. The server serves "1.0/windows/levelpackN[_settings]"
// below its root; the host's read-only folder and the data folder hold the
// files a test puts there. Signals are recorded in order: "started N",
// "loaded N <source>", "space", "network", "removed".

#include "app/async/AsyncManager.h"
#include "app/scenes/LoadingLevelSignals.h"
#include "core/logging/BaseLogHandler.h"
#include "core/logging/LogSystem.h"
#include "core/runtime/GameVersion.h"
#include "online/backend/INetworkManager.h"
#include "online/network/NetworkSignals.h"
#include "online/packs/FreeSpaceManager.h"
#include "online/packs/LoadedLevelPackSignal.h"
#include "online/packs/PackLoadSignals.h"
#include "online/packs/UrlSettings.h"
#include "online/packs/legacy/LevelPack.h"
#include "online/packs/legacy/LevelPackVerificator.h"
#include "online/packs/legacy/PackLoaderOfflineService.h"
#include "online/packs/legacy/PackLoaderOnlineService.h"
#include "online/remote/RemoteSettingsSignals.h"
#include "platform/assets/BundleArchive.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/log/Debug.h"
#include "tests/support/BackendServerFixture.h"
#include "tests/support/HostFixture.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/Paths.h"
#include "tests/support/ProfileSaveManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace legacy_test {

namespace fs = std::filesystem;

// Tests set `up` to false to keep requested packs waiting in the online loader, so that a pack
// choice or a hand-over can be checked without a transfer.
struct LegacyNetwork final : online::INetworkManager {
    bool IsNetworkAviability() const override { return up; }
    bool up = true;
};

// The temporary stream is closed at the end of its statement, so the file is completely written
// before a caller opens, hashes or serves it. An existing file is replaced.
inline void WriteBytes(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The pack bundle of levels [first, first + count).
inline std::string PackBundle(int first, int count, bool groupB = false) {
    std::vector<platform::assets::BundleFile> files;
    for (int level = first; level < first + count; ++level) {
        const std::string folder = "Assets/Levels/" + std::to_string(level) + "/";
        files.push_back({folder + "level_" + std::to_string(level) + ".json", R"({"objects": []})"});
        if (groupB) files.push_back({folder + "level_" + std::to_string(level) + "B.json", R"({"objects": []})"});
    }
    return platform::assets::WriteBundleArchive(files);
}

// Builds the records for the same level range as PackBundle. The group-B record carries the level
// plus 1000, for example 1007 for level 7, so the two groups' records can be told apart by content
// as well as by name.
inline std::string SettingsBundle(int first, int count, bool groupB = false) {
    std::vector<platform::assets::BundleFile> files;
    for (int level = first; level < first + count; ++level) {
        const std::string folder = "Assets/Levels/" + std::to_string(level) + "/Level" + std::to_string(level);
        const std::string record = R"({"Level": )" + std::to_string(level) + R"(, "ComicsName": "comics3"})";
        files.push_back({folder + "Settings.asset", record});
        if (groupB) files.push_back({folder + "SettingsB.asset", R"({"Level": )" + std::to_string(level + 1000) + "}"});
    }
    // The atlas names have a dash and the sprites inside do not: "comics3" has to be found in
    // "comics-3". The second atlas lets a test see that the lookup picks by number.
    files.push_back({"Assets/Comics/comics-3.spriteatlas", R"({"sprites": {"comics3": "page_1.png"}})"});
    files.push_back({"Assets/Comics/comics-4.spriteatlas", R"({"sprites": {"comics4": "page_1.png"}})"});
    return platform::assets::WriteBundleArchive(files);
}

class LegacyPacksWorld : public ::testing::Test {
protected:
    // Levels in a pack's range: pack N starts at level (N - 1) * 30, so pack 1 starts at 0, pack 2
    // at 30 and pack 4 at 90.
    static constexpr int kLengthPack = 30;

    static void SetUpTestSuite() {
        // Held by plain pointers so that TearDownTestSuite decides when they go. The folder is
        // made first because the server is given its path.
        suiteRoot = new test_support::TempDir();
        server::BackendServerOptions options;
        options.contentDir = suiteRoot->path();
        // The rate limits are set far above what a test can reach, so that quick repeated requests
        // are not turned away.
        options.requestsPerSecond = 1e9;
        options.requestBurst = 1e9;
        suiteServer = new test_support::BackendServerFixture(options);
    }
    static void TearDownTestSuite() {
        // The server goes before the folder it serves from.
        delete suiteServer;
        delete suiteRoot;
        suiteServer = nullptr;
        suiteRoot = nullptr;
    }

    void SetUp() override {
        // The served folder outlives a single test, so packs left by the previous one are cleared
        // here; otherwise a test that expects a missing pack could find it.
        for (const auto& entry : fs::directory_iterator(suiteRoot->path())) fs::remove_all(entry.path());
        harness = std::make_unique<test_support::HostHarness>(readOnly.path());
        async = &platform::engine::SceneObject::Create("AsyncManager").AddComponent<app::AsyncManager>();
        // The handler forwards to the recorder that is in place when it is made.
        logScope.emplace(log);
        logHandler.emplace();
        logSystem.emplace(version, core::ELogType::Trace, core::ELogType::Info, *logHandler);
        auto& c = container;
        // The signals subscribed to below are declared before the container is built, together
        // with the two that tests fire themselves.
        c.DeclareSignal<app::LoadingLevelPrepareSignal>();
        c.DeclareSignal<online::LevelGroupChangedSignal>();
        c.DeclareSignal<online::StartedLoadingLevelPackSignal>();
        c.DeclareSignal<online::LoadedLevelPackSignal>();
        c.DeclareSignal<online::SpaceErrorSignal>();
        c.DeclareSignal<online::NetworkErrorSignal>();
        c.DeclareSignal<online::RemovedLevelPackSignal>();
        c.Bind<core::LogSystem>().FromInstance(*logSystem);
        c.BindFactory<online::LevelPack::Factory>();
        c.Build();
        auto& bus = c.Bus();
        // The tokens are kept in the fixture because these handlers capture it; TearDown drops
        // them before the container is disposed.
        tokens.push_back(bus.Subscribe<online::StartedLoadingLevelPackSignal>(
            [this](const online::StartedLoadingLevelPackSignal& s) { signals.push_back("started " + std::to_string(s.Number)); }));
        tokens.push_back(bus.Subscribe<online::LoadedLevelPackSignal>([this](const online::LoadedLevelPackSignal& s) {
            // Any source other than Network is recorded as Local.
            signals.push_back("loaded " + std::to_string(s.Number) + (s.PackSource == online::EPackSource::Network ? " Network" : " Local"));
        }));
        tokens.push_back(bus.Subscribe<online::SpaceErrorSignal>([this] { signals.push_back("space"); }));
        tokens.push_back(bus.Subscribe<online::NetworkErrorSignal>([this] { signals.push_back("network"); }));
        tokens.push_back(bus.Subscribe<online::RemovedLevelPackSignal>([this] { signals.push_back("removed"); }));
        // Set before the verifier and the online loader are built, since both are given these
        // settings. The trailing slash matters because pack paths are appended to the address.
        urls.UrlGcdnPackServer = suiteServer->BaseUrl() + "/cdn/";
        freeSpace.emplace(bus, nullptr, nullptr, *logSystem);
        verifier.emplace(*async, network, 4, urls, version, &saves, bus, *logSystem);
        onlineLoader.emplace(*async, network, bus, *freeSpace, urls, version, *logSystem, &saves);
    }
    void TearDown() override {
        // The offline loader was given the online loader and the verifier, so it goes first. The
        // container, the host and the logging that they all use follow, with the log scope last so
        // that messages written during the teardown still reach the recorder.
        offlineLoader.reset();
        onlineLoader.reset();
        verifier.reset();
        tokens.clear();
        container.Dispose();
        harness.reset();
        logSystem.reset();
        logHandler.reset();
        logScope.reset();
    }

    platform::signals::SignalBus& Bus() { return container.Bus(); }
    online::LevelPack::Factory& Factory() { return container.Resolve<online::LevelPack::Factory>(); }
    // The default version equals the game version below, so a pack made without one passes the
    // version check. The caller owns the pack and has to drop it before TearDown.
    std::unique_ptr<online::LevelPack> MakePack(int number, std::string packVersion = "1.0") {
        return Factory().Create(number, std::move(packVersion));
    }
    // Each call replaces the previous loader, so references from an earlier call, and collectors
    // built on it, must be gone first.
    online::PackLoaderOfflineService& Offline(bool allPacks = false) {
        offlineLoader.emplace(*async, *onlineLoader, *verifier, Bus(), allPacks, *logSystem);
        return *offlineLoader;
    }
    // Pack N of L levels on the content server, the settings file too unless told otherwise.
    void Serve(int number, bool withSettings = true) {
        const fs::path folder = suiteRoot->path() / "1.0" / "windows";
        // Only the first two levels of the pack's thirty are written: pack 2 holds 30 and 31,
        // while level 32 belongs to it but has no scene.
        WriteBytes(folder / ("levelpack" + std::to_string(number)), PackBundle((number - 1) * kLengthPack, 2));
        if (withSettings)
            WriteBytes(folder / ("levelpack" + std::to_string(number) + "_settings"),
                       SettingsBundle((number - 1) * kLengthPack, 2));
    }
    // Fixed to "windows", so a test that changes the host's platform has to build its paths
    // itself.
    fs::path DeviceFolder() const { return harness->dataPath() / "windows"; }
    // Pack N's files where the offline loader reads them.
    void PutOnDevice(int number, const fs::path& folder, bool groupB = false) {
        // The folder is the caller's choice because pack 1 is read from the read-only folder while
        // the other packs are read from DeviceFolder().
        WriteBytes(folder / ("levelpack" + std::to_string(number)), PackBundle((number - 1) * kLengthPack, 2, groupB));
        WriteBytes(folder / ("levelpack" + std::to_string(number) + "_settings"),
                   SettingsBundle((number - 1) * kLengthPack, 2, groupB));
    }

    // Frames until `done`, with a little real time for the transfers.
    bool FramesUntil(const std::function<bool()>& done, float dt = test_support::HostHarness::kDefaultDt) {
        // The limit is in real time because the transfers do not follow the stepped frame time.
        // `done` is asked once more at the end, so it must be repeatable, and a timeout comes back
        // as false.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            harness->Step(1, dt);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return done();
    }
    bool Logged(const std::string& text) const {
        for (const auto& entry : log->entries)
            if (entry.message.find(text) != std::string::npos) return true;
        return false;
    }

    static inline test_support::TempDir* suiteRoot = nullptr;
    static inline test_support::BackendServerFixture* suiteServer = nullptr;
    test_support::TempDir readOnly;
    std::unique_ptr<test_support::HostHarness> harness;
    // Not owned here, and not to be used once the harness has been reset.
    app::AsyncManager* async = nullptr;
    // "1.0" is also the folder name that Serve writes below the server's root, so the two have to
    // change together.
    core::GameVersion version{"1.0", core::GameVersionType::QA};
    std::shared_ptr<test_support::LogRecorder> log = std::make_shared<test_support::LogRecorder>();
    std::optional<core::BaseLogHandler> logHandler;
    std::optional<core::LogSystem> logSystem;
    std::optional<platform::log::ScopedLogHandler> logScope;
    platform::di::DiContainer container;
    test_support::ProfileSaveManager saves;
    LegacyNetwork network;
    online::UrlSettings urls;
    std::optional<online::FreeSpaceManager> freeSpace;
    std::optional<online::LevelPackVerificator> verifier;
    std::optional<online::PackLoaderOnlineService> onlineLoader;
    std::optional<online::PackLoaderOfflineService> offlineLoader;
    // Grows through the whole test; clear it before a step whose own signals are to be checked.
    std::vector<std::string> signals;
    std::vector<platform::signals::SubscriptionToken> tokens;
};

}  // namespace legacy_test
