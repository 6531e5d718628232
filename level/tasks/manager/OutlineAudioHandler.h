/*
 * Gathers a burst of outline signals into a single sound by keeping one flag between the signal
 * handler and the per-frame Tick. Signals count only after Initialize, and Dispose has to run
 * before destruction, because the bus is handed a pointer to this object.
 */
#pragma once
// Plays "Other/OutlineShow" once per frame in which outlines were shown, and
// only in Gameplay: shows outside play sound when play resumes.
// Initialize subscribes to OutlineShowSignal; Dispose unsubscribes.

#include "app/flow/IGameStateSource.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/ITickable.h"
#include "platform/di/Inject.h"

#include <string>

namespace platform::signals {
class SignalBus;
}
namespace fx {
class AudioManager;
}

namespace level {

class OutlineAudioHandler : public platform::di::IInitializable,
                            public platform::di::ITickable,
                            public platform::di::IDisposable {
public:
    static constexpr const char* kClip = "Other/OutlineShow";

    using Interfaces =
        platform::di::Interfaces<platform::di::IInitializable, platform::di::ITickable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<platform::signals::SignalBus&, fx::AudioManager*, app::IGameStateSource&>;
    OutlineAudioHandler(platform::signals::SignalBus& signalBus, fx::AudioManager* audioManager,
                        app::IGameStateSource& gameManager)
        : _signalBus(signalBus), _audioManager(audioManager), _gameManager(gameManager) {}

    void Initialize() override;
    void Tick() override;
    void Dispose() override;

private:
    // A flag and not a counter: five signals between two ticks still leave one request.
    void OnOutlineShow() { _isPlaying = true; }

    platform::signals::SignalBus& _signalBus;
    // May be null; Tick then clears the request without a sound.
    fx::AudioManager* _audioManager;
    app::IGameStateSource& _gameManager;
    std::string _audioClip = kClip;
    // Means that a sound is owed, not that one is playing now.
    bool _isPlaying = false;
};

}  // namespace level
