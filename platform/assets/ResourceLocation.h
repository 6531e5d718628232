#pragma once
// Where the remote asset system found an asset: the key it was asked for,
// the file that holds it once its bundle is on the device, the bundle and
// the asset's kind ("scene", "text", "atlas"). A loaded scene is reported as
// its engine handle.

#include "platform/engine/scene/Scene.h"

#include <filesystem>
#include <string>

namespace platform::assets {

struct ResourceLocation {
    std::string PrimaryKey;
    std::filesystem::path InternalId;
    std::string Bundle;
    std::string ResourceType;
};

struct SceneInstance {
    platform::engine::Scene Scene;
};

}  // namespace platform::assets
