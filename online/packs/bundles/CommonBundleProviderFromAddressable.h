#pragma once
// The common bundle provider: once the remote asset manager is ready it
// downloads the group labelled "Common" and holds every request back until
// that download has ended; it loads assets by address (texts, atlases) in
// routines on the async manager and hands them over, caches each loaded
// asset by its address, and answers the host's late-binding atlas requests
// (the nine shared interface atlases, kept referenced by the resource
// guard). IsReady is true while no accepted request is pending; a request
// whose wait was rejected takes its count back, so a failed start never
// holds the scene loads and the menu for the rest of the run. A failed or
// missing load never calls back. Main thread only.

#include "online/packs/IBundleProvider.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"
#include "platform/engine/objects/CallbackList.h"
#include "platform/promise/Promise.h"
#include "platform/routines/Routine.h"

#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace app {
class AsyncManager;
}
namespace platform::assets {
class IRemoteAssetSystem;
}
namespace save {
class ISaveManager;
}

namespace online {

class AddressableManager;
class ResourceGuard;

class CommonBundleProviderFromAddressable final : public IBundleProvider,
                                                  public platform::di::IInitializable,
                                                  public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<IBundleProvider, platform::di::IInitializable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<ResourceGuard&, app::AsyncManager&, AddressableManager&, save::ISaveManager*,
                                        platform::assets::IRemoteAssetSystem&>;
    CommonBundleProviderFromAddressable(ResourceGuard& resourceGuard, app::AsyncManager& asyncManager,
                                        AddressableManager& addressableManager, save::ISaveManager* saveManager,
                                        platform::assets::IRemoteAssetSystem& assets);
    ~CommonBundleProviderFromAddressable() override;

    void Initialize() override {}
    void Dispose() override;
    bool IsReady() const override { return _loadingOps == 0; }
    void GetAssetFromBundleAsync(const std::string& path, AssetCallback callback) override;
    void GetAtlasFromBundleAsync(const std::string& path, AtlasCallback callback) override;
    // The host's atlas request for a tag.
    void GetAtlas(std::string tag, AtlasCallback callback);
    void DisposeAtlas(const std::string& tag);

    int LoadingOps() const { return _loadingOps; }
    // The address of one of the nine shared atlases, or empty.
    static std::string PreloadAddress(const std::string& tag);

private:
    using Cached = std::variant<std::string, std::shared_ptr<const platform::engine::SpriteAtlas>>;
    struct Request;

    void PreloadCommon();
    void Accept(std::shared_ptr<Request> request);
    platform::routines::Routine LoadAssetAsync(std::shared_ptr<Request> request);
    const Cached* FindCached(const std::string& address) const;

    std::vector<std::pair<std::string, Cached>> _cachedBundleObject;
    std::vector<std::pair<std::string, std::string>> _preLoadAtlasNames;
    ResourceGuard& _resourceGuard;
    app::AsyncManager& _asyncManager;
    platform::assets::IRemoteAssetSystem& _assets;
    std::shared_ptr<bool> _isDisposed = std::make_shared<bool>(false);
    // Gone with the provider: routines and promise handlers still out check it.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    int _loadingOps = 0;
    platform::promise::Promise<void> _promise;
    platform::engine::CallbackToken _atlasRequests;
};

}  // namespace online
