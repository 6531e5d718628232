#pragma once
// The remote settings as the project context makes them, on the headless
// host: the cached download, the list of available configurations and the
// remote settings manager over one profile, a network switch the test
// flips, and the signals they fire, recorded in order. The content server is
// the test's (the local server's content folder, or a scripted loopback
// server); FramesUntil steps frames until its answers are in.

#include "app/async/AsyncManager.h"
#include "app/version/UpdateManager.h"
#include "core/logging/ELogType.h"
#include "online/network/CacheableDownloadHandler.h"
#include "online/remote/AvailableConfigsManager.h"
#include "online/remote/RemoteSettingsManager.h"
#include "online/remote/RemoteSettingsSignals.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/log/Debug.h"
#include "platform/signals/SignalBus.h"
#include "tests/support/BackendServerFixture.h"
#include "tests/support/HostFixture.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/ProfileSaveManager.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace remote_test {

namespace fs = std::filesystem;

inline void WriteFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

inline std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

struct NetworkSwitch final : online::INetworkManager {
    bool IsNetworkAviability() const override { return up; }
    bool up = true;
};

// What the signals said, in order: "Store", "Level", ... for each
// SomeRemoteSettingsLoadedSignal, "end" for RemoteSettingsLoadedSignal,
// "list" for AvailableConfigsUpdatedSignal.
class RemoteWorld : public test_support::HostHarness {
public:
    static constexpr const char* kVersion = "1.0.0.1";

    explicit RemoteWorld(std::string contentServer) : _server(std::move(contentServer)) {
        bus.DeclareSignal<app::GameVersionChangedSignal>();
        bus.DeclareSignal<online::LevelGroupChangedSignal>();
        bus.DeclareSignal<online::RemoteSettingsLoadedSignal>();
        bus.DeclareSignal<online::SomeRemoteSettingsLoadedSignal>();
        bus.DeclareSignal<online::AvailableConfigsUpdatedSignal>();
        _tokens.push_back(bus.Subscribe<online::SomeRemoteSettingsLoadedSignal>(
            [this](const online::SomeRemoteSettingsLoadedSignal& s) { signals.push_back(core::EnumToString(s.SettingsType)); }));
        _tokens.push_back(bus.Subscribe<online::RemoteSettingsLoadedSignal>([this] { signals.push_back("end"); }));
        _tokens.push_back(bus.Subscribe<online::AvailableConfigsUpdatedSignal>([this] { signals.push_back("list"); }));
        async = &platform::engine::SceneObject::Create("AsyncManager").AddComponent<app::AsyncManager>();
        urls.UrlGcdnPackServer = _server;
        urls.UrlPackServer = _server;
        urls.PromoLinkHosts = {"games.example.test"};
        downloads = std::make_unique<online::CacheableDownloadHandler>(saves, *async, nullptr, bus);
    }
    ~RemoteWorld() override {
        remote.reset();
        configs.reset();
        downloads->Dispose();
        downloads.reset();
        DestroyScenes();
    }

    // The list and the manager, made and initialised as the container does.
    void Start() {
        configs = std::make_unique<online::AvailableConfigsManager>(urls, network, &saves, *async, bus,
                                                                    core::GameVersion{kVersion}, nullptr, *downloads);
        remote = std::make_unique<online::RemoteSettingsManager>(urls, network, *configs, nullptr, saves, *async, bus,
                                                                 core::GameVersion{kVersion}, *downloads, container);
        configs->Initialize();
        remote->Initialize();
    }

    bool FramesUntil(const std::function<bool()>& done, float dt = kDefaultDt) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            Step(1, dt);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return done();
    }
    // Frames until the pass has ended and every download and file job is in.
    bool Settle(std::size_t ends = 1) {
        return FramesUntil([&] { return Count("end") >= ends; }) && Drain();
    }
    // A few more frames for late answers and the cache's file work.
    bool Drain() {
        for (int frame = 0; frame < 20; ++frame) {
            FramesUntil([&] { return downloads->PendingFileWork() == 0; });
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return downloads->PendingFileWork() == 0;
    }
    std::size_t Count(const std::string& signal) const {
        return static_cast<std::size_t>(std::count(signals.begin(), signals.end(), signal));
    }
    void SetGroup(core::GameLevelGroup group) { saves.profile.SetLevelGroup(group); }
    fs::path Copy(const std::string& name) const { return remote->DeviceCopyPath(name); }
    // A device copy written before the manager starts.
    void PutCopy(const std::string& versionedOrFixedName, const std::string& text) const {
        WriteFile(dataPath() / versionedOrFixedName, text);
    }
    // The messages logged since the world was made that contain `part`, in
    // order, without their level ("[Trace] ").
    std::vector<std::string> Lines(std::string_view part) const {
        std::vector<std::string> lines;
        for (const auto& entry : log->entries) {
            std::string_view message = entry.message;
            if (message.starts_with("[") && message.find("] ") != std::string_view::npos) {
                const std::string_view level = message.substr(1, message.find("] ") - 1);
                if (core::EnumFromName<core::ELogType>(level)) message.remove_prefix(level.size() + 3);
            }
            if (message.find(part) != std::string_view::npos) lines.emplace_back(message);
        }
        return lines;
    }

    std::shared_ptr<test_support::LogRecorder> log = std::make_shared<test_support::LogRecorder>();
    platform::log::ScopedLogHandler logScope{log};
    platform::signals::SignalBus bus;
    // What the manager resolves when a file arrives (the ad rules' target).
    platform::di::DiContainer container;
    test_support::ProfileSaveManager saves;
    NetworkSwitch network;
    online::UrlSettings urls;
    app::AsyncManager* async = nullptr;
    std::unique_ptr<online::CacheableDownloadHandler> downloads;
    std::unique_ptr<online::AvailableConfigsManager> configs;
    std::unique_ptr<online::RemoteSettingsManager> remote;
    std::vector<std::string> signals;

private:
    std::string _server;
    std::vector<platform::signals::SubscriptionToken> _tokens;
};

// The folder of the remote files below a content server's root.
inline fs::path RemoteFolder(const fs::path& root) {
    return root / RemoteWorld::kVersion / "common" / "Android_GP";
}

// A suite over the local server whose content folder is the suite's own,
// emptied for each test (EmptyContent), and a fresh world of type W on it
// ("<server>/cdn/" its content server).
template <class W>
class LocalContentServerSuite : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        content = new test_support::TempDir();
        server::BackendServerOptions options;
        options.contentDir = content->path();
        options.requestsPerSecond = 1e9;
        options.requestBurst = 1e9;
        server = new test_support::BackendServerFixture(options);
    }
    static void TearDownTestSuite() {
        delete server;
        delete content;
    }
    void SetUp() override { Renew(); }
    void TearDown() override { world.reset(); }
    // An empty content folder and a new world.
    void Renew() {
        // One host at a time: the old world goes first.
        world.reset();
        for (const auto& entry : fs::directory_iterator(content->path())) fs::remove_all(entry.path());
        world = std::make_unique<W>(server->BaseUrl() + "/cdn/");
    }

    static inline test_support::TempDir* content = nullptr;
    static inline test_support::BackendServerFixture* server = nullptr;
    std::unique_ptr<W> world;
};

using LocalContentServerTest = LocalContentServerSuite<RemoteWorld>;

inline std::string ListOf(const std::vector<std::string>& names) {
    std::string text = R"({"available_configs": [)";
    for (std::size_t i = 0; i < names.size(); ++i) text += (i ? ", \"" : "\"") + names[i] + "\"";
    return text + "]}";
}

}  // namespace remote_test
