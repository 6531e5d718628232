#pragma once
// The small contexts of the leaderboard page's row templates: each binds
// the row component on its own object, with its interfaces (its disposal),
// single. The templates hold an ObjectContext with the installer beside it.

#include "platform/di/InstallerComponent.h"

#include <string_view>

namespace ui {

class LeaderboardItemInstaller : public platform::di::InstallerComponent {
public:
    static constexpr std::string_view ClassName = "LeaderboardItemInstaller";
    void InstallBindings() override;
};

class LeaderboardTeamItemInstaller : public platform::di::InstallerComponent {
public:
    static constexpr std::string_view ClassName = "LeaderboardTeamItemInstaller";
    void InstallBindings() override;
};

}  // namespace ui
