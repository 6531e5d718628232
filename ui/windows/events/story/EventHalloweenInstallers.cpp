/*
 * Registers the three story windows with the dependency container. The installers differ in window
 * type, prefab setting and name, and share one template function for the rest. That function makes
 * each window a single instance created from its prefab and points ICanvas at the sub canvas.
 */
#include "ui/windows/events/story/EventHalloweenInstallers.h"

#include "analytics/core/IGameAnalyticsGroup.h"
#include "core/logging/LogSystem.h"
#include "core/text/ILocalizationSystem.h"
#include "meta/economy/IBonusManager.h"
#include "meta/economy/IBoosterManager.h"
#include "meta/economy/ICoinManager.h"
#include "meta/economy/IEnergyManager.h"
#include "meta/rewards/IEventManager.h"
#include "meta/rewards/chests/ChestManager.h"
#include "online/backend/INetworkManager.h"
#include "online/backend/INetworkTimeManager.h"
#include "online/community/LeaderboardManager.h"
#include "online/packs/IFreeSpaceManager.h"
#include "online/packs/PackManager.h"
#include "platform/di/DiContainer.h"
#include "platform/di/DiException.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/Template.h"
#include "platform/signals/SignalBus.h"
#include "save/ISaveManager.h"
#include "ui/framework/canvases/ICanvas.h"
#include "ui/framework/canvases/UISubCanvas.h"
#include "ui/windows/events/story/EventHalloweenBriefingWindow.h"
#include "ui/windows/events/story/EventHalloweenChooseCharacterWindow.h"
#include "ui/windows/events/story/EventHalloweenWinWindow.h"
#include "ui/windows/level/IBeforeLevelDialogue.h"
#include "ui/windows/managers/GameWindowManager.h"
#include "ui/windows/managers/MenuWindowManager.h"
#include "ui/windows/managers/WindowManager.h"

namespace ui {

namespace {

// Looked up below the sub canvas's own object; renaming that node in the scene makes the lookup
// throw.
constexpr const char* kStoryWindowsPath = "Windows";

// The installer name is captured as a bare pointer and read later, when the window is created, so
// it has to be a string literal or something that lives as long.
template <class TWindow>
void BindStoryWindow(platform::di::DiContainer& c, const std::string& prefab, const char* installer) {
    // The template is loaded while the bindings are installed, but the parent is looked up when
    // the container creates the window. The window is also bound as IInitializable and
    // IDisposable, so it can be resolved through those interfaces.
    c.Bind<TWindow, platform::di::IInitializable, platform::di::IDisposable>()
        .FromComponentInNewPrefab(platform::engine::Template::Load(prefab))
        .UnderTransform([installer](platform::di::DiContainer& container) -> platform::engine::SceneObject* {
            UISubCanvas* canvas = container.TryResolve<UISubCanvas>();
            // A context without a sub canvas is accepted and gives the window no parent, while a
            // canvas lacking the expected node is treated as a setup error.
            if (canvas == nullptr) return nullptr;
            platform::engine::SceneObject* parent = canvas->gameObject().Find(kStoryWindowsPath);
            if (parent == nullptr) {
                throw platform::di::DiException(std::string(installer) + ": UISubCanvas has no \"" + kStoryWindowsPath + "\"");
            }
            return parent;
        })
        .AsSingle()
        .NonLazy();
    // The old binding goes first so that ICanvas keeps a single answer. This also lets several of
    // these installers run on one container, each replacing the binding of the one before with an
    // equal one.
    c.Unbind<ICanvas>();
    c.Bind<ICanvas>().FromMethod([](platform::di::DiContainer& container) -> ICanvas& {
        return container.Resolve<UISubCanvas>();
    }).AsSingle();
}

}  // namespace

// The name passed on appears in the exception text, which tells which installer failed.
void EventHalloweenBriefingWindowInstaller::InstallBindings() {
    BindStoryWindow<EventHalloweenBriefingWindow>(Container(), Settings().EventHalloweenBriefingWindowPrefab,
                                                  "EventHalloweenBriefingWindowInstaller");
}

void EventHalloweenChooseCharacterWindowInstaller::InstallBindings() {
    BindStoryWindow<EventHalloweenChooseCharacterWindow>(Container(), Settings().EventHalloweenChooseCharacterWindowPrefab,
                                                         "EventHalloweenChooseCharacterWindowInstaller");
}

void EventHalloweenWinWindowInstaller::InstallBindings() {
    BindStoryWindow<EventHalloweenWinWindow>(Container(), Settings().EventHalloweenWinWindowPrefab,
                                             "EventHalloweenWinWindowInstaller");
}

}  // namespace ui
