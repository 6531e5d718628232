#pragma once
// Binds the two pools of rising amounts (15 instances each of the "Positive"
// and "Negative" templates under the HUD canvas child "FXFloatingResources",
// made at once) and FXFloatingResourcesManager, made at once. Run by the
// level effects installer with its templates.

#include "platform/di/Installer.h"
#include "platform/engine/scene/Template.h"

#include <utility>

namespace fx {

class FXFloatingResourcesInstaller : public platform::di::Installer {
public:
    FXFloatingResourcesInstaller(platform::engine::Template positive, platform::engine::Template negative)
        : FloatingResourceTemplate(std::move(positive)), FloatingResourceNegativeTemplate(std::move(negative)) {}
    void InstallBindings() override;

    // The pools alone (for rigs that bind their own manager).
    static void BindPools(platform::di::DiContainer& container, const platform::engine::Template& positive,
                          const platform::engine::Template& negative);

    platform::engine::Template FloatingResourceTemplate;
    platform::engine::Template FloatingResourceNegativeTemplate;
};

}  // namespace fx
