#pragma once
// Where the remote asset system found an asset: the key it was asked for and
// the file that holds it. A loaded scene is reported as its engine handle.

#include "platform/engine/scene/Scene.h"

#include <filesystem>
#include <string>

namespace online {

struct ResourceLocation {
    std::string PrimaryKey;
    std::filesystem::path InternalId;
};

struct SceneInstance {
    platform::engine::Scene Scene;
};

}  // namespace online
