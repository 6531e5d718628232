/*
 * Registers the marker manager and the pool it draws from. The manager's constructor takes the
 * pool, and both are marked NonLazy, so neither waits for a first request.
 */
#include "ui/framework/markers/TaskMarkerInstaller.h"

#include "platform/di/DiContainer.h"
#include "platform/engine/scene/Template.h"
#include "ui/framework/markers/TaskMarkerManager.h"

namespace ui {

void TaskMarkerInstaller::InstallBindings() {
    auto& c = Container();
    c.BindInterfacesAndSelfTo<TaskMarkerManager>().AsSingle().NonLazy();
    c.BindMemoryPool<TaskMarker::TaskMarkerPool>()
        .WithInitialSize(5)
        .FromComponentInNewPrefab(platform::engine::Template::Load(Settings().TaskMarkerPrefab))
        .WithGameObjectName("TaskMarker")
        .NonLazy();
}

}  // namespace ui
