#pragma once
// Loads the text of an asset (a designer record) from a location the remote
// asset system found. The handle may finish in a later frame; a location
// that cannot be read fails it. Main thread only.

#include "online/packs/AssetHandle.h"
#include "online/packs/ResourceLocation.h"

#include <string>

namespace online {

class IAssetLoader {
public:
    virtual ~IAssetLoader() = default;
    virtual AssetHandle<std::string> LoadAssetTextAsync(const ResourceLocation& location) = 0;
};

}  // namespace online
