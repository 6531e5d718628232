#pragma once
// The project's installer asset of the reward effects
// (content/settings/ProjectEffectsInstaller.json names each template under
// prefabs/). In the project context it declares the two landing-point
// signals, binds the reward icon pool (initial size 3, under the overlay
// canvas's "UI2022/Pools/FX/DroppableItems") and FXDroppableItemManager,
// made at once, and installs the likes (Like), the flying icons (Icon), the
// win stars (Star) and the chest items (FXChestTemplate), in that order. A
// template that is not named is not installed.

#include "platform/di/SettingsInstaller.h"

#include <string>

namespace fx {

struct ProjectEffectsInstallerSettings {
    std::string FXDroppableTemplate;
    std::string Like;
    std::string Icon;
    std::string Star;
    std::string FXChestTemplate;
};
PLATFORM_JSON_RECORD_WITH_DEFAULT(ProjectEffectsInstallerSettings, FXDroppableTemplate, Like, Icon, Star, FXChestTemplate)

class ProjectEffectsInstaller : public platform::di::SettingsInstaller<ProjectEffectsInstallerSettings> {
public:
    ProjectEffectsInstaller() : SettingsInstaller("ProjectEffectsInstaller") {}
    explicit ProjectEffectsInstaller(ProjectEffectsInstallerSettings settings)
        : SettingsInstaller("ProjectEffectsInstaller", std::move(settings)) {}

    void InstallBindings() override;

    static constexpr int kDroppablePoolSize = 3;
};

}  // namespace fx
