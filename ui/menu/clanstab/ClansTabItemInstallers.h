#pragma once
// The small contexts of the clans page's entry templates: each binds the
// entry component on its own object, with its interfaces (its disposal),
// single. The templates hold an ObjectContext with the installer beside it.

#include "platform/di/InstallerComponent.h"

#include <string_view>

namespace ui {

class TeamItemInstaller : public platform::di::InstallerComponent {
public:
    static constexpr std::string_view ClassName = "TeamItemInstaller";
    void InstallBindings() override;
};

class UserItemInstaller : public platform::di::InstallerComponent {
public:
    static constexpr std::string_view ClassName = "UserItemInstaller";
    void InstallBindings() override;
};

}  // namespace ui
