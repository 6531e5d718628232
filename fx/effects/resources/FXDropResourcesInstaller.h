#pragma once
// Binds the flying resource icons' pool (10 instances of the droppable
// template under the HUD canvas child "FXDroppableResources", made at once),
// the quick-resources box and swirl templates for FXDropResourcesManager
// only, and the manager, made at once. Run by the level effects installer
// with its templates.

#include "platform/di/Installer.h"
#include "platform/engine/scene/Template.h"

#include <utility>

namespace fx {

class FXDropResourcesInstaller : public platform::di::Installer {
public:
    FXDropResourcesInstaller(platform::engine::Template droppableResourceTemplate,
                             platform::engine::Template quickResourcesBoxTemplate,
                             platform::engine::Template swirlImageEffectTemplate)
        : DroppableResourceTemplate(std::move(droppableResourceTemplate)),
          FXQuickResourcesBoxTemplate(std::move(quickResourcesBoxTemplate)),
          FXSwirlImageEffectTemplate(std::move(swirlImageEffectTemplate)) {}
    void InstallBindings() override;

    // The pool alone (for rigs and benches that bind their own manager).
    static void BindResourcePool(platform::di::DiContainer& container, const platform::engine::Template& droppable);

    platform::engine::Template DroppableResourceTemplate;
    platform::engine::Template FXQuickResourcesBoxTemplate;
    platform::engine::Template FXSwirlImageEffectTemplate;
};

}  // namespace fx
