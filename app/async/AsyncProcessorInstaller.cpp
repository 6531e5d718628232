/*
 * Chains two container bindings that each put a component on a new named object and keep that one
 * instance; NonLazy creates it without waiting for a request.
 */
#include "app/async/AsyncProcessorInstaller.h"

#include "app/async/AsyncManager.h"
#include "app/async/MainThreadDispatcher.h"
#include "platform/di/DiContainer.h"

namespace app {

void AsyncProcessorInstaller::InstallBindings() {
    Container().Bind<AsyncManager>().FromNewComponentOnNewGameObject().WithGameObjectName("AsyncManager").AsSingle().NonLazy();
    Container()
        .Bind<MainThreadDispatcher>()
        .FromNewComponentOnNewGameObject()
        .WithGameObjectName("MainThreadDispatcher")
        .AsSingle()
        .NonLazy();
}

}  // namespace app
