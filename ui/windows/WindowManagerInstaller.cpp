/*
 * Sets up the container for the window framework: it declares the signals, binds the common window
 * manager, binds up to seven windows from templates, and binds the two scene-manager mirrors. The
 * template names come from the installer's settings, while the parent paths are fixed in the code.
 * One helper binds each window and hands the container a callback that looks up the parent on
 * UIGlobalCanvas.
 */
#include "ui/windows/WindowManagerInstaller.h"

#include "analytics/AnalyticsGlobalContext.h"
#include "analytics/IGameAnalyticsGroup.h"
#include "app/async/AsyncManager.h"
#include "app/flow/IGameStateSource.h"
#include "app/pause/GamePauseManager.h"
#include "app/scenes/SceneManager.h"
#include "core/logging/LogSystem.h"
#include "core/text/ILocalizationSystem.h"
#include "level/tasks/goals/GoalSignals.h"
#include "level/tasks/levelsettings/LevelSettingsInitializedSignal.h"
#include "level/tasks/levelsettings/LevelSettingsManager.h"
#include "level/tasks/levelsettings/LevelSettingsSignals.h"
#include "meta/economy/IBonusManager.h"
#include "meta/economy/IBoosterManager.h"
#include "platform/di/DiContainer.h"
#include "platform/di/DiException.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/Template.h"
#include "platform/signals/SignalBus.h"
#include "save/ISaveManager.h"
#include "ui/framework/IUIIconLocator.h"
#include "ui/framework/UIGlobalCanvas.h"
#include "ui/windows/GameWindowManager.h"
#include "ui/windows/MenuWindowManager.h"
#include "ui/windows/WindowManager.h"
#include "ui/windows/WindowManagerMirrors.h"
#include "ui/windows/WindowRegisterSignals.h"
#include "ui/windows/WindowSignals.h"
#include "ui/windows/dialogs/FastMessageWindow.h"
#include "ui/windows/dialogs/GenericDialogWindow.h"
#include "ui/windows/dialogs/IHintManager.h"
#include "ui/windows/dialogs/InfinityLoadingWindow.h"
#include "ui/windows/level/BonusBoosterWindow.h"
#include "ui/windows/level/BriefingBoosterSlot.h"
#include "ui/windows/level/BriefingWindow.h"
#include "ui/windows/level/IBeforeLevelDialogue.h"
#include "ui/windows/level/IBriefingBoosterManager.h"
#include "ui/windows/level/ICoinProductMarket.h"
#include "ui/windows/level/IEnergyCheck.h"
#include "ui/windows/level/IGameFlow.h"
#include "ui/windows/level/IPremiumMarketOpener.h"
#include "ui/windows/level/IRewardedAds.h"
#include "ui/windows/level/LoadingLevelWindow.h"
#include "ui/windows/level/LoadingPackSignal.h"

namespace ui {

namespace {

using platform::di::DiContainer;
using platform::engine::SceneObject;

// Binds T as a single instance built from its template, reachable as T itself or through the
// initialize and dispose interfaces. NonLazy has the container create it without waiting for
// something to ask for it.
template <class T>
void BindWindow(DiContainer& c, const std::string& templateName, std::string parentPath) {
    // Leaving before Template::Load means nothing is loaded or bound for this type, while the
    // signals, the manager and the mirrors are still set up.
    if (templateName.empty()) return;
    // The callback moves parentPath into itself and so owns the text after this function has
    // returned. templateName is only a reference, and is used up by the Load call here.
    c.Bind<T, platform::di::IInitializable, platform::di::IDisposable>()
        .FromComponentInNewPrefab(platform::engine::Template::Load(templateName))
        .UnderTransform([parentPath = std::move(parentPath)](DiContainer& container) -> SceneObject* {
            // Without the overlay canvas (tests) the window has no parent.
            UIGlobalCanvas* canvas = container.TryResolve<UIGlobalCanvas>();
            if (canvas == nullptr) return nullptr;
            SceneObject* parent = canvas->gameObject().Find(parentPath);
            // Once there is a canvas, the path must exist on it. A missing node, say
            // "UI2022/Load", throws with the path in the message instead of leaving the window
            // without a parent as the case above does.
            if (parent == nullptr) {
                throw platform::di::DiException("WindowManagerInstaller: UIGlobalCanvas has no \"" + parentPath + "\"");
            }
            return parent;
        })
        .AsSingle()
        .NonLazy();
}

}  // namespace

void WindowManagerInstaller::InstallBindings() {
    DiContainer& c = Container();
    // WindowManagerStandInInstaller declares this same set except for LoadingPackSignal, so a
    // signal that both setups should offer has to be added in both places.
    c.DeclareSignal<WindowShowSignal>();
    c.DeclareSignal<WindowHideSignal>();
    c.DeclareSignal<GameWindowRegisterSignal>();
    c.DeclareSignal<MenuWindowRegisterSignal>();
    c.DeclareSignal<level::GoalCreatedSignal>();
    c.DeclareSignal<level::GoalProgressUpdatedPtr>();
    c.DeclareSignal<level::GoalCompleteSignal>();
    c.DeclareSignal<level::AllGoalsCompletedSignal>();
    c.DeclareSignal<level::LevelSettingsInitializedSignal>();
    c.DeclareSignal<level::LevelSettingsUpdatedSignal>();
    c.DeclareSignal<UIGamePauseButtonToggleSignal>();
    c.DeclareSignal<LoadingPackSignal>();
    c.BindInterfacesAndSelfTo<WindowManager>().AsSingle().NonLazy();

    const WindowManagerInstallerSettings& templates = Settings();
    // The last argument is a path searched from the canvas's own object. It groups the windows
    // under three nodes: Common, Generic and Load.
    BindWindow<BonusBoosterWindow>(c, templates.BonusBoosterWindow, "UI2022/Windows/Common");
    BindWindow<BriefingWindow>(c, templates.BriefingWindow, "UI2022/Windows/Common");
    BindWindow<FastMessageWindow>(c, templates.FastMessageWindow, "UI2022/Windows/Common");
    BindWindow<GenericDialogWindow>(c, templates.GenericDialogWindow, "UI2022/Windows/Generic");
    BindWindow<GenericDialogBigWindow>(c, templates.GenericDialogBigWindow, "UI2022/Windows/Generic");
    BindWindow<InfinityLoadingWindow>(c, templates.InfinityLoadingWindow, "UI2022/Load");
    BindWindow<LoadingLevelWindow>(c, templates.LoadingLevelWindow, "UI2022/Load");

    // Unlike WindowManager above, the mirrors are bound without NonLazy, so this code does not ask
    // for them to be created up front.
    c.BindInterfacesAndSelfTo<GameWindowManagerMirror>().AsSingle();
    c.BindInterfacesAndSelfTo<MenuWindowManagerMirror>().AsSingle();
}

}  // namespace ui
