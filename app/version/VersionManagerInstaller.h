#pragma once
// The version installer asset and the level-group helpers.
//
// InstallBindings logs "Version: " + the version text at info level, then
// binds the GameVersion record (read from
// content/settings/VersionManagerInstaller.json) for injection:
//
//   {"Version": {"Version": "1.0.0.1", "VersionType": 1}}
//
// The helpers pick a per-group designer value: GetLevelGroupValue(group,
// values) is the element at the group's position among A..E, the first one
// when the array is shorter.

#include "core/text/EnumExtensions.h"
#include "core/runtime/Exceptions.h"
#include "core/runtime/GameVersion.h"
#include "core/enums/GameLevelGroup.h"
#include "platform/di/SettingsInstaller.h"

#include <span>
#include <string>
#include <vector>

namespace core {
PLATFORM_JSON_RECORD(GameVersion, Version, VersionType)
}  // namespace core

namespace app {

struct VersionManagerSettings {
    core::GameVersion Version;
};
PLATFORM_JSON_RECORD(VersionManagerSettings, Version)

class VersionManagerInstaller : public platform::di::SettingsInstaller<VersionManagerSettings> {
public:
    VersionManagerInstaller() : SettingsInstaller("VersionManagerInstaller") {}
    explicit VersionManagerInstaller(VersionManagerSettings settings)
        : SettingsInstaller("VersionManagerInstaller", std::move(settings)) {}

    void InstallBindings() override;

    static std::vector<core::GameLevelGroup> GetLevelGroups();
    // "A" to "E".
    static std::vector<std::string> GetLevelGroupsAsString();

    // core::ArgumentException for an empty array.
    template <class T>
    static const T& GetLevelGroupValue(core::GameLevelGroup group, std::span<const T> values) {
        if (values.empty()) throw core::ArgumentException("GetLevelGroupValue: no values for level group " + core::EnumToString(group));
        const auto index = static_cast<std::size_t>(PositionOf(group));
        return index < values.size() ? values[index] : values.front();
    }
    template <class T>
    static const T& GetLevelGroupValue(core::GameLevelGroup group, const std::vector<T>& values) {
        return GetLevelGroupValue(group, std::span<const T>(values));
    }
    // a for A, b for B, c for C, D and E.
    template <class T>
    static const T& GetLevelGroupValue(core::GameLevelGroup group, const T& a, const T& b, const T& c) {
        switch (group) {
            case core::GameLevelGroup::A: return a;
            case core::GameLevelGroup::B: return b;
            default: return c;
        }
    }

private:
    // The group's position among the declared values; past the end for a
    // value that is no member.
    static int PositionOf(core::GameLevelGroup group);
};

}  // namespace app
