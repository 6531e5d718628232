#pragma once
// The menu scene's installer of the Multiple test buttons: in a developer build
// binds their factory (new copies of Template) and their list; in a
// player's build binds nothing.

#include "platform/di/Installer.h"

#include <string>

namespace ui {

class UIDevMultipleTestButtonInstaller : public platform::di::Installer {
public:
    static constexpr const char* kTemplate = "ui/menu/DevMultipleTestButton";
    explicit UIDevMultipleTestButtonInstaller(std::string buttonTemplate = kTemplate) : Template(std::move(buttonTemplate)) {}
    void InstallBindings() override;

    std::string Template;
};

}  // namespace ui
