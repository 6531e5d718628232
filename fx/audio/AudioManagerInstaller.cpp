/*
 * Wires the audio classes into the container in two parts: signals, loader and handlers first,
 * then the player pool, the mixer groups and the manager. The second part is static and complete
 * in itself, so another installer can call it with its own container.
 */
#include "fx/audio/AudioManagerInstaller.h"

#include "app/pause/GamePauseManager.h"
#include "fx/audio/AudioBonusBoosterHandler.h"
#include "fx/audio/AudioSettings.h"
#include "fx/audio/MusicManager.h"
#include "online/packs/IBundleProvider.h"
#include "platform/signals/SignalBus.h"
#include "fx/audio/AudioLoaderBundle.h"
#include "fx/audio/AudioManager.h"
#include "fx/audio/AudioSignals.h"
#include "fx/audio/AudioUIHandler.h"
#include "fx/audio/PlayableAudio.h"
#include "fx/audio/RegisterAudioComponents.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/host/Host.h"
#include "platform/engine/scene/Template.h"

#include <memory>

namespace fx {

void AudioManagerInstaller::InstallBindings() {
    auto& c = Container();
    // The call below repeats this registration because that method can also run alone; registering
    // twice must therefore stay harmless.
    RegisterAudioComponents(platform::engine::Host::Current().Components());

    c.DeclareSignal<UIAudioPlaySignal>();
    c.DeclareSignal<UIAudioPlaySignalMusicCrowdingOut>();
    c.DeclareSignal<UIAudioStopSignalMusicCrowdingIn>();
    c.DeclareSignal<BonusAudioPlaySignal>();
    c.DeclareSignal<BonusAudioStopSignalMusicCrowdingIn>();
    c.DeclareSignal<BoosterAudioPlaySignal>();

    c.BindInterfacesAndSelfTo<AudioLoaderBundle>().AsSingle().NonLazy();
    c.BindInterfacesAndSelfTo<AudioUIHandler>().AsSingle().NonLazy();
    c.BindInterfacesAndSelfTo<AudioBonusBoosterHandler>().AsSingle().NonLazy();
    BindPlayersAndManager(c);
}

void AudioManagerInstaller::BindPlayersAndManager(platform::di::DiContainer& c) {
    RegisterAudioComponents(platform::engine::Host::Current().Components());
    c.BindMemoryPool<PlayableAudio::Pool>()
        .WithInitialSize(kPlayerPoolSize)
        .FromComponentInNewPrefab(platform::engine::Template::Load("audio/PlayableAudio"))
        .UnderTransformGroup("Audio");

    // The groups are built later from a plain reference to this mixer. Both factories capture the
    // shared pointer, which keeps the mixer alive after this method returns.
    auto mixer = std::make_shared<platform::audio::AudioMixer>("AudioMixer");
    // Each exposed name recurs in the group made below and in the manager's SetFloat calls; all
    // three must change together.
    mixer->ExposeParameter("SoundVolume");
    mixer->ExposeParameter("MusicVolume");
    c.Bind<platform::audio::AudioMixerGroup>()
        .WithId("SoundMixer")
        .FromMethod([mixer] { return std::make_unique<platform::audio::AudioMixerGroup>("Sound", *mixer, "SoundVolume"); })
        .AsSingle();
    // Same type as the binding above, so only the id tells the two groups apart when the manager
    // asks for both.
    c.Bind<platform::audio::AudioMixerGroup>()
        .WithId("MusicMixer")
        .FromMethod([mixer] { return std::make_unique<platform::audio::AudioMixerGroup>("Music", *mixer, "MusicVolume"); })
        .AsSingle()
        .WhenInjectedInto<AudioManager>();

    c.BindInterfacesAndSelfTo<AudioManager>().AsSingle().NonLazy();
}

}  // namespace fx
