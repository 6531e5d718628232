#pragma once
// The local stand-in of the asset loader: the location's file is read at
// once; a file that cannot be read fails the handle naming it.

#include "online/packs/IAssetLoader.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace online {

class LocalAssetLoader final : public IAssetLoader {
public:
    AssetHandle<std::string> LoadAssetTextAsync(const ResourceLocation& location) override {
        std::ifstream file(location.InternalId, std::ios::binary);
        if (!file) {
            return AssetHandle<std::string>::Failed(std::make_exception_ptr(
                std::runtime_error("[LocalAssetLoader] cannot read \"" + location.InternalId.string() + "\"")));
        }
        std::ostringstream text;
        text << file.rdbuf();
        return AssetHandle<std::string>::Succeeded(text.str());
    }
};

}  // namespace online
