/*
 * Binds what a level's ambient sound needs: the player pool, the settings, the manager and the
 * clip factory.
 */
#include "fx/audio/AmbientManagerInstaller.h"

#include "fx/audio/AmbientAudio.h"
#include "fx/audio/AmbientClip.h"
#include "fx/audio/AmbientManager.h"
#include "fx/audio/IAudioLoader.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/signals/SignalBus.h"
#include "save/ISaveManager.h"
#include "fx/audio/RegisterAudioComponents.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/host/Host.h"
#include "platform/engine/scene/Template.h"

namespace fx {

void AmbientManagerInstaller::InstallBindings() {
    auto& c = Container();
    // Registers the audio components before the pool's prefab, which carries AmbientAudio, is
    // loaded.
    RegisterAudioComponents(platform::engine::Host::Current().Components());
    c.BindMemoryPool<AmbientAudio::Pool>()
        .WithInitialSize(kPlayerPoolSize)
        .FromComponentInNewPrefab(platform::engine::Template::Load("audio/AmbientAudio"))
        .UnderTransformGroup("Ambient");
    c.Bind<AmbientSettings>().FromInstance(Settings()).WhenInjectedInto<AmbientManager>();
    // NonLazy creates the manager without waiting for a request, and its constructor is what
    // starts the clip loads.
    c.BindInterfacesAndSelfTo<AmbientManager>().AsSingle().NonLazy();
    c.BindFactory<AmbientClip::Factory>();
}

}  // namespace fx
