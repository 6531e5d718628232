/*
 * Publishes the configured version record to the container and maps level groups to their names
 * and positions, in the order in which the enum lists its members.
 */
#include "app/version/VersionManagerInstaller.h"

#include "core/logging/LogSystem.h"
#include "platform/di/DiContainer.h"

#include <limits>

namespace app {

void VersionManagerInstaller::InstallBindings() {
    core::LogSystem::Info("Version: " + Settings().Version.Version);
    Container().BindInstance(Settings().Version);
}

std::vector<core::GameLevelGroup> VersionManagerInstaller::GetLevelGroups() {
    const auto& members = core::EnumValues<core::GameLevelGroup>();
    return {members.begin(), members.end()};
}

std::vector<std::string> VersionManagerInstaller::GetLevelGroupsAsString() {
    std::vector<std::string> names;
    for (core::GameLevelGroup group : GetLevelGroups()) names.emplace_back(core::EnumName(group));
    return names;
}

// Counts places in the member list instead of using the enum's numeric value.
int VersionManagerInstaller::PositionOf(core::GameLevelGroup group) {
    const auto& members = core::EnumValues<core::GameLevelGroup>();
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (members[i] == group) return static_cast<int>(i);
    }
    // Larger than a real array's size, so GetLevelGroupValue falls back to the first element for
    // an unknown group.
    return std::numeric_limits<int>::max();
}

}  // namespace app
