#pragma once
// The twin icon locator over the common bundle provider: it asks for the
// atlas "Assets/Atlases/ResourcesUI/ResourcesUI.spriteatlas" when made and
// keeps requests made before it arrives in a queue. No installer binds it.

#include "online/packs/bundles/AtlasIconLocator.h"
#include "platform/di/Inject.h"

namespace online {

class IBundleProvider;

class UIIconLocatorBundle final : public AtlasIconLocator {
public:
    static constexpr const char* kBundleAtlasAddress = "Assets/Atlases/ResourcesUI/ResourcesUI.spriteatlas";

    using Inject = platform::di::Inject<IBundleProvider&>;
    explicit UIIconLocatorBundle(IBundleProvider& bundleProvider);
    ~UIIconLocatorBundle() override;

protected:
    void GetIconFromAtlasAsync(std::string_view name, SpriteCallback callback) override;

private:
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace online
