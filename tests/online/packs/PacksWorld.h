/*
 * Gives pack tests and benchmarks a complete small world whose content really travels from a
 * server to the game. Generated source files are built into bundles in the server's folder,
 * fetched into the host's cache by the remote asset system, and seen by the test through packs and
 * a list of signal texts. The calls go in the order Reset, Start, then Ready or FramesUntil, and
 * Clear at the end. Start may be called again on the same host, which acts as a restart with the
 * profile and cache kept. Each Reset empties the server's folder, so two rigs cannot use one
 * folder at the same time.
 */
#pragma once
// The content packs as the project context binds them, on the headless host
// against the local server: the remote asset system (bundle cache in the data
// folder), the remote asset manager, the three pack factories and, when
// asked, the level pack collector, over one in-memory profile and a network
// switch. The server's folder holds the bundles of four main-line packs
// ("levelpack{k}", one record each: Level{30(k-1)}Settings) and of "Common"
// (the atlas "ResourcesUI.spriteatlas" and a text "hello"). The world's own
// read-only data folder holds "bundle_hashes.json". The signals are recorded
// in order: "started N", "loaded N <+|0> <source>", "space", "network",
// "quit".

#include "app/async/AsyncManager.h"
#include "core/logging/BaseLogHandler.h"
#include "core/logging/LogSystem.h"
#include "core/runtime/ApplicationSignals.h"
#include "core/runtime/GameVersion.h"
#include "online/backend/INetworkManager.h"
#include "online/network/NetworkSignals.h"
#include "meta/rewards/IEventManager.h"
#include "online/packs/AddressableManager.h"
#include "online/packs/AddressablesLevelPack.h"
#include "online/packs/ClearAllPacksSignal.h"
#include "online/packs/IBundleProvider.h"
#include "online/packs/LoadedLevelPackSignal.h"
#include "online/packs/PackLoadSignals.h"
#include "online/packs/collector/LevelPacksAddressablesCollector.h"
#include "online/remote/RemoteSettingsSignals.h"
#include "platform/assets/BundleBuilder.h"
#include "platform/assets/RemoteAssetSystem.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/log/Debug.h"
#include "tests/support/BackendServerFixture.h"
#include "tests/support/HostFixture.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/Paths.h"
#include "tests/support/ProfileSaveManager.h"
#include "tests/support/ReadyAddressables.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace packs_test {

namespace fs = std::filesystem;

// Makes missing parent folders and replaces an earlier file of that name. Binary mode keeps the
// text byte for byte.
inline void WriteFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// Setting `up` changes only the answer and fires nothing; a test that needs the change announced
// has to fire NetworkStatusChangedSignal as well.
struct NetworkSwitch final : online::INetworkManager {
    bool IsNetworkAviability() const override { return up; }
    bool up = true;
};

// The world without the test framework (the benchmarks use it too): Reset
// builds the bundles into `serverRoot` and makes a fresh host, Clear ends it.
class PacksRig {
public:
    // Pack k starts at level (k - 1) * 30: pack 1 at 0, pack 2 at 30, pack 4 at 90.
    static constexpr int kCountPack = 4;
    static constexpr int kLengthPack = 30;

    PacksRig(fs::path serverRoot, std::string serverUrl)
        : _serverRoot(std::move(serverRoot)), _serverUrl(std::move(serverUrl)) {}
    // Covers rigs used without a test framework. After a TearDown the second Clear finds
    // everything empty and does nothing.
    virtual ~PacksRig() { Clear(); }

    // Profile, network switch, cacheFolder and bindMore are left as they are. A test gets new ones
    // with its new fixture object, but a rig that is reset and used again carries them over.
    void Reset() {
        // Removes the contents and keeps the folder itself, which the server was given as its
        // root.
        for (const auto& entry : fs::directory_iterator(_serverRoot)) fs::remove_all(entry.path());
        std::vector<platform::assets::GroupSource> groups;
        for (int k = 1; k <= kCountPack; ++k) {
            const std::string label = "levelpack" + std::to_string(k);
            // For k = 2 this gives the label "levelpack2", the bundle "levelpack2_assets_all" and
            // the record "Level30Settings" with the text {"Level": 30}.
            const std::string record = "Level" + std::to_string((k - 1) * kLengthPack) + "Settings";
            const fs::path file = Source(record + ".json", R"({"Level": )" + std::to_string((k - 1) * kLengthPack) + "}");
            groups.push_back({label, {label}, {{label + "_assets_all", {{record, file, "packs/" + record + ".json", "text"}}}}});
        }
        // The sprite keys have to match the names the icon locator puts together, such as "Wood2"
        // or "OutlineRedFat".
        const fs::path atlas = Source("ResourcesUI.spriteatlas",
                                      R"({"sprites": {"Wood": "wood.png", "Wood2": "wood_2.png", "WoodTap": "wood_tap.png",
                                          "OutlineRedFat": "outline.png"}})");
        groups.push_back({"Common", {"Common"},
                          {{"common_assets_all", {{"ResourcesUI.spriteatlas", atlas, "atlases/ResourcesUI.spriteatlas", "atlas"},
                                                  {"hello", Source("hello.txt", "hello"), "hello.txt", "text"}}}}});
        catalog = platform::assets::BuildBundles(groups, Bundles());
        // One host at a time: the old one goes first.
        Stop();
        // Needed although the next line assigns: make_unique would build the new host before the
        // assignment destroys the old one.
        harness.reset();
        harness = std::make_unique<test_support::HostHarness>(readOnly.path());
        async = &platform::engine::SceneObject::Create("AsyncManager").AddComponent<app::AsyncManager>();
        // The scope goes before the log system, the reverse of how they are set up below.
        logScope.reset();
        logSystem.reset();
        logSystem.emplace(core::GameVersion{"1.0", core::GameVersionType::QA}, core::ELogType::Trace,
                          core::ELogType::Info, logHandler);
        // After the log system, which puts its own handler in place.
        log->entries.clear();
        logScope.emplace(log);
    }
    // The container goes first, because its services use the host, the async manager and the log
    // system that are owned here.
    void Clear() {
        Stop();
        harness.reset();
        logScope.reset();
        logSystem.reset();
    }

    fs::path Bundles() const { return _serverRoot / "1.0" / "bundles"; }
    // Needs a live host, so it can be called only between Reset and Clear.
    fs::path Cache() const { return harness->dataPath() / "bundles"; }
    // The file name is looked up in the catalog. `bundle` has to be a name the last Reset built,
    // as the lookup is used without a check.
    fs::path BundleFile(const std::string& bundle) const { return Bundles() / catalog.FindBundle(bundle)->File; }
    fs::path Source(const std::string& name, const std::string& text) {
        WriteFile(sources.path() / name, text);
        return sources.path() / name;
    }

    // The container as the installer fills it; `withCollector` adds the
    // collector (which starts the saved packs, pack 1 at least).
    void Start(bool withCollector, int countPack = kCountPack) {
        // Ends the previous container, so that a second Start never leaves two running on one
        // host.
        Stop();
        signals.clear();
        container = std::make_unique<platform::di::DiContainer>();
        auto& c = *container;
        c.DeclareSignal<online::SpaceErrorSignal>();
        c.DeclareSignal<online::NetworkErrorSignal>();
        c.DeclareSignal<online::LoadedLevelPackSignal>();
        c.DeclareSignal<online::QuitLoadingLevelPackSignal>();
        c.DeclareSignal<online::StartedLoadingLevelPackSignal>();
        c.DeclareSignal<online::NetworkStatusChangedSignal>();
        c.DeclareSignal<online::PackLoadStateChanged>();
        c.DeclareSignal<online::LevelGroupChangedSignal>();
        c.DeclareSignal<core::ApplicationPauseSignal>();
        c.DeclareSignal<online::ClearAllPacksSignal>();
        const std::string remote = _serverUrl + "/cdn/1.0/bundles/";
        // A test that sets cacheFolder before Start chooses the cache itself; left empty, it lies
        // in the host's data folder.
        const fs::path cache = cacheFolder.empty() ? Cache() : cacheFolder;
        c.Bind<platform::assets::IRemoteAssetSystem>()
            .FromMethod([this, remote, cache] {
                // Runs when the container makes the system, possibly after Start has returned, so
                // the address and cache path are captured by copy.
                platform::assets::RemoteAssetSettings settings;
                settings.RemoteLoadPath = remote;
                settings.CacheFolder = cache;
                // Shorter than the ten seconds FramesUntil waits, so a single stalled transfer can
                // time out while the test is still watching.
                settings.BundleTimeoutSeconds = 5;
                return std::make_unique<platform::assets::RemoteAssetSystem>(harness->host().Dispatcher(), settings);
            })
            .AsSingle();
        // The rig keeps ownership of the instances bound here, so each has to outlive the
        // container; Reset and Clear therefore call Stop first.
        c.Bind<app::AsyncManager>().FromInstance(*async);
        c.Bind<online::INetworkManager>().FromInstance(network);
        c.Bind<save::ISaveManager>().FromInstance(saves);
        c.Bind<core::LogSystem>().FromInstance(*logSystem);
        c.BindInstance(core::GameVersion{"1.0", core::GameVersionType::QA});
        test_support::BindAddressableManager(c);
        c.BindFactory<online::AddressablesLevelPack::Factory>();
        c.BindFactory<online::AddressablesStrike5LevelPack::Factory>();
        c.BindFactory<online::AddressablesHalloweenLevelPack::Factory>();
        if (withCollector) {
            c.BindInterfacesAndSelfTo<online::LevelPacksAddressablesCollector>().AsSingle().NonLazy();
            // The collector takes several plain ints, told apart only by their id. The ids have to
            // match those it asks for, and the last condition keeps the numbers from reaching
            // other classes.
            auto count = [&c](const char* id, int value) {
                c.Bind<int>().WithId(id).FromInstance(int{value}).WhenInjectedInto<online::LevelPacksAddressablesCollector>();
            };
            count("CountPack", countPack);
            count("LengthPack", kLengthPack);
            count("Strike5CountPack", 0);
            count("Strike5LengthPack", 5);
            count("HalloweenCountPack", 1);
            count("HalloweenLengthPack", kLengthPack);
        }
        // The test's own bindings come after the standard ones and before Build, so non-lazy
        // services among them are created too.
        if (bindMore) bindMore(c);
        auto& bus = c.Bus();
        // Subscribed before Build, because the collector may start packs while the container is
        // being built and those signals have to be recorded.
        _tokens.push_back(bus.Subscribe<online::StartedLoadingLevelPackSignal>(
            [this](const online::StartedLoadingLevelPackSignal& s) { signals.push_back("started " + std::to_string(s.Number)); }));
        // The download time is reduced to "+" for above zero or "0", so the text stays the same
        // however long a transfer takes: pack 2 after 0.4 seconds gives "loaded 2 + " and the
        // source name.
        _tokens.push_back(bus.Subscribe<online::LoadedLevelPackSignal>([this](const online::LoadedLevelPackSignal& s) {
            signals.push_back("loaded " + std::to_string(s.Number) + (s.PackDownloadTime > 0 ? " + " : " 0 ") +
                              online::PackSourceName(s.PackSource));
        }));
        _tokens.push_back(bus.Subscribe<online::SpaceErrorSignal>([this] { signals.push_back("space"); }));
        _tokens.push_back(bus.Subscribe<online::NetworkErrorSignal>([this] { signals.push_back("network"); }));
        _tokens.push_back(bus.Subscribe<online::QuitLoadingLevelPackSignal>([this] { signals.push_back("quit"); }));
        c.Build();
    }
    // The tokens go while the bus they belong to still exists. The null check lets Reset call this
    // before there has been any Start.
    void Stop() {
        _tokens.clear();
        if (container) container->Dispose();
        container.reset();
    }

    online::AddressableManager& Addressables() { return container->Resolve<online::AddressableManager>(); }
    // Only after Start(true); otherwise the collector is not bound.
    online::LevelPacksAddressablesCollector& Collector() {
        return container->Resolve<online::LevelPacksAddressablesCollector>();
    }
    // The caller owns the pack. Held in a local of the test body, it is gone before TearDown ends
    // the container it came from.
    std::unique_ptr<online::AddressablesLevelPack> MakePack(int number) {
        return container->Resolve<online::AddressablesLevelPack::Factory>().Create(number, "0");
    }
    // The signal type has to be one that Start or bindMore declared.
    template <class TSignal>
    void Fire(TSignal signal) {
        container->Bus().Fire(signal);
    }

    // Frames of `dt`, with a little real time for the transfers, until `done`.
    bool FramesUntil(const std::function<bool()>& done, float dt = test_support::HostHarness::kDefaultDt) {
        // The limit is real time, whatever `dt` is: a large step makes game time run faster
        // without shortening the wait for the server.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            harness->Step(1, dt);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        // Asked once more, so a condition met by the very last frame still counts. `done`
        // therefore has to bear being called repeatedly; if it holds at the start, no frame is
        // run.
        return done();
    }
    // Needs a started container; false means that initialisation did not finish before the
    // deadline.
    bool Ready() {
        return FramesUntil([&] { return Addressables().IsInitialized(); });
    }

    test_support::TempDir sources;
    test_support::TempDir readOnly;
    platform::assets::Catalog catalog;
    std::shared_ptr<test_support::LogRecorder> log = std::make_shared<test_support::LogRecorder>();
    // Declared before the log system that is built on it, so it is destroyed later.
    core::BaseLogHandler logHandler;
    // Optional, so that Reset and Clear can end it at a set point instead of with the rig.
    std::optional<core::LogSystem> logSystem;
    std::optional<platform::log::ScopedLogHandler> logScope;
    test_support::ProfileSaveManager saves;
    NetworkSwitch network;
    fs::path cacheFolder;
    // More bindings of a test, made before the container is built.
    std::function<void(platform::di::DiContainer&)> bindMore;
    std::unique_ptr<test_support::HostHarness> harness;
    // Not owned: the component sits on an object of the host, so the pointer is good only from
    // Reset until that host ends.
    app::AsyncManager* async = nullptr;
    std::unique_ptr<platform::di::DiContainer> container;
    std::vector<std::string> signals;

private:
    fs::path _serverRoot;
    std::string _serverUrl;
    std::vector<platform::signals::SubscriptionToken> _tokens;
};

// The local server on a folder of its own for the whole suite.
struct PacksServer {
    PacksServer() {
        server::BackendServerOptions options;
        options.contentDir = root.path();
        // Rate limits far above what a test can reach, so that no request is turned away for
        // coming too fast.
        options.requestsPerSecond = 1e9;
        options.requestBurst = 1e9;
        server = std::make_unique<test_support::BackendServerFixture>(options);
    }
    // Declared before the server, so the folder is there when the server starts and is removed
    // only after it has stopped.
    test_support::TempDir root;
    std::unique_ptr<test_support::BackendServerFixture> server;
};

// Joins the rig to the test framework: one server per suite, a new host and new bundles per test.
// The constructor already reads the server, which works because the framework runs SetUpTestSuite
// before it builds the first fixture.
class PacksWorld : public ::testing::Test, public PacksRig {
protected:
    PacksWorld() : PacksRig(Server().root.path(), Server().server->BaseUrl()) {}
    static void SetUpTestSuite() { suiteServer = new PacksServer(); }
    // The pointer is shared by every suite derived from this class. Clearing it marks the end of
    // this server; the next suite makes its own.
    static void TearDownTestSuite() {
        delete suiteServer;
        suiteServer = nullptr;
    }
    void SetUp() override { Reset(); }
    // Ends host and container after each test while the suite's server is still running.
    void TearDown() override { Clear(); }

private:
    static PacksServer& Server() { return *suiteServer; }
    static inline PacksServer* suiteServer = nullptr;
};

}  // namespace packs_test
