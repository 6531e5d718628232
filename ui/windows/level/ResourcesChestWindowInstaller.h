#pragma once
// Binds the resources chest window in a level scene's context: made at once
// from its template under the level HUD canvas's child "ResourcesChest".
// The HUD canvas's installer already binds that canvas as the context's
// ICanvas (a second binding would make every ICanvas consumer ambiguous).
// Declares ResourcesChestWindowShownSignal unless the level window
// manager's installer has. Nothing installs it yet.

#include "platform/di/Installer.h"
#include "platform/engine/scene/Template.h"

namespace ui {

class ResourcesChestWindowInstaller : public platform::di::Installer {
public:
    explicit ResourcesChestWindowInstaller(platform::engine::Template windowTemplate)
        : _template(std::move(windowTemplate)) {}

    void InstallBindings() override;

private:
    platform::engine::Template _template;
};

}  // namespace ui
