/*
 * Registers the tutorial window and the objects that hang under it with a dependency container.
 * InstallServices comes first and stands alone: it declares signals and binds the input handler.
 * InstallBindings continues to the window only when a template is named. The two pools and the
 * layer binding then find the window by resolving it in callbacks, so they rest on the window's
 * own binding.
 */
#include "story/tutorials/TutorialWindowInstaller.h"

#include "analytics/IGameAnalyticsGroup.h"
#include "app/cameras/InterfaceCamera.h"
#include "app/flow/IGameStateSource.h"
#include "app/pause/GamePauseManager.h"
#include "core/logging/LogSystem.h"
#include "core/text/ILocalizationSystem.h"
#include "level/tasks/manager/TaskManager.h"
#include "meta/economy/IBonusManager.h"
#include "platform/di/DiContainer.h"
#include "save/ISaveManager.h"
#include "ui/hud/panels/BonusPanel.h"
#include "ui/windows/managers/GameWindowManager.h"
#include "ui/windows/managers/MenuWindowManager.h"
#include "ui/windows/managers/WindowManager.h"
#include "platform/di/DiException.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/Template.h"
#include "platform/json/Json.h"
#include "story/comics/ComicsBubbleWindowInstaller.h"
#include "story/tutorials/BonusBlockedLayer.h"
#include "story/tutorials/InputBlockedHandler.h"
#include "story/tutorials/TutorialSignals.h"
#include "story/tutorials/TutorialStroke.h"
#include "story/tutorials/TutorialTimebar.h"
#include "story/tutorials/TutorialWindow.h"
#include "ui/framework/canvases/UIGameCanvas.h"

namespace story {
namespace {

// Without the level's canvas (tests) the window has no parent.
platform::engine::SceneObject* WindowsParent(platform::di::DiContainer& container) {
    auto* canvas = container.TryResolve<ui::UIGameCanvas>();
    if (canvas == nullptr) return nullptr;
    platform::engine::SceneObject* parent = canvas->GetChildTransform("UI2022/Windows");
    // A canvas without the windows node is an error in the scene, so it throws; a null return is
    // kept for the case of no canvas at all.
    if (parent == nullptr) throw platform::di::DiException("TutorialWindowInstaller: UIGameCanvas has no \"UI2022/Windows\"");
    return parent;
}

platform::engine::SceneObject* UnderWindow(platform::di::DiContainer& container) {
    // The pools need the window as the parent of their items, while the window takes both pools.
    // It takes them as Lazy, which keeps the two from requiring each other during construction.
    return &container.Resolve<TutorialWindow>().gameObject();
}

}  // namespace

void TutorialWindowInstaller::InstallServices(platform::di::DiContainer& container) {
    ComicsBubbleWindowInstaller::DeclareSignals(container);
    // Declared only where missing, so a container that already has the signal can still be passed
    // in.
    if (!container.Bus().IsDeclared<BonusUnblockedSignal>()) container.DeclareSignal<BonusUnblockedSignal>();
    container.BindInterfacesAndSelfTo<InputBlockedHandler>().AsSingle().NonLazy();
}

void TutorialWindowInstaller::InstallBindings() {
    auto& c = Container();
    InstallServices(c);
    // With an empty template the services stay bound, but the window, its pools and the layer do
    // not.
    if (Settings().Template.empty()) return;
    c.Bind<TutorialWindow, platform::di::IInitializable, platform::di::IDisposable>()
        .FromComponentInNewPrefab(platform::engine::Template::Load(Settings().Template))
        .UnderTransform(&WindowsParent)
        .AsSingle()
        .NonLazy();
    // Without a template an item is a bare object of its component.
    auto strokes = c.BindMemoryPool<TutorialStroke::Pool>().WithInitialSize(kStrokePoolSize);
    if (Settings().StrokeTemplate.empty()) {
        strokes.FromNewComponentOnNewGameObject().UnderTransform(&UnderWindow);
    } else {
        strokes.FromComponentInNewPrefab(platform::engine::Template::Load(Settings().StrokeTemplate)).UnderTransform(&UnderWindow);
    }
    auto timebars = c.BindMemoryPool<TutorialTimebar::Pool>().WithInitialSize(kTimebarPoolSize);
    if (Settings().TimebarTemplate.empty()) {
        timebars.FromNewComponentOnNewGameObject().UnderTransform(&UnderWindow);
    } else {
        timebars.FromComponentInNewPrefab(platform::engine::Template::Load(Settings().TimebarTemplate))
            .UnderTransform(&UnderWindow);
    }
    // The lookup runs when the layer is resolved, so a window template lacking it fails then and
    // not during installation.
    c.Bind<BonusBlockedLayer>().FromMethod([](platform::di::DiContainer& container) -> BonusBlockedLayer& {
        auto* layer = container.Resolve<TutorialWindow>().gameObject().GetComponentInChildren<BonusBlockedLayer>(true);
        if (layer == nullptr) throw platform::di::DiException("TutorialWindowInstaller: the tutorial window has no BonusBlockedLayer");
        return *layer;
    });
}

}  // namespace story
