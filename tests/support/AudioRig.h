#pragma once
// A real AudioManager for tests of its callers, on the current Host's null
// output: its own small container (a profile, the pause flag, the audio
// switches, the player pool, the mixer groups, the manager), and a clip
// library that answers every name with a silent clip of ClipSeconds, so
// designer data may name any clip. Playing() lists the players of the
// manager's playing and timeout lists as records; PlayCount() counts the
// starts the output heard. Make it after the Host; bind Manager() where the
// code under test looks for the audio manager. Its end destroys the host's scenes.

#include "app/flow/GameSignals.h"
#include "app/pause/GamePauseManager.h"
#include "fx/audio/AudioManager.h"
#include "fx/audio/AudioManagerInstaller.h"
#include "fx/audio/AudioSettingsInstaller.h"
#include "fx/audio/PlayableAudio.h"
#include "fx/audio/AudioSettings.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/audio/AudioSource.h"
#include "platform/signals/SignalBus.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioOutput.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/host/Host.h"
#include "tests/support/ProfileSaveManager.h"

#include <memory>
#include <string>
#include <vector>

namespace test_support {

class AudioRig {
public:
    struct Sound {
        std::string Clip;
        bool IsLoop = false;
        bool IgnorePause = false;
        bool IsPlaying = false;
        fx::PlayableAudio* Player = nullptr;
    };

    AudioRig() : _system(platform::audio::AudioSystem::Current()) {
        _system.Clips().SetSource([this](const std::string& name) {
            return platform::audio::AudioClip::CreateSilent(name, ClipSeconds);
        });
        _container = std::make_unique<platform::di::DiContainer>();
        auto& c = *_container;
        c.DeclareSignal<app::GamePauseChangedSignal>();
        c.Bind<save::ISaveManager>().FromInstance(static_cast<save::ISaveManager&>(saves));
        c.Bind<app::GamePauseManager>().AsSingle();
        c.Install<fx::AudioSettingsInstaller>();
        fx::AudioManagerInstaller::BindPlayersAndManager(c);
        c.Build();
        _manager = &c.Resolve<fx::AudioManager>();
    }
    ~AudioRig() {
        // The players are scene objects that read the mixer groups as they
        // stop: the scenes go before the rig's groups do (a fixture destroys
        // them only after a rig made in the test body is gone).
        if (platform::engine::Host* host = platform::engine::Host::TryCurrent()) host->DestroyAllScenes();
        if (_container) _container->Dispose();
    }
    AudioRig(const AudioRig&) = delete;
    AudioRig& operator=(const AudioRig&) = delete;

    fx::AudioManager& Manager() { return *_manager; }
    app::GamePauseManager& Pause() { return _container->Resolve<app::GamePauseManager>(); }

    std::vector<Sound> Playing() const {
        std::vector<Sound> sounds;
        for (fx::PlayableAudio* p : _manager->CurrentPlayables()) sounds.push_back(Describe(p));
        for (const auto& entry : _manager->CurrentTimeouts()) sounds.push_back(Describe(entry.Key));
        return sounds;
    }
    int PlayCount() const {
        auto* output = _system.NullOutput();
        return output != nullptr ? output->Plays() : 0;
    }

    float ClipSeconds = 60.0f;
    ProfileSaveManager saves;

private:
    static Sound Describe(fx::PlayableAudio* p) {
        Sound sound;
        if (const auto& clip = p->GetAudioClip()) sound.Clip = clip->name();
        sound.IsLoop = p->GetAudioSource().loop();
        sound.IgnorePause = p->GetIgnorePause();
        sound.IsPlaying = p->IsPlaying();
        sound.Player = p;
        return sound;
    }

    platform::audio::AudioSystem& _system;
    std::unique_ptr<platform::di::DiContainer> _container;
    fx::AudioManager* _manager = nullptr;
};

}  // namespace test_support
