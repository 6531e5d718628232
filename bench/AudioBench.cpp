// The audio manager's frame work and a pooled play, on a host whose output
// only advances the sources (the headless output's record would allocate).

#include "BenchAllocations.h"

#include "app/flow/GameSignals.h"
#include "app/pause/GamePauseManager.h"
#include "fx/audio/AudioManager.h"
#include "fx/audio/AudioManagerInstaller.h"
#include "fx/audio/AudioSettingsInstaller.h"
#include "fx/audio/PlayableAudio.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/host/Host.h"
#include "tests/support/ProfileSaveManager.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Measures the audio manager over an output that makes no sound and only moves the sources' time
// on. AudioBenchWorld sets that output on its own host, binds what the manager needs in a
// container, builds it and steps the host once. Each benchmark makes its own world and gets the
// manager through Audio(). One then times Tick over a fixed set of players, the other a play
// followed at once by its stop.
class QuietOutput final : public platform::audio::IAudioOutput {
public:
    bool NeedsPcm() const override { return false; }
    void OnEvent(platform::audio::AudioEventKind, const platform::audio::AudioSource&) override {}
    void Mix(platform::audio::AudioSource* const* sources, int count, float dt) override {
        for (int i = 0; i < count; ++i) sources[i]->Advance(dt);
    }
};

struct AudioBenchWorld {
    AudioBenchWorld() {
        platform::audio::AudioSystem::For(host).SetOutput(std::make_unique<QuietOutput>());
        auto& c = container;
        c.DeclareSignal<app::GamePauseChangedSignal>();
        c.Bind<save::ISaveManager>().FromInstance(static_cast<save::ISaveManager&>(saves));
        c.Bind<app::GamePauseManager>().AsSingle();
        c.Install<fx::AudioSettingsInstaller>();
        fx::AudioManagerInstaller::BindPlayersAndManager(c);
        c.Build();
        host.Step(1.0f / 60.0f);
    }
    ~AudioBenchWorld() { container.Dispose(); }
    fx::AudioManager& Audio() { return container.Resolve<fx::AudioManager>(); }

    // The order of these members matters: they are destroyed in reverse, so the container goes
    // first, and the host and the saves it was given by reference outlive it.
    platform::engine::Host host;
    test_support::ProfileSaveManager saves;
    platform::di::DiContainer container;
};

// One Tick over 32 players: 20 plain, 8 with a time limit, 4 queued behind
// plain ones, all still sounding.
void BM_AudioManagerTick32Players(benchmark::State& state) {
    AudioBenchWorld world;
    auto& audio = world.Audio();
    auto clip = platform::audio::AudioClip::CreateSilent("bench", 600.0f, 8000);
    std::vector<fx::PlayableAudio*> plain;
    for (int i = 0; i < 20; ++i) plain.push_back(audio.Play(clip));
    // The limit of 1e9 is far beyond the length of a run, so none of these eight should time out
    // while Tick is measured.
    for (int i = 0; i < 8; ++i) audio.Play(clip, fx::AudioManager::EPlayMode::Single, 1e9f);
    for (int i = 0; i < 4; ++i) audio.PlayAfterPlayableAudio(plain[static_cast<std::size_t>(i)], clip);
    for (auto _ : state) audio.Tick();
    benchmark::DoNotOptimize(audio.CurrentPlayables().size());
    // Summed over the three collections that hold the 20, 8 and 4 players; a figure below 32 would
    // show that some ended and Tick had less to do.
    state.counters["players"] = static_cast<double>(audio.CurrentPlayables().size() + audio.CurrentTimeouts().size() +
                                                    audio.AfterPlayableQueue().size());
}
BENCHMARK(BM_AudioManagerTick32Players);

// A pooled clip played and stopped again, after warm-up: no allocation.
void BM_AudioPooledPlayAndStop(benchmark::State& state) {
    AudioBenchWorld world;
    auto& audio = world.Audio();
    auto clip = platform::audio::AudioClip::CreateSilent("bench", 1.0f, 8000);
    auto playAndStop = [&] { audio.Stop(audio.Play(clip)); };
    // Sixteen untimed rounds first, so that what the first plays set up is in neither the timing
    // nor the allocation count.
    for (int i = 0; i < 16; ++i) playAndStop();
    for (auto _ : state) playAndStop();
    bench_pairs::CountAllocations(state, 1000, playAndStop);
}
BENCHMARK(BM_AudioPooledPlayAndStop);

}  // namespace
