#pragma once
// The resource chooser's installer asset
// (content/settings/UISelectableResourcesManagerInstaller.json): binds the
// bubble pool (2 bubbles from SelectableResourcesPrefab under the HUD canvas
// child "SelectableResources"), the button pool (2 buttons from
// SelectableResourcesButtonPrefab, moved under a bubble's "Buttons" child
// while shown) and UISelectableResourcesManager, all made at once. Listed
// after the HUD canvas's installer, which declares the two chooser signals.

#include "platform/di/SettingsInstaller.h"

#include <string>

namespace ui {

struct UISelectableResourcesManagerInstallerSettings {
    std::string SelectableResourcesPrefab;
    std::string SelectableResourcesButtonPrefab;
};
PLATFORM_JSON_RECORD(UISelectableResourcesManagerInstallerSettings, SelectableResourcesPrefab,
                     SelectableResourcesButtonPrefab)

class UISelectableResourcesManagerInstaller
    : public platform::di::SettingsInstaller<UISelectableResourcesManagerInstallerSettings> {
public:
    static constexpr const char* kAsset = "UISelectableResourcesManagerInstaller";

    UISelectableResourcesManagerInstaller() : SettingsInstaller(kAsset) {}
    explicit UISelectableResourcesManagerInstaller(UISelectableResourcesManagerInstallerSettings settings)
        : SettingsInstaller(kAsset, std::move(settings)) {}

    void InstallBindings() override;
};

}  // namespace ui
