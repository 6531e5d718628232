#pragma once
// Binds the pre-gameplay layer in a level scene's context: the window, made
// at once from its template under the level HUD canvas's window holder
// ("UI2022/Windows"), and the HUD canvas as the context's ICanvas. Nothing
// installs it yet.

#include "platform/di/Installer.h"
#include "platform/engine/scene/Template.h"

namespace ui {

class PreGameplayWindowInstaller : public platform::di::Installer {
public:
    explicit PreGameplayWindowInstaller(platform::engine::Template windowTemplate)
        : _template(std::move(windowTemplate)) {}

    void InstallBindings() override;

private:
    platform::engine::Template _template;
};

}  // namespace ui
