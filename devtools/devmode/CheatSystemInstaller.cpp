/*
 * Declares the signal first and then binds the registry that fires it, as one shared instance
 * created without waiting for a request.
 */
#include "devtools/devmode/CheatSystemInstaller.h"

#include "core/logging/LogSystem.h"
#include "devtools/devmode/CheatSystem.h"
#include "platform/di/DiContainer.h"
#include "platform/signals/SignalBus.h"

namespace devtools {

void CheatSystemInstaller::InstallBindings() {
    Container().DeclareSignal<CheatUpdatedSignal>();
    Container().BindInterfacesAndSelfTo<CheatSystem>().AsSingle().NonLazy();
}

}  // namespace devtools
