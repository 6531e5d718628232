#pragma once
// Binds the menu tutorial window in a context with a sub-canvas of its own:
// the window is made once, at once, from the installer's template under the
// sub-canvas's child "Windows", and that sub-canvas becomes the context's
// ICanvas. Nothing installs it yet (the project-wide window is made by the
// menu tutorial queue's installer).

#include "platform/di/Installer.h"
#include "platform/engine/scene/Template.h"

namespace story {

class MenuTutorialWindowInstaller : public platform::di::Installer {
public:
    explicit MenuTutorialWindowInstaller(platform::engine::Template windowTemplate)
        : _template(std::move(windowTemplate)) {}

    void InstallBindings() override;

private:
    platform::engine::Template _template;
};

}  // namespace story
