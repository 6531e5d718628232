#pragma once
// Binds the stand-in common window manager (LocalWindowManager, also as
// IWindowManager) and the two window-manager mirrors, empty, as singles,
// until the window framework installs its own; declares, project-wide, the
// window show and hide signals, the scene managers' announcements and the
// goal and level-record signals the level windows listen to.

#include "level/tasks/goals/GoalSignals.h"
#include "level/tasks/levelsettings/LevelSettingsInitializedSignal.h"
#include "level/tasks/levelsettings/LevelSettingsSignals.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Installer.h"
#include "ui/windows/LocalWindowManager.h"
#include "ui/windows/WindowManagerMirrors.h"
#include "ui/windows/WindowRegisterSignals.h"
#include "ui/windows/WindowSignals.h"

namespace ui {

class WindowManagerStandInInstaller : public platform::di::Installer {
public:
    void InstallBindings() override {
        Container().Bind<IWindowManager, LocalWindowManager>().To<LocalWindowManager>().AsSingle();
        Container().DeclareSignal<GameWindowRegisterSignal>();
        Container().DeclareSignal<MenuWindowRegisterSignal>();
        Container().BindInterfacesAndSelfTo<MenuWindowManagerMirror>().AsSingle();
        Container().BindInterfacesAndSelfTo<GameWindowManagerMirror>().AsSingle();
        Container().DeclareSignal<WindowShowSignal>();
        Container().DeclareSignal<WindowHideSignal>();
        Container().DeclareSignal<UIGamePauseButtonToggleSignal>();
        Container().DeclareSignal<level::GoalCreatedSignal>();
        Container().DeclareSignal<level::GoalProgressUpdatedPtr>();
        Container().DeclareSignal<level::GoalCompleteSignal>();
        Container().DeclareSignal<level::AllGoalsCompletedSignal>();
        Container().DeclareSignal<level::LevelSettingsInitializedSignal>();
        Container().DeclareSignal<level::LevelSettingsUpdatedSignal>();
    }
};

}  // namespace ui
