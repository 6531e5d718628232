/*
 * Assembles the level effects in one container. The settings hold template names; each is loaded
 * here, while the bindings are installed, and passed to the sub-installer or pool that makes
 * objects from it. The task notification handlers are bound directly, without an installer of
 * their own, and two icon pools are bound next to the handler whose types they use.
 */
#include "fx/effects/EffectsInstaller.h"

#include "fx/effects/aura/FXBoosterAuraInstaller.h"
#include "fx/effects/boosters/FXAdditionalWorkerInstaller.h"
#include "fx/effects/goals/FXFlyingGoalInstaller.h"
#include "fx/effects/outline/FXOutlineInstaller.h"
#include "fx/effects/player/FXPlayerInstaller.h"
#include "fx/effects/resources/FXDropResourcesInstaller.h"
#include "fx/effects/resources/FXDustInstaller.h"
#include "fx/effects/resources/FXFloatingResourcesInstaller.h"
#include "fx/effects/rockets/FXFireworkRocketManagerInstaller.h"
#include "fx/effects/signs/FXArrowInstaller.h"
#include "fx/effects/signs/FXArrowManager.h"
#include "fx/effects/signs/FXCancelTaskInstaller.h"
#include "fx/effects/signs/FXHammerManagerInstaller.h"
#include "fx/effects/tasks/FXTaskMarkerFailedInstaller.h"
#include "fx/effects/tasks/TaskFailedNotifyHandler.h"
#include "fx/effects/tasks/TaskNotEnoughResourcesHandler.h"
#include "fx/effects/tasks/TaskPathBlockedHandler.h"
#include "fx/effects/tasks/TaskStartNotifyHandler.h"
#include "fx/effects/upgrade/FXStartPackInstaller.h"
#include "fx/effects/upgrade/FXUpgradeBuildingInstaller.h"
#include "level/tasks/registry/InteractableManager.h"
#include "level/workers/buildings/BuildingManager.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/Template.h"
#include "ui/framework/canvases/UIGameCanvas.h"
#include "ui/framework/locators/IUIIconLocator.h"

#include <string>
#include <utility>
#include <vector>

namespace fx {

namespace {
platform::engine::Template Load(const std::string& name) { return platform::engine::Template::Load(name); }
}  // namespace

void EffectsInstaller::InstallBindings() {
    auto& c = Container();
    const EffectsInstallerSettings& s = Settings();
    // The arguments share one type, so the compiler would not notice a swapped pair: the ordinary
    // template goes first, the negative one second.
    c.Install<FXFloatingResourcesInstaller>(Load(s.FloatingResourceTemplate), Load(s.FloatingResourceNegativeTemplate));
    // Three templates of the same type again, in the order resource, quick box, swirl.
    c.Install<FXDropResourcesInstaller>(Load(s.DroppableResourceTemplate), Load(s.FXQuickResourcesBoxTemplate),
                                        Load(s.FXSwirlImageEffectTemplate));
    c.Install<FXArrowInstaller>(Load(s.ArrowTemplate));
    c.Install<FXHammerManagerInstaller>(Load(s.HammerTemplate));
    c.Install<FXFireworkRocketManagerInstaller>(Load(s.FireworkRocketTemplate), Load(s.FireworkRocketAimTemplate));
    c.Install<FXFlyingGoalInstaller>(Load(s.FXFlyingGoalTemplate));
    // Loaded in the order of the settings list, one template per name; an empty list still
    // installs the player, with no templates.
    std::vector<platform::engine::Template> playables;
    playables.reserve(s.FXPlayableTemplates.size());
    for (const std::string& name : s.FXPlayableTemplates) playables.push_back(Load(name));
    // The vector is moved, so playables must not be read after this line. The container's default
    // parent is passed along explicitly.
    c.Install<FXPlayerInstaller>(std::move(playables), c.DefaultParent());
    c.Install<FXOutlineInstaller>(Load(s.OutlineTemplate));
    c.BindInterfacesAndSelfTo<TaskStartNotifyHandler>().AsSingle().NonLazy();
    // The white and green icons have separate pool types and ids, so each can be asked for on its
    // own. Both pools start with 2 objects, 4 icons in all, made from different templates.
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
    // NonLazy on this and the other task handlers has them created with the container rather than
    // on first request; nothing here asks for them by type.
    c.BindInterfacesAndSelfTo<TaskPathBlockedHandler>().AsSingle().NonLazy();
    c.BindInterfacesAndSelfTo<TaskNotEnoughResourcesHandler>().AsSingle().NonLazy();
    c.BindInterfacesAndSelfTo<TaskFailedNotifyHandler>().AsSingle().NonLazy();
    c.Install<FXTaskMarkerFailedInstaller>(Load(s.FXTaskMarkerFailedTemplate));
    c.Install<FXAdditionalWorkerInstaller>(Load(s.FXAdditionalWorkerTemplate));
    c.Install<FXDustInstaller>(Load(s.DustTemplate));
    c.Install<FXBoosterAuraInstaller>(Load(s.FXBoosterAuraTemplate));
    // FXCancelTask holds a template name like the other settings, though it lacks their suffix.
    c.Install<FXCancelTaskInstaller>(Load(s.FXCancelTask));
    // These last two installers are given no template from the settings.
    c.Install<FXStartPackInstaller>();
    c.Install<FXUpgradeBuildingInstaller>();
}

}  // namespace fx
