#include "fx/effects/EffectsInstaller.h"

#include "fx/effects/aura/FXBoosterAuraInstaller.h"
#include "fx/effects/boosters/FXAdditionalWorkerInstaller.h"
#include "fx/effects/goals/FXFlyingGoalInstaller.h"
#include "fx/effects/outline/FXOutlineInstaller.h"
#include "fx/effects/player/FXPlayerInstaller.h"
#include "fx/audio/IAudioLoader.h"
#include "fx/effects/resources/FXDroppableResource.h"
#include "fx/effects/resources/FXDustInstaller.h"
#include "fx/effects/signs/FXArrowInstaller.h"
#include "fx/effects/signs/FXArrowManager.h"
#include "fx/effects/signs/FXCancelTaskInstaller.h"
#include "fx/effects/signs/FXHammerManagerInstaller.h"
#include "fx/effects/tasks/FXTaskMarkerFailedInstaller.h"
#include "fx/effects/tasks/TaskFailedNotifyHandler.h"
#include "fx/effects/tasks/TaskNotEnoughResourcesHandler.h"
#include "fx/effects/tasks/TaskPathBlockedHandler.h"
#include "fx/effects/tasks/TaskStartNotifyHandler.h"
#include "level/tasks/registry/InteractableManager.h"
#include "level/workers/buildings/BuildingManager.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/Template.h"
#include "ui/framework/IUIIconLocator.h"
#include "ui/framework/UIGameCanvas.h"

#include <string>
#include <utility>
#include <vector>

namespace fx {

namespace {
platform::engine::Template Load(const std::string& name) { return platform::engine::Template::Load(name); }

// The level canvas's child "FXDroppableResources", made when missing; the
// container's default parent without a level canvas.
platform::engine::SceneObject* ResourcesParent(platform::di::DiContainer& container) {
    ui::UIGameCanvas* canvas = container.TryResolve<ui::UIGameCanvas>();
    if (canvas == nullptr) return container.DefaultParent();
    if (platform::engine::SceneObject* child = canvas->gameObject().Find("FXDroppableResources")) return child;
    platform::engine::SceneObject& child = platform::engine::SceneObject::Create("FXDroppableResources");
    child.SetParent(&canvas->gameObject(), false);
    return &child;
}
}  // namespace

void EffectsInstaller::InstallBindings() {
    auto& c = Container();
    const EffectsInstallerSettings& s = Settings();
    // The flying resource icons the win collection uses; the drops
    // themselves are still the stand-in manager's.
    c.BindMemoryPool<FXDroppableResource::Pool>()
        .WithInitialSize(10)
        .FromComponentInNewPrefab(Load(s.DroppableResourceTemplate))
        .UnderTransform([](platform::di::DiContainer& container) { return ResourcesParent(container); })
        .NonLazy();
    c.Install<FXArrowInstaller>(Load(s.ArrowTemplate));
    c.Install<FXHammerManagerInstaller>(Load(s.HammerTemplate));
    c.Install<FXFlyingGoalInstaller>(Load(s.FXFlyingGoalTemplate));
    std::vector<platform::engine::Template> playables;
    playables.reserve(s.FXPlayableTemplates.size());
    for (const std::string& name : s.FXPlayableTemplates) playables.push_back(Load(name));
    c.Install<FXPlayerInstaller>(std::move(playables), c.DefaultParent());
    c.Install<FXOutlineInstaller>(Load(s.OutlineTemplate));
    c.BindInterfacesAndSelfTo<TaskStartNotifyHandler>().AsSingle().NonLazy();
    c.BindMemoryPool<TaskPathBlockedHandler::WhiteKnobPool>()
        .WithId("WhiteKnob")
        .WithInitialSize(2)
        .FromComponentInNewPrefab(Load(s.PathBlockedIconTemplate))
        .NonLazy();
    c.BindMemoryPool<TaskPathBlockedHandler::GreenKnobPool>()
        .WithId("GreenKnob")
        .WithInitialSize(2)
        .FromComponentInNewPrefab(Load(s.PathBlockedIconGreenTemplate))
        .NonLazy();
    c.BindInterfacesAndSelfTo<TaskPathBlockedHandler>().AsSingle().NonLazy();
    c.BindInterfacesAndSelfTo<TaskNotEnoughResourcesHandler>().AsSingle().NonLazy();
    c.BindInterfacesAndSelfTo<TaskFailedNotifyHandler>().AsSingle().NonLazy();
    c.Install<FXTaskMarkerFailedInstaller>(Load(s.FXTaskMarkerFailedTemplate));
    c.Install<FXAdditionalWorkerInstaller>(Load(s.FXAdditionalWorkerTemplate));
    c.Install<FXDustInstaller>(Load(s.DustTemplate));
    c.Install<FXBoosterAuraInstaller>(Load(s.FXBoosterAuraTemplate));
    c.Install<FXCancelTaskInstaller>(Load(s.FXCancelTask));
}

}  // namespace fx
