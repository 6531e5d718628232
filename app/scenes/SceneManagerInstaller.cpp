/*
 * Registers what a scene switch needs: the signals, the settings, the factories and the manager
 * itself. The pieces build on one another, as SceneManager takes the command factory and each
 * command takes the five step factories.
 */
#include "app/scenes/SceneManagerInstaller.h"

#include "app/async/AsyncManager.h"
#include "app/scenes/CommandStateLoad.h"
#include "app/scenes/CommandStates.h"
#include "app/scenes/SceneLoaderCommand.h"
#include "app/scenes/SceneManager.h"
#include "app/scenes/SceneManagerSignals.h"
#include "app/transitions/TransitionManager.h"
#include "online/packs/AddressableManager.h"
#include "online/packs/IBundleProvider.h"
#include "platform/assets/IRemoteAssetSystem.h"
#include "platform/di/DiContainer.h"

namespace app {

void SceneManagerInstaller::InstallBindings() {
    Container().DeclareSignal<SceneUnloadSignal>();
    Container().DeclareSignal<SceneLoadedSignal>();
    Container().BindInstance(Settings()).WhenInjectedInto<SceneManager>();
    // The id keeps this string apart from other std::string bindings; a consumer has to ask for
    // "KernelScene".
    Container().Bind<std::string>().WithId("KernelScene").FromInstance(Settings().KernelScene);
    Container().BindFactory<SceneLoaderCommand::Factory>();
    Container().BindFactory<CommandStateInitialized::Factory>();
    Container().BindFactory<CommandStateFadeIn::Factory>();
    Container().BindFactory<CommandStateUnload::Factory>();
    Container().BindFactory<CommandStateLoad::Factory>();
    Container().BindFactory<CommandStateFadeOut::Factory>();
    // One instance means one shared queue, and NonLazy creates it even if nothing asks for it.
    Container().BindInterfacesAndSelfTo<SceneManager>().AsSingle().NonLazy();
}

}  // namespace app
