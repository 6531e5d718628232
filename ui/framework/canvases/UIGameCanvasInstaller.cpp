/*
 * Fills the level's container with the HUD: its signals, an icon locator where the parent has
 * none, two item pools, the canvas and the panels on it. The canvas is the one object the rest
 * hangs on: pools, panels and the error signal find their places by path below it through
 * CanvasChild. Those lookups sit in lambdas that run on resolving, so bindings may refer to the
 * canvas before it is bound. A path that does not fit the template therefore shows up as an
 * exception at that moment, not during binding.
 */
#include "ui/framework/canvases/UIGameCanvasInstaller.h"

// Complete types of what the components' Construct take.
#include "app/async/AsyncManager.h"
#include "app/flow/GameManager.h"
#include "ui/windows/managers/WindowManager.h"
#include "level/tasks/timer/TimeManager.h"
#include "core/logging/LogSystem.h"
#include "level/tasks/goals/GoalManager.h"
#include "level/tasks/levelsettings/LevelSettingsManager.h"
#include "level/tasks/resources/ResourceManager.h"
#include "save/ISaveManager.h"
#include "ui/framework/locators/IUIIconLocator.h"
#include "platform/di/DiContainer.h"
#include "platform/di/DiException.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/Template.h"
#include "ui/framework/markers/UIErrorSignal.h"
#include "ui/framework/markers/UIErrorSignalInstaller.h"
#include "ui/framework/locators/UIIconLocatorResource.h"
#include "ui/framework/canvases/UIGameCanvas.h"
#include "meta/economy/bonuses/BonusAviabilityHandler.h"
#include "meta/economy/IBonusManager.h"
#include "meta/rewards/IEventManager.h"
#include "ui/hud/panels/BonusPanel.h"
#include "ui/hud/panels/BonusPanelItem.h"
#include "ui/hud/panels/BonusPanelSignals.h"
#include "ui/framework/canvases/GameCanvasFullScreenFadeEffectSignal.h"
#include "ui/hud/panels/GamePlayPanel.h"
#include "ui/hud/panels/GamePlayPanelItem.h"
#include "ui/hud/panels/GamePlayPausePanel.h"
#include "ui/hud/chooser/ResourcesSelectingSignals.h"
#include "ui/hud/panels/ServicePanel.h"
#include "ui/windows/managers/WindowManager.h"

#include <string>

namespace ui {

namespace {

using platform::di::DiContainer;
using platform::di::IDisposable;
using platform::di::IInitializable;

// Resolving UIGameCanvas here creates the canvas if nothing has asked for it yet; as it is bound
// as single, later lookups search the same instance. A missing child throws with its path in the
// message, so callers get a reference they need not test.
platform::engine::SceneObject& CanvasChild(DiContainer& container, const char* path) {
    platform::engine::SceneObject* child = container.Resolve<UIGameCanvas>().GetChildTransform(path);
    if (child == nullptr) {
        throw platform::di::DiException(std::string("UIGameCanvasInstaller: the HUD canvas has no child \"") + path +
                                        "\"");
    }
    return *child;
}

template <class TPanel>
TPanel& PanelAt(DiContainer& container, const char* path) {
    // The panel must already sit on that very child in the template; it is looked up, not added.
    // The second exception tells a wrong component apart from a wrong path.
    TPanel* panel = CanvasChild(container, path).GetComponent<TPanel>();
    if (panel == nullptr) {
        throw platform::di::DiException(std::string("UIGameCanvasInstaller: the HUD canvas child \"") + path +
                                        "\" holds no panel of its kind");
    }
    return *panel;
}

}  // namespace

void UIGameCanvasInstaller::InstallBindings() {
    DiContainer& c = Container();
    c.DeclareSignal<ResourcesSelectedSignal>();
    c.DeclareSignal<ResourcesSelectingSignal>();
    c.DeclareSignal<GameCanvasFullScreenFadeEffectSignal>();
    c.DeclareSignal<ToggleBonusSlotSignal>();
    c.DeclareSignal<BonusPanelUpdateSignal>();
    // The game's icons come from the content packs' atlas (the project's
    // locator); a level built without one takes the built-in resources.
    if (c.Parent() == nullptr || c.Parent()->TryResolve<IUIIconLocator>() == nullptr) {
        c.Bind<IUIIconLocator, UIIconLocatorResource, IDisposable>().To<UIIconLocatorResource>().AsSingle();
    }
    // The pool starts with eight items. Their parent is given as a lambda because the canvas is
    // bound only further down.
    c.BindMemoryPool<GamePlayPanelItem::Pool>()
        .WithInitialSize(8)
        .FromComponentInNewPrefab(platform::engine::Template::Load(Settings().GamePlayPanelItemPrefab))
        .UnderTransform([](DiContainer& container) { return &CanvasChild(container, kGamePlayPanelPoolPath); });
    // Built like the pool above, but with two items to start with and its own place below the
    // canvas.
    c.BindMemoryPool<BonusPanelItem::Pool>()
        .WithInitialSize(2)
        .FromComponentInNewPrefab(platform::engine::Template::Load(Settings().BonusPanelItemPrefab))
        .UnderTransform([](DiContainer& container) { return &CanvasChild(container, kBonusPanelPoolPath); });
    // One instance answers for both the class and ICanvas. NonLazy has it created even if nothing
    // else asks for it.
    c.Bind<UIGameCanvas, ICanvas>()
        .FromComponentInNewPrefab(platform::engine::Template::Load(Settings().GameCanvasPrefab))
        .AsSingle()
        .NonLazy();
    // FromMethod hands out the panel that came with the canvas instead of making a new one.
    // Binding it as IInitializable and IDisposable as well lets the container start and end it
    // with the level, and the three panels below follow the same pattern.
    c.Bind<GamePlayPanel, IInitializable, IDisposable>()
        .FromMethod([](DiContainer& container) -> GamePlayPanel& {
            return PanelAt<GamePlayPanel>(container, kGamePlayPanelPath);
        })
        .AsSingle()
        .NonLazy();
    c.Bind<GamePlayPausePanel, IInitializable, IDisposable>()
        .FromMethod([](DiContainer& container) -> GamePlayPausePanel& {
            return PanelAt<GamePlayPausePanel>(container, kGamePlayPausePanelPath);
        })
        .AsSingle()
        .NonLazy();
    c.Bind<BonusPanel, IInitializable, IDisposable>()
        .FromMethod([](DiContainer& container) -> BonusPanel& {
            return PanelAt<BonusPanel>(container, kBonusPanelPath);
        })
        .AsSingle()
        .NonLazy();
    c.Bind<ServicePanel, IInitializable, IDisposable>()
        .FromMethod([](DiContainer& container) -> ServicePanel& {
            return PanelAt<ServicePanel>(container, kServicePanelPath);
        })
        .AsSingle()
        .NonLazy();
    // Runs the installer below on this same container, where its lookup finds the canvas.
    c.Install<UIErrorSignalInstaller>();
}

void UIErrorSignalInstaller::InstallBindings() {
    Container()
        .Bind<UIErrorSignal, IInitializable, IDisposable>()
        .FromMethod([](DiContainer& container) -> UIErrorSignal& {
            // Unlike the panels, this component is not expected in the template: the container
            // creates it on the named child and injects it.
            return container.InstantiateComponent<UIErrorSignal>(CanvasChild(container, kChildPath));
        })
        .AsSingle()
        .NonLazy();
}

}  // namespace ui
