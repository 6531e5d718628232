/*
 * Binds what the level's windows need, in a fixed order: signals, window manager, the windows from
 * a table of rows, pause handler. Each row joins a template name from the settings, a path on the
 * level's canvas and the function that binds the window, so a plain window is added by a settings
 * field and a row. The parent object is found through GameCanvasChild, which tells a missing
 * canvas from a missing path.
 */
#include "ui/windows/installers/GameWindowManagerInstaller.h"

#include "analytics/core/IGameAnalyticsGroup.h"
#include "app/flow/GameManager.h"
#include "app/flow/IGameStateSource.h"
#include "app/pause/GamePauseHandler.h"
#include "app/pause/GamePauseManager.h"
#include "core/logging/LogSystem.h"
#include "core/text/ILocalizationSystem.h"
#include "devtools/devmode/DevModeManager.h"
#include "fx/audio/AudioSettings.h"
#include "fx/effects/rewards/FXDroppableItemManager.h"
#include "fx/effects/win/FXWin.h"
#include "level/tasks/registry/InteractableManager.h"
#include "level/tasks/resources/ResourceManager.h"
#include "meta/economy/IBonusManager.h"
#include "meta/economy/IBoosterManager.h"
#include "meta/economy/IEnergyManager.h"
#include "meta/economy/ICoinManager.h"
#include "meta/rewards/IEventLevelHandler.h"
#include "meta/rewards/IEventManager.h"
#include "online/backend/INetworkManager.h"
#include "online/remote/IRemoteSettingsManager.h"
#include "analytics/core/AnalyticsGlobalContext.h"
#include "analytics/core/AnalyticsLevelContext.h"
#include "app/async/AsyncManager.h"
#include "ui/hud/panels/GamePlayPanel.h"
#include "level/tasks/goals/GoalManager.h"
#include "level/tasks/levelsettings/LevelSettingsManager.h"
#include "level/tasks/resources/ResourceChangedSignal.h"
#include "level/tasks/timer/IncreaseLevelTimeHandler.h"
#include "level/tasks/timer/TimeManager.h"
#include "meta/store/IAdSystem.h"
#include "level/tasks/tasks/TaskSignals.h"
#include "platform/di/DiContainer.h"
#include "platform/di/DiException.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/Template.h"
#include "save/ISaveManager.h"
#include "ui/framework/locators/IUIIconLocator.h"
#include "ui/framework/canvases/UIGameCanvas.h"
#include "ui/windows/managers/GameWindowManager.h"
#include "ui/windows/level/ExitWindow.h"
#include "ui/windows/level/FailWindow.h"
#include "ui/windows/level/IFailEventProgress.h"
#include "ui/windows/level/IGameFlow.h"
#include "ui/windows/level/ILevelTimeMarket.h"
#include "ui/windows/level/IPremiumMarketOpener.h"
#include "ui/windows/level/IRewardedAds.h"
#include "ui/windows/level/PauseWindow.h"
#include "ui/windows/level/WinWindow.h"
#include "ui/windows/installers/WindowRows.h"

namespace ui {

namespace {

using platform::di::DiContainer;
using platform::engine::SceneObject;
using GameSettings = GameWindowManagerInstallerSettings;

// Without the level's canvas (tests) a window has no parent.
SceneObject* GameCanvasChild(DiContainer& container, const std::string& path, const std::string& installer) {
    // TryResolve makes the canvas optional. Once there is one, the path has to exist on it: a
    // wrong path throws with the installer's name and the path, instead of leaving a window
    // without a parent.
    UIGameCanvas* canvas = container.TryResolve<UIGameCanvas>();
    if (canvas == nullptr) return nullptr;
    SceneObject* parent = canvas->GetChildTransform(path);
    if (parent == nullptr) throw platform::di::DiException(installer + ": UIGameCanvas has no \"" + path + "\"");
    return parent;
}

// Shared by all rows of this table; a renamed object in the canvas would make the lookup above
// throw.
constexpr const char* kWindowsPath = "UI2022/Windows";

// The win window comes with the win collection it runs; the level's
// analytics context (what it notes there) is the level analytics
// installer's, the win-star chest the project context's (the chest manager).
void BindWinWindowRow(DiContainer& c, const platform::engine::Template& windowTemplate, const WindowPlacement& placement) {
    // Has the same parameters as BindWindowRow, so it can stand in the table as a row's function.
    // Binding the collection here ties it to the row: when no win window is bound, no collection
    // is bound either.
    BindWindowRow<WinWindow>(c, windowTemplate, placement);
    c.Bind<fx::FXWin>().AsSingle().NonLazy();
}

// ComicsBubbleWindow (first): the story's comics installer binds it.
const WindowRow<GameSettings> kGameWindowRows[] = {
    {&GameSettings::PauseWindow, kWindowsPath, &BindWindowRow<PauseWindow>},
    {&GameSettings::FailWindow, kWindowsPath, &BindWindowRow<FailWindow>},
    {&GameSettings::ExitWindow, kWindowsPath, &BindWindowRow<ExitWindow>},
    {&GameSettings::WinWindow, kWindowsPath, &BindWinWindowRow},
};

}  // namespace

void GameWindowManagerInstaller::InstallBindings() {
    DiContainer& c = Container();
    // Both signals are declared ahead of the windows that listen to them, so a window made at once
    // finds them on the bus.
    c.DeclareSignal<level::ResourceChangedSignal>();
    c.DeclareSignal<level::TaskCreationFailedNotEnoughResourcesSignal>();
    // Bound under its interfaces and its own type as one instance, and created without waiting for
    // a first request.
    c.BindInterfacesAndSelfTo<GameWindowManager>().AsSingle().NonLazy();
    // Goes through the table with this installer's settings; kAssetName is passed along for the
    // error text and GameCanvasChild for the parent.
    BindWindowRows(c, Settings(), kGameWindowRows, kAssetName, &GameCanvasChild);
    // TutorialWindow (last, with its pools, layer and input handler): the
    // tutorial's installer binds them.
    c.BindInterfacesAndSelfTo<app::GamePauseHandler>().AsSingle().NonLazy();
}

}  // namespace ui
