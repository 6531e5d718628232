/*
 * Binds the tutorial queue, its completion signal, the handler and, when a template is set, the
 * window that shows the tutorials. The manager finds that window through the window manager and
 * not through its constructor, so the queue can be bound without it.
 */
#include "meta/rewards/tutorials/MenuTutorialManagerInstaller.h"

#include "analytics/core/IGameAnalyticsGroup.h"
#include "app/async/AsyncManager.h"
#include "core/logging/LogSystem.h"
#include "core/text/ILocalizationSystem.h"
#include "save/ISaveManager.h"
#include "ui/windows/managers/GameWindowManager.h"
#include "ui/windows/managers/MenuWindowManager.h"
#include "platform/di/DiContainer.h"
#include "platform/di/DiException.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/Template.h"
#include "platform/signals/SignalBus.h"
#include "meta/economy/IBonusManager.h"
#include "meta/economy/IBoosterManager.h"
#include "meta/rewards/MenuTutorialHandler.h"
#include "meta/rewards/tutorials/MenuTutorialManager.h"
#include "story/tutorials/MenuTutorialWindow.h"
#include "story/tutorials/TutorialCompleteSignal.h"
#include "ui/framework/canvases/UIGlobalCanvas.h"
#include "ui/windows/managers/WindowManager.h"

namespace meta {
namespace {

// Without the overlay canvas (tests) the window has no parent.
platform::engine::SceneObject* WindowParent(platform::di::DiContainer& container) {
    // A missing canvas is accepted and gives no parent, but a canvas without the expected path
    // throws, so a renamed node shows up as an error instead of a window placed elsewhere.
    auto* canvas = container.TryResolve<ui::UIGlobalCanvas>();
    if (canvas == nullptr) return nullptr;
    platform::engine::SceneObject* parent = canvas->gameObject().Find("UI2022/Windows/Common");
    if (parent == nullptr) {
        throw platform::di::DiException("MenuTutorialManagerInstaller: UIGlobalCanvas has no \"UI2022/Windows/Common\"");
    }
    return parent;
}

}  // namespace

void MenuTutorialManagerInstaller::InstallBindings() {
    auto& c = Container();
    if (!c.Bus().IsDeclared<story::TutorialCompleteSignal>()) c.DeclareSignal<story::TutorialCompleteSignal>();
    c.BindInterfacesAndSelfTo<MenuTutorialManager>().AsSingle().NonLazy();
    // Unlike the manager, the handler is not marked NonLazy, so this binding alone does not ask
    // for it to be made up front.
    c.BindInterfacesAndSelfTo<MenuTutorialHandler>().AsSingle();
    // Has to stay below the bindings above: without a template they still apply, and added
    // tutorials wait in the queue.
    if (Settings().MenuTutorialWindow.empty()) return;
    c.Bind<story::MenuTutorialWindow, platform::di::IInitializable, platform::di::IDisposable>()
        .FromComponentInNewPrefab(platform::engine::Template::Load(Settings().MenuTutorialWindow))
        .UnderTransform(&WindowParent)
        .AsSingle()
        .NonLazy();
}

}  // namespace meta
