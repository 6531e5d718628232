#pragma once
// The icon locator the game binds: once the remote asset manager is ready
// (Initialize) it loads the atlas "ResourcesUI.spriteatlas" from the remote
// asset system; requests made before it has arrived wait on the atlas
// promise and are answered right after the cache is warmed, in request
// order; later requests are answered before the call returns. When the
// atlas cannot arrive (no location, a failed load, a rejected ready
// promise) every waiting and later request is answered with no sprite and
// an error is logged once. Main thread only.

#include "online/packs/bundles/AtlasIconLocator.h"
#include "platform/assets/AssetHandle.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"
#include "platform/promise/Promise.h"
#include "platform/routines/Routine.h"

namespace app {
class AsyncManager;
}
namespace platform::assets {
class IRemoteAssetSystem;
}

namespace online {

class AddressableManager;
class IBundleProvider;

class UIIconLocatorAddressable final : public AtlasIconLocator, public platform::di::IInitializable {
public:
    using Interfaces = platform::di::Interfaces<ui::IUIIconLocator, platform::di::IInitializable>;
    using Inject = platform::di::Inject<AddressableManager&, app::AsyncManager&, IBundleProvider*,
                                        platform::assets::IRemoteAssetSystem&>;
    UIIconLocatorAddressable(AddressableManager& addressableManager, app::AsyncManager& asyncManager,
                             IBundleProvider* bundleProvider, platform::assets::IRemoteAssetSystem& assets);
    ~UIIconLocatorAddressable() override;

    void Initialize() override;
    // True once the atlas could not be had: requests are answered with no sprite.
    bool AtlasFailed() const { return _atlasFailed; }

protected:
    void GetIconFromAtlasAsync(std::string_view name, SpriteCallback callback) override;

private:
    platform::routines::Routine AtlasRoutine(std::string address);
    void FailAtlas(const std::string& why);

    app::AsyncManager& _asyncManager;
    IBundleProvider* _bundleProvider;
    platform::promise::Promise<std::shared_ptr<const platform::engine::SpriteAtlas>> _spriteAtlasPromise;
    AddressableManager& _addressableManager;
    platform::assets::IRemoteAssetSystem& _assets;
    bool _atlasFailed = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace online
