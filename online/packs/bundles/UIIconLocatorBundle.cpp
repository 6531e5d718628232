/*
 * Answers icon requests from an atlas that the bundle provider delivers by callback, and queues
 * them until SaveAndCachedAtlas has stored it.
 */
#include "online/packs/bundles/UIIconLocatorBundle.h"

#include "online/packs/IBundleProvider.h"

namespace online {

UIIconLocatorBundle::UIIconLocatorBundle(IBundleProvider& bundleProvider) {
    std::weak_ptr<bool> alive = _alive;
    // A provider with the atlas cached may call back inside this constructor; the members, _alive
    // included, are already initialized by then.
    bundleProvider.GetAtlasFromBundleAsync(kBundleAtlasAddress,
                                           [this, alive](std::shared_ptr<const platform::engine::SpriteAtlas> atlas) {
                                               if (!alive.expired()) SaveAndCachedAtlas(std::move(atlas));
                                           });
}

UIIconLocatorBundle::~UIIconLocatorBundle() { _alive.reset(); }

void UIIconLocatorBundle::GetIconFromAtlasAsync(std::string_view name, SpriteCallback callback) {
    if (_spriteAtlas != nullptr) {
        Answer(name, callback);
        return;
    }
    _requestQueue.emplace_back(std::string(name), std::move(callback));
}

}  // namespace online
