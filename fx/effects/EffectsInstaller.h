#pragma once
// The level scene's effects installer asset: holds the templates of the
// level effects (content/settings/EffectsInstaller.json names them under
// content/prefabs/) and installs, in a fixed order, each effect's installer
// with its own template: rising amounts, resource drops (with the flying
// resource icons' pool), arrow, hammer, firework rockets, the flying goals,
// the effect player (with the effect templates it warms up, under the
// context's default parent), outlines, the task notification handlers with
// the path knob pools, the failed-task markers, the pre-level boosters'
// icons, the dust clouds, the start pack's aura, the cancel signs, then the
// start pack pop-up and the upgrade-buildings flights. Listed in a level scene
// after the installers of the HUD canvas, the task manager and the
// interactable registry, whose bindings and signals the effects use.

#include "platform/di/SettingsInstaller.h"

#include <string>
#include <vector>

namespace fx {

struct EffectsInstallerSettings {
    std::string FloatingResourceTemplate;
    std::string FloatingResourceNegativeTemplate;
    std::string DroppableResourceTemplate;
    std::string FXQuickResourcesBoxTemplate;
    std::string FXSwirlImageEffectTemplate;
    std::string ArrowTemplate;
    std::string HammerTemplate;
    std::string FireworkRocketTemplate;
    std::string FireworkRocketAimTemplate;
    std::string FXFlyingGoalTemplate;
    std::vector<std::string> FXPlayableTemplates;
    std::string OutlineTemplate;
    std::string PathBlockedIconTemplate;
    std::string PathBlockedIconGreenTemplate;
    std::string FXTaskMarkerFailedTemplate;
    std::string FXAdditionalWorkerTemplate;
    std::string DustTemplate;
    std::string FXBoosterAuraTemplate;
    std::string FXCancelTask;
};
PLATFORM_JSON_RECORD(EffectsInstallerSettings, FloatingResourceTemplate, FloatingResourceNegativeTemplate,
                     DroppableResourceTemplate, FXQuickResourcesBoxTemplate, FXSwirlImageEffectTemplate, ArrowTemplate,
                     HammerTemplate, FireworkRocketTemplate, FireworkRocketAimTemplate, FXFlyingGoalTemplate,
                     FXPlayableTemplates, OutlineTemplate, PathBlockedIconTemplate, PathBlockedIconGreenTemplate,
                     FXTaskMarkerFailedTemplate, FXAdditionalWorkerTemplate, DustTemplate, FXBoosterAuraTemplate,
                     FXCancelTask)

class EffectsInstaller : public platform::di::SettingsInstaller<EffectsInstallerSettings> {
public:
    static constexpr const char* kAsset = "EffectsInstaller";

    EffectsInstaller() : SettingsInstaller(kAsset) {}
    explicit EffectsInstaller(EffectsInstallerSettings settings) : SettingsInstaller(kAsset, std::move(settings)) {}

    void InstallBindings() override;
};

}  // namespace fx
