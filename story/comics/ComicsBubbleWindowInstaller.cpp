/*
 * Prepares a level's container for comics bubbles: signals first, then the window. The signals are
 * declared even when no template is set, so other parts can subscribe to them in a level without a
 * bubble window. WindowsParent supplies the place in the canvas where the window is created.
 */
#include "story/comics/ComicsBubbleWindowInstaller.h"

#include "analytics/IGameAnalyticsGroup.h"
#include "app/flow/IGameStateSource.h"
#include "core/logging/LogSystem.h"
#include "core/text/ILocalizationSystem.h"
#include "platform/di/DiContainer.h"
#include "platform/signals/SignalBus.h"
#include "save/ISaveManager.h"
#include "ui/windows/managers/GameWindowManager.h"
#include "ui/windows/managers/MenuWindowManager.h"
#include "ui/windows/managers/WindowManager.h"
#include "platform/di/DiException.h"
#include "platform/engine/scene/Template.h"
#include "platform/json/Json.h"
#include "story/comics/ComicsBubbleWindow.h"
#include "story/comics/ComicsSignals.h"
#include "ui/framework/canvases/UIGameCanvas.h"

namespace story {
namespace {

// Without the level's canvas (tests) the window has no parent.
platform::engine::SceneObject* WindowsParent(platform::di::DiContainer& container) {
    auto* canvas = container.TryResolve<ui::UIGameCanvas>();
    if (canvas == nullptr) return nullptr;
    platform::engine::SceneObject* parent = canvas->GetChildTransform("UI2022/Windows");
    // A missing canvas is accepted, but a canvas without this node is a setup error and stops the
    // creation.
    if (parent == nullptr) throw platform::di::DiException("ComicsBubbleWindowInstaller: UIGameCanvas has no \"UI2022/Windows\"");
    return parent;
}

}  // namespace

void ComicsBubbleWindowInstaller::DeclareSignals(platform::di::DiContainer& container) {
    auto& bus = container.Bus();
    // Testing each signal separately lets this run again, or after another declarer, without
    // declaring one twice.
    if (!bus.IsDeclared<ComicsOpenSignal>()) container.DeclareSignal<ComicsOpenSignal>();
    if (!bus.IsDeclared<ComicsCloseSignal>()) container.DeclareSignal<ComicsCloseSignal>();
    if (!bus.IsDeclared<WorkerComicsContextSignal>()) container.DeclareSignal<WorkerComicsContextSignal>();
}

void ComicsBubbleWindowInstaller::InstallBindings() {
    auto& c = Container();
    DeclareSignals(c);
    if (Settings().Template.empty()) return;
    // The two lifecycle interfaces let the container call Initialize and Dispose, which attach and
    // release the next button's handler.
    c.Bind<ComicsBubbleWindow, platform::di::IInitializable, platform::di::IDisposable>()
        .FromComponentInNewPrefab(platform::engine::Template::Load(Settings().Template))
        .UnderTransform(&WindowsParent)
        .AsSingle()
        .NonLazy();
}

}  // namespace story
