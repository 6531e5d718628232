#pragma once
// The audio of a project context on a fresh host: the real audio installers
// (switches, manager, handlers, music) over a bundle provider that serves
// WAV clips the test adds, a profile, the pause flag and a game state the
// test sets. Step() runs frames of 0.1 s; Fired() announces a state change.

#include "app/flow/GameSignals.h"
#include "app/flow/IGameStateSource.h"
#include "app/pause/GamePauseManager.h"
#include "fx/audio/AudioManager.h"
#include "fx/audio/AudioManagerInstaller.h"
#include "fx/audio/AudioSettings.h"
#include "fx/audio/AudioSettingsInstaller.h"
#include "fx/audio/MusicManager.h"
#include "fx/audio/MusicManagerInstaller.h"
#include "level/tasks/levelsettings/LevelSettingsInitializedSignal.h"
#include "online/packs/IBundleProvider.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioOutput.h"
#include "platform/di/DiContainer.h"
#include "tests/support/HostFixture.h"
#include "tests/support/ProfileSaveManager.h"
#include "tests/support/WavBytes.h"

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace fx_audio_test {

// Serves "Assets/Audio/Content/<name>.wav" for the clips added; calls back at
// once, or, with Hold, when Release is called. An unknown address is never
// answered, as the provider does for a missing asset.
class FakeBundle final : public online::IBundleProvider {
public:
    bool IsReady() const override { return true; }
    void GetAssetFromBundleAsync(const std::string& path, AssetCallback callback) override {
        asked.push_back(path);
        auto it = assets.find(path);
        if (it == assets.end()) return;
        if (Hold) {
            held.emplace_back(it->second, std::move(callback));
            return;
        }
        callback(it->second);
    }
    void GetAtlasFromBundleAsync(const std::string&, AtlasCallback) override {}
    void Add(const std::string& name, float seconds, int rate = 8000) {
        assets["Assets/Audio/Content/" + name + ".wav"] = test_support::WavBytes(std::lround(seconds * rate), 1, rate);
    }
    void Release() {
        auto pending = std::move(held);
        held.clear();
        for (auto& [bytes, callback] : pending) callback(bytes);
    }

    bool Hold = false;
    std::map<std::string, std::string> assets;
    std::vector<std::string> asked;
    std::vector<std::pair<std::string, AssetCallback>> held;
};

class FakeState final : public app::IGameStateSource {
public:
    save::GameState GetCurrentState() const override { return state; }
    save::GameState state = save::GameState::Empty;
};

class AudioWorld : public test_support::HostFixture {
protected:
    static constexpr float kDt = 0.1f;

    void Build(fx::MusicManager::MusicSettings music = {}) {
        container = std::make_unique<platform::di::DiContainer>();
        auto& c = *container;
        c.DeclareSignal<app::GamePauseChangedSignal>();
        c.DeclareSignal<app::GameStateChangedSignalPtr>();
        c.DeclareSignal<level::LevelSettingsInitializedSignal>();
        c.Bind<save::ISaveManager>().FromInstance(static_cast<save::ISaveManager&>(saves));
        c.Bind<app::GamePauseManager>().AsSingle();
        c.Bind<app::IGameStateSource>().FromInstance(static_cast<app::IGameStateSource&>(state));
        c.Bind<online::IBundleProvider>().FromInstance(static_cast<online::IBundleProvider&>(bundle));
        c.Install<fx::AudioSettingsInstaller>();
        c.Install<fx::AudioManagerInstaller>();
        c.Install<fx::MusicManagerInstaller>(std::move(music));
        c.Build();
    }
    void TearDown() override {
        if (container) container->Dispose();
        DestroyScenes();
        container.reset();
        HostFixture::TearDown();
    }

    void Frames(int frames = 1) { Step(frames, kDt); }
    void ChangeState(save::GameState next) {
        auto signal = std::make_shared<app::GameStateChangedSignal>();
        signal->OldGameState = state.state;
        signal->NewGameState = next;
        state.state = next;
        Bus().Fire(app::GameStateChangedSignalPtr(signal));
    }
    platform::signals::SignalBus& Bus() { return container->Bus(); }
    fx::AudioManager& Audio() { return container->Resolve<fx::AudioManager>(); }
    fx::MusicManager& Music() { return container->Resolve<fx::MusicManager>(); }
    fx::AudioSettings& Switches() { return container->Resolve<fx::AudioSettings>(); }
    app::GamePauseManager& Pause() { return container->Resolve<app::GamePauseManager>(); }
    platform::audio::NullAudioOutput& Output() { return *platform::audio::AudioSystem::For(host()).NullOutput(); }
    platform::audio::AudioClipPtr Clip(const std::string& name, float seconds) {
        return platform::audio::AudioClip::CreateSilent(name, seconds, 8000);
    }
    // The clips of the manager's playing and timeout lists, in order.
    std::vector<std::string> Listed() {
        std::vector<std::string> names;
        for (auto* p : Audio().CurrentPlayables()) names.push_back(p->GetAudioClip() ? p->GetAudioClip()->name() : "?");
        for (const auto& e : Audio().CurrentTimeouts())
            names.push_back(e.Key->GetAudioClip() ? e.Key->GetAudioClip()->name() : "?");
        return names;
    }
    // "clip kind" lines of what the output heard, kinds: play pause resume stop end.
    std::vector<std::string> Heard(const std::string& clip = {}) {
        static const char* kinds[] = {"play", "pause", "resume", "stop", "end"};
        std::vector<std::string> lines;
        for (const auto& e : Output().Events())
            if (clip.empty() || e.Clip == clip) lines.push_back(e.Clip + " " + kinds[static_cast<int>(e.Kind)]);
        return lines;
    }

    test_support::ProfileSaveManager saves;
    FakeState state;
    FakeBundle bundle;
    std::unique_ptr<platform::di::DiContainer> container;
};

}  // namespace fx_audio_test
