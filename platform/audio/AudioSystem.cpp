/*
 * Keeps one audio system per host and drives its output once per frame in the Render phase.
 * Sources report through Report, which lists those that start and passes each event to the output;
 * Mix then prunes the list and hands over the sources to advance. A HostLink ties the lifetimes
 * together: when the host drops its handler the system goes too, and a system destroyed first
 * clears the link.
 */
#include "platform/audio/AudioSystem.h"

#include "platform/audio/AudioSource.h"
#include "platform/audio/NullAudioOutput.h"
#include "platform/engine/detail/HostImpl.h"

#include <algorithm>

namespace platform::audio {

namespace {

struct HostLink {
    AudioSystem* system = nullptr;
    ~HostLink();
};

// Never destroyed: a Host may outlive static destruction order.
std::vector<std::unique_ptr<AudioSystem>>& Systems() {
    static auto* systems = new std::vector<std::unique_ptr<AudioSystem>>();
    return *systems;
}

HostLink::~HostLink() {
    if (system == nullptr) return;
    auto& systems = Systems();
    auto it = std::find_if(systems.begin(), systems.end(), [this](const auto& s) { return s.get() == system; });
    // Cleared and taken out of the list first; the system is destroyed at the end of the scope,
    // when the list is whole again.
    system = nullptr;
    if (it == systems.end()) return;
    std::unique_ptr<AudioSystem> doomed = std::move(*it);
    systems.erase(it);
}

}  // namespace

AudioSystem& AudioSystem::For(engine::Host& host) {
    auto& systems = Systems();
    for (auto& system : systems) {
        // The address alone is not enough, as a new host can reuse a dead one's; the token must
        // still be active.
        if (&system->_host == &host && system->_phaseToken.active()) return *system;
    }
    // A system left by a dead Host at the same address.
    std::vector<std::unique_ptr<AudioSystem>> stale;
    for (auto& system : systems) {
        if (&system->_host == &host) stale.push_back(std::move(system));
    }
    // Moving the stale systems out left null entries. They are removed before the systems are
    // destroyed, so no destructor runs while the list holds them.
    std::erase(systems, nullptr);
    stale.clear();
    systems.push_back(std::unique_ptr<AudioSystem>(new AudioSystem(host)));
    return *systems.back();
}

AudioSystem& AudioSystem::Current() { return For(engine::Host::Current()); }

AudioSystem::AudioSystem(engine::Host& host) : _host(host) {
    auto output = std::make_unique<NullAudioOutput>();
    _null = output.get();
    _output = std::move(output);
    auto link = std::make_shared<HostLink>();
    link->system = this;
    _link = link;
    // The handler's copy keeps the link alive once the constructor returns.
    _phaseToken = host.AddPhaseHandler(engine::FramePhase::Render, [link] {
        if (link->system == nullptr) return;
        link->system->Mix(link->system->_host.Internal().time.unscaledDeltaTime);
    });
}

AudioSystem::~AudioSystem() {
    // The lock gives nothing when the link itself is being destroyed and has brought the system
    // down.
    if (auto link = std::static_pointer_cast<HostLink>(_link.lock())) link->system = nullptr;
    _phaseToken.Reset();
}

void AudioSystem::SetOutput(std::unique_ptr<IAudioOutput> output) {
    if (!output) output = std::make_unique<NullAudioOutput>();
    // Null whenever the current output is of another kind.
    _null = dynamic_cast<NullAudioOutput*>(output.get());
    _output = std::move(output);
}

int AudioSystem::PlayingCount() const {
    return static_cast<int>(std::count_if(_playing.begin(), _playing.end(), [](const auto& ref) {
        AudioSource* source = ref.Get();
        // Paused sources, and stopped ones not yet pruned by Mix, are in the list but not counted.
        return source != nullptr && source->isPlaying();
    }));
}

int AudioSystem::FrameCount() const { return _host.Internal().time.frameCount; }

void AudioSystem::Report(AudioEventKind kind, AudioSource& source) {
    if (kind == AudioEventKind::Play) {
        engine::ObjectRef<AudioSource> ref(&source);
        // A restarted source must not be listed twice, or it would be handed to the output twice a
        // frame.
        if (std::find(_playing.begin(), _playing.end(), ref) == _playing.end()) _playing.push_back(ref);
    }
    _output->OnEvent(kind, source);
}

void AudioSystem::Mix(float dt) {
    // Sources that stopped or went away leave the list; the rest are advanced
    // from a copy, so a source started by an end callback waits a frame.
    std::erase_if(_playing, [](const auto& ref) {
        AudioSource* source = ref.Get();
        // Paused sources stay listed because Resume, unlike Play, does not add them back.
        return source == nullptr || (!source->isPlaying() && !source->isPaused());
    });
    _scratch.clear();
    for (const auto& ref : _playing) {
        AudioSource* source = ref.Get();
        if (source != nullptr && source->isPlaying()) _scratch.push_back(source);
    }
    // Called even with no sources, so the output gets its step each frame.
    _output->Mix(_scratch.data(), static_cast<int>(_scratch.size()), dt);
}

}  // namespace platform::audio
