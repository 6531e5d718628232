/*
 * Connects the asset's settings to the MusicSettings parameter of MusicManager's constructor, and
 * binds the manager under its interfaces too, through which it is initialized, ticked and
 * disposed.
 */
#include "fx/audio/MusicManagerInstaller.h"

#include "app/flow/IGameStateSource.h"
#include "fx/audio/AudioManager.h"
#include "fx/audio/IAudioLoader.h"
#include "fx/audio/MusicManager.h"
#include "platform/signals/SignalBus.h"
#include "platform/di/DiContainer.h"

namespace fx {

void MusicManagerInstaller::InstallBindings() {
    Container().Bind<MusicSettings>().FromInstance(Settings()).WhenInjectedInto<MusicManager>();
    Container().BindInterfacesAndSelfTo<MusicManager>().AsSingle().NonLazy();
}

}  // namespace fx
