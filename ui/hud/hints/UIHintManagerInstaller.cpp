#include "ui/hud/hints/UIHintManagerInstaller.h"

#include "app/pause/GamePauseManager.h"
#include "level/tasks/resources/ResourceManager.h"
#include "level/workers/manager/WorkerManager.h"
#include "platform/di/DiContainer.h"
#include "ui/hud/UIHintManager.h"
#include "app/flow/IGameStateSource.h"
#include "level/tasks/manager/TaskManager.h"
#include "ui/hud/hints/InputOverHintHandler.h"
#include "ui/hud/hints/TaskCreationFailedHandler.h"
#include "ui/windows/WindowManager.h"

namespace ui {

void UIHintManagerInstaller::InstallBindings() {
    auto& c = Container();
    c.Bind<UIHintManager>().AsSingle();
    c.BindInterfacesAndSelfTo<TaskCreationFailedHandler>().AsSingle().NonLazy();
    c.BindInterfacesAndSelfTo<InputOverHintHandler>().AsSingle().NonLazy();
}

}  // namespace ui
