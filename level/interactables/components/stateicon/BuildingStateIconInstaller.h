#pragma once
// Binds a building's state icon in its sub-container: the four icon
// renderers under their ids for the BuildingStateIcon only, then the first
// BuildingStateIcon on the object or below. Document fields: "PossibleUpdate",
// "UnpossibleUpdate", "PossibleBuild", "UnpossibleBuild" (scene paths to
// objects with a sprite renderer).

#include "platform/di/InstallerComponent.h"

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

    void DescribeFields(platform::engine::FieldVisitor& fields) override;
    void InstallBindings() override;
};

}  // namespace level
