#pragma once
// The remote asset system over a content server and a bundle cache in the
// data folder (BundleCache.h). The catalog is "catalog.json" at the remote
// load path; a copy of the last one read is kept in the cache folder and
// used when the server cannot be reached. A bundle's file is fetched from
// the remote load path, checked against the catalog's size and SHA-256 and
// only then stored; the checking and unpacking run on a worker thread, the
// transfer on the HTTP client's. Two requests for one bundle share one
// transfer. Handles settle on the main thread (through the dispatcher).
//
// Protocol: create, use and destroy on the main thread of a host; handles
// still pending when it goes never settle.

#include "platform/assets/BundleCache.h"
#include "platform/assets/Catalog.h"
#include "platform/assets/IRemoteAssetSystem.h"

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace platform::dispatch {
class MainThreadDispatcher;
}
namespace platform::net {
class HttpClient;
class HttpRequest;
class HttpResponse;
}
namespace platform::storage {
class BackgroundWorker;
}

namespace platform::assets {

struct RemoteAssetSettings {
    // The content server's folder of this build's catalog and bundles, ending
    // in "/"; empty: only the kept catalog and the cache are used.
    std::string RemoteLoadPath;
    std::filesystem::path CacheFolder;
    int CatalogTimeoutSeconds = 10;
    // Whole seconds for one bundle's transfer; 0: no limit.
    int BundleTimeoutSeconds = 120;
};

class RemoteAssetSystem final : public IRemoteAssetSystem {
public:
    RemoteAssetSystem(platform::dispatch::MainThreadDispatcher& dispatcher, RemoteAssetSettings settings);
    ~RemoteAssetSystem() override;
    RemoteAssetSystem(const RemoteAssetSystem&) = delete;
    RemoteAssetSystem& operator=(const RemoteAssetSystem&) = delete;

    AssetHandle<bool> InitializeAsync() override;
    AssetHandle<std::vector<ResourceLocation>> LoadResourceLocationsAsync(const std::string& key) override;
    AssetHandle<SceneInstance> LoadSceneAsync(const ResourceLocation& location, platform::engine::LoadSceneMode mode,
                                              bool activateOnLoad, int priority) override;
    AssetHandle<std::string> LoadAssetTextAsync(const ResourceLocation& location) override;
    AssetHandle<std::shared_ptr<const platform::engine::SpriteAtlas>> LoadSpriteAtlasAsync(
        const ResourceLocation& location) override;
    AssetHandle<std::int64_t> GetDownloadSizeAsync(const std::vector<std::string>& keys) override;
    using IRemoteAssetSystem::DownloadDependenciesAsync;
    AssetHandle<bool> DownloadDependenciesAsync(const std::vector<std::string>& keys) override;
    AssetHandle<bool> LoadContentCatalogAsync(const std::string& pathOrUrl) override;
    AssetHandle<std::vector<std::string>> CheckForCatalogUpdates() override;
    AssetHandle<bool> UpdateCatalogs(const std::vector<std::string>& catalogs) override;
    void ClearResourceLocators() override;
    std::vector<std::filesystem::path> GetCachePaths() const override;
    std::vector<std::string> GetCachedVersions(const std::string& bundleName) const override;
    bool ClearCachedVersion(const std::string& bundleName, const std::string& hash) override;
    int AddExceptionHandler(ExceptionHandler handler) override;
    void RemoveExceptionHandler(int id) override;

    const Catalog& CurrentCatalog() const { return _catalog; }
    // Transfers and cache writes whose answer has not reached the main
    // thread yet: a caller that steps frames on a clock of its own (a test)
    // can wait for none before its next frame, so that downloads take no
    // frames, however long they take.
    std::size_t OperationsInFlight() const;
    const BundleCache& Cache() const { return _cache; }
    // A plain address: a name or a relative path (no "..", backslash or NUL).
    static bool IsPlainKey(const std::string& key);

private:
    struct BundleJob;
    using JobDone = std::function<void(std::exception_ptr)>;

    // Calls `done` once the catalog's version of the bundle is cached (at
    // once when it is), with the failure otherwise.
    std::shared_ptr<BundleJob> EnsureBundle(const CatalogBundle& bundle, JobDone done);
    void FinishJob(const std::string& bundle, std::exception_ptr failure);
    void Report(const std::string& operation, std::exception_ptr error);
    // Every transfer goes through here, so OperationsInFlight counts it.
    void Send(platform::net::HttpRequest request, std::function<void(const platform::net::HttpResponse&)> answered);
    void UseCatalog(Catalog catalog, const std::string& text);
    template <class T>
    void FailWith(AssetHandle<T>& handle, const std::string& operation, std::exception_ptr error);

    platform::dispatch::MainThreadDispatcher& _dispatcher;
    RemoteAssetSettings _settings;
    BundleCache _cache;
    Catalog _catalog;
    std::string _catalogText;
    std::unique_ptr<platform::net::HttpClient> _http;
    std::unique_ptr<platform::storage::BackgroundWorker> _worker;
    std::map<std::string, std::shared_ptr<BundleJob>> _jobs;
    std::size_t _transfers = 0;
    std::map<int, ExceptionHandler> _handlers;
    int _nextHandler = 1;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace platform::assets
