#pragma once
// Declares the level-wide worker signals and binds the worker registry with
// its template factory.

#include "level/workers/manager/WorkerCreatedSignal.h"
#include "level/workers/manager/WorkerManager.h"
#include "level/workers/worker/WorkerSignals.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Installer.h"

namespace level {

class WorkerManagerInstaller : public platform::di::Installer {
public:
    void InstallBindings() override {
        Container().DeclareSignal<WorkerBusySignal>();
        Container().DeclareSignal<WorkerFreeSignal>();
        Container().DeclareSignal<WorkerCreatedSignal>();
        Container().DeclareSignal<WorkerSpeedUpdatedSignal>();
        Container().Bind<WorkerFromPrefabFactory>().AsSingle();
        Container().BindInterfacesAndSelfTo<WorkerManager>().AsSingle().NonLazy();
    }
};

}  // namespace level
