#pragma once
// Binds a building's state icon in its sub-container: the four icon
// renderers under their ids for the BuildingStateIcon only, then the first
// BuildingStateIcon on the object or below. Document fields: "PossibleUpdate",
// "UnpossibleUpdate", "PossibleBuild", "UnpossibleBuild" (designer reference
// paths to objects with a sprite renderer).

#include "platform/di/InstallerComponent.h"

#include <string>

namespace platform::engine {
class SpriteRenderer;
}

namespace level {

class BuildingStateIconInstaller : public platform::di::InstallerComponent {
public:
    platform::engine::SpriteRenderer* PossibleUpdate = nullptr;
    platform::engine::SpriteRenderer* UnpossibleUpdate = nullptr;
    platform::engine::SpriteRenderer* PossibleBuild = nullptr;
    platform::engine::SpriteRenderer* UnpossibleBuild = nullptr;

    void ReadFields(const nlohmann::json& fields) override;
    void InstallBindings() override;

private:
    platform::engine::SpriteRenderer* Resolve(platform::engine::SpriteRenderer* set, const std::string& path) const;

    std::string _possibleUpdatePath;
    std::string _unpossibleUpdatePath;
    std::string _possibleBuildPath;
    std::string _unpossibleBuildPath;
};

}  // namespace level
