#pragma once
// The remote asset system as the scene manager uses it: initialise once,
// look up the locations of a key, load a scene from a location, download a
// key's missing dependencies. Every operation reports through its handle
// (AssetHandle.h) and may finish in a later frame.

#include "online/packs/AssetHandle.h"
#include "online/packs/ResourceLocation.h"
#include "platform/engine/scene/Scene.h"
#include "platform/promise/Promise.h"

#include <string>
#include <vector>

namespace online {

class IRemoteAssetSystem {
public:
    virtual ~IRemoteAssetSystem() = default;

    // Resolves when the system is ready.
    virtual platform::promise::Promise<void> InitializeAsync() = 0;
    // Succeeds with every location of the key (none: an empty list); fails
    // for a key that is no plain name.
    virtual AssetHandle<std::vector<ResourceLocation>> LoadResourceLocationsAsync(const std::string& key) = 0;
    virtual AssetHandle<SceneInstance> LoadSceneAsync(const ResourceLocation& location,
                                                      platform::engine::LoadSceneMode mode, bool activateOnLoad,
                                                      int priority) = 0;
    // Succeeds (true) once nothing of the key is missing any more.
    virtual AssetHandle<bool> DownloadDependenciesAsync(const std::string& key) = 0;

protected:
    IRemoteAssetSystem() = default;
    IRemoteAssetSystem(const IRemoteAssetSystem&) = default;
    IRemoteAssetSystem& operator=(const IRemoteAssetSystem&) = default;
};

}  // namespace online
