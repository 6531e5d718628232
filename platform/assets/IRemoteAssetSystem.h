#pragma once
// The remote asset system as the game uses it: initialise once (the
// content catalog), look up the locations of a key (an address or a
// label), ask what a key still needs to download, download a key's missing
// bundles into the bundle cache with byte progress, load scenes, texts and
// sprite atlases from cached bundles (downloading the bundle first when it
// is missing), reload the catalog, and reach the bundle cache's versions.
// Every operation reports through its handle (AssetHandle.h) and may finish
// in a later frame; failures carry the kinds of AssetErrors.h. Main thread
// only.

#include "platform/assets/AssetHandle.h"
#include "platform/assets/ResourceLocation.h"
#include "platform/engine/render/SpriteAtlas.h"
#include "platform/engine/scene/Scene.h"

#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform::assets {

class IRemoteAssetSystem {
public:
    // Told of every failure of an operation: its name and the exception.
    using ExceptionHandler = std::function<void(const std::string& operation, std::exception_ptr error)>;

    virtual ~IRemoteAssetSystem() = default;

    // Succeeds once a catalog is in use (the server's, else the copy kept
    // from an earlier run); fails when neither could be read (the system
    // then knows no asset).
    virtual AssetHandle<bool> InitializeAsync() = 0;
    // Succeeds with every location of the key (none: an empty list); fails
    // for a key that is no plain name.
    virtual AssetHandle<std::vector<ResourceLocation>> LoadResourceLocationsAsync(const std::string& key) = 0;
    virtual AssetHandle<SceneInstance> LoadSceneAsync(const ResourceLocation& location,
                                                      platform::engine::LoadSceneMode mode, bool activateOnLoad,
                                                      int priority) = 0;
    virtual AssetHandle<std::string> LoadAssetTextAsync(const ResourceLocation& location) = 0;
    virtual AssetHandle<std::shared_ptr<const platform::engine::SpriteAtlas>> LoadSpriteAtlasAsync(
        const ResourceLocation& location) = 0;
    // Bytes the keys still need: the sizes of their bundles not in the cache.
    virtual AssetHandle<std::int64_t> GetDownloadSizeAsync(const std::vector<std::string>& keys) = 0;
    // Succeeds (true) once nothing of the keys (their union) is missing any more.
    virtual AssetHandle<bool> DownloadDependenciesAsync(const std::vector<std::string>& keys) = 0;
    AssetHandle<bool> DownloadDependenciesAsync(const std::string& key) {
        return DownloadDependenciesAsync(std::vector<std::string>{key});
    }

    // The catalog at a path of the device (or an address), in place of the
    // catalogs in use once it has loaded.
    virtual AssetHandle<bool> LoadContentCatalogAsync(const std::string& pathOrUrl) = 0;
    // The identifiers of catalogs whose copy on the content server differs.
    virtual AssetHandle<std::vector<std::string>> CheckForCatalogUpdates() = 0;
    virtual AssetHandle<bool> UpdateCatalogs(const std::vector<std::string>& catalogs) = 0;
    // Forgets every catalog in use.
    virtual void ClearResourceLocators() = 0;

    // The bundle cache: its folders, the cached versions of a bundle, and the
    // removal of one version (only inside the cache; false when not there).
    virtual std::vector<std::filesystem::path> GetCachePaths() const = 0;
    virtual std::vector<std::string> GetCachedVersions(const std::string& bundleName) const = 0;
    virtual bool ClearCachedVersion(const std::string& bundleName, const std::string& hash) = 0;

    // Handlers of every failure; Add keeps those already there.
    virtual int AddExceptionHandler(ExceptionHandler handler) = 0;
    virtual void RemoveExceptionHandler(int id) = 0;

protected:
    IRemoteAssetSystem() = default;
    IRemoteAssetSystem(const IRemoteAssetSystem&) = default;
    IRemoteAssetSystem& operator=(const IRemoteAssetSystem&) = default;
};

}  // namespace platform::assets
