/*
 * Registers the level's window manager and pause handler, along with two level signals, in the
 * scene's container.
 */
#include "ui/windows/GameWindowManagerInstaller.h"

#include "app/flow/GameManager.h"
#include "app/flow/IGameStateSource.h"
#include "app/pause/GamePauseManager.h"
#include "app/pause/GamePauseHandler.h"
#include "level/tasks/resources/ResourceChangedSignal.h"
#include "level/tasks/tasks/TaskSignals.h"
#include "platform/di/DiContainer.h"
#include "ui/windows/GameWindowManager.h"

namespace ui {

void GameWindowManagerInstaller::InstallBindings() {
    platform::di::DiContainer& c = Container();
    c.DeclareSignal<level::ResourceChangedSignal>();
    c.DeclareSignal<level::TaskCreationFailedNotEnoughResourcesSignal>();
    // Nothing has to ask for these two objects: NonLazy creates them with the scene, so they work
    // from its start.
    c.BindInterfacesAndSelfTo<GameWindowManager>().AsSingle().NonLazy();
    c.BindInterfacesAndSelfTo<app::GamePauseHandler>().AsSingle().NonLazy();
}

}  // namespace ui
