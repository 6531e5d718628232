/*
 * Gives asset tests one content server per suite and an emptied content folder per test. A test
 * writes source files, builds them into the folder the server publishes, makes an asset system
 * pointed at that server, and steps frames until its handles are done. The server and its folder
 * are static, so tests of a suite share them one after another.
 */
#pragma once
// The remote asset system on the headless host against the local server:
// bundles built from small files into the server's content folder
// ("<root>/1.0/bundles/"), a bundle cache in the host's data folder, and
// frames stepped (with a little real time for the transfers' threads) until
// a handle settles.

#include "platform/assets/BundleBuilder.h"
#include "platform/assets/RemoteAssetSystem.h"
#include "tests/support/BackendServerFixture.h"
#include "tests/support/HostFixture.h"
#include "tests/support/Paths.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace assets_test {

namespace fs = std::filesystem;

inline void WriteFile(const fs::path& path, const std::string& text) {
    // The stream does not create folders itself. It is a temporary, so the file is flushed and
    // closed when the statement ends, before a server can be asked for it; binary mode keeps the
    // byte count exact.
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

inline std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class AssetsWorld : public test_support::HostFixture {
protected:
    static void SetUpTestSuite() {
        root = new test_support::TempDir();
        server::BackendServerOptions options;
        options.contentDir = root->path();
        // Limits this high keep the server's request throttling out of the tests.
        options.requestsPerSecond = 1e9;
        options.requestBurst = 1e9;
        server = new test_support::BackendServerFixture(options);
    }
    static void TearDownTestSuite() {
        // The server goes first because it was configured with the folder's path.
        delete server;
        delete root;
    }
    void SetUp() override {
        // Only the entries are removed; the root itself must stay, since the running server keeps
        // using it.
        for (const auto& entry : fs::directory_iterator(root->path())) fs::remove_all(entry.path());
    }

    fs::path Bundles() const { return root->path() / "1.0" / "bundles"; }
    std::string RemotePath() const { return server->BaseUrl() + "/cdn/1.0/bundles/"; }
    fs::path Cache() const { return dataPath() / "bundles"; }

    // A source file of the build (outside the server's folder).
    fs::path Source(const std::string& name, const std::string& text) {
        const fs::path file = _sources.path() / name;
        WriteFile(file, text);
        return file;
    }
    platform::assets::Catalog Build(const std::vector<platform::assets::GroupSource>& groups) {
        return platform::assets::BuildBundles(groups, Bundles());
    }

    // An empty cache path selects the default folder, so two systems made that way in one test
    // share their cached bundles.
    std::unique_ptr<platform::assets::RemoteAssetSystem> MakeSystem(std::string remotePath, fs::path cache = {}) {
        platform::assets::RemoteAssetSettings settings;
        settings.RemoteLoadPath = std::move(remotePath);
        settings.CacheFolder = cache.empty() ? Cache() : std::move(cache);
        settings.CatalogTimeoutSeconds = 5;
        settings.BundleTimeoutSeconds = 5;
        return std::make_unique<platform::assets::RemoteAssetSystem>(host().Dispatcher(), std::move(settings));
    }

    // Steps until the predicate holds or ten seconds of real time have passed. The predicate runs
    // before each step and once more for the result, so it must tolerate being called again after
    // it was true.
    bool FramesUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            Step();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return done();
    }
    // True means only that the operation ended; callers still have to check its status for
    // failure.
    template <class T>
    bool Settle(const platform::assets::AssetHandle<T>& handle) {
        return FramesUntil([&] { return handle.IsDone(); });
    }

    static inline test_support::TempDir* root = nullptr;
    static inline test_support::BackendServerFixture* server = nullptr;

private:
    test_support::TempDir _sources;
};

}  // namespace assets_test
