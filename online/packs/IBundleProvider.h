#pragma once
// The game's door to shared content of the remote asset system, by
// address: texts (records, sounds' bytes) and sprite atlases. Ready while
// no load of its own is pending; the scene load step and the menu state
// wait for it. A callback is called at most once: with the asset, with
// nothing when the address holds an asset of another kind, or not at all
// when the load fails.

#include "platform/engine/render/SpriteAtlas.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace online {

class IBundleProvider {
public:
    using AssetCallback = std::function<void(std::optional<std::string>)>;
    using AtlasCallback = std::function<void(std::shared_ptr<const platform::engine::SpriteAtlas>)>;

    virtual ~IBundleProvider() = default;
    virtual bool IsReady() const = 0;
    virtual void GetAssetFromBundleAsync(const std::string& assetPath, AssetCallback callback) = 0;
    virtual void GetAtlasFromBundleAsync(const std::string& assetPath, AtlasCallback callback) = 0;

protected:
    IBundleProvider() = default;
    IBundleProvider(const IBundleProvider&) = default;
    IBundleProvider& operator=(const IBundleProvider&) = default;
};

}  // namespace online
