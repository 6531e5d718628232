#pragma once
// Plays "Other/ClickTask" for every accepted tap (TaskCreatedSignal) and
// "Other/ErrorTask" for every refusal with a reason (not enough resources,
// workers or free workers, a blocked way). Subscribes at construction when
// there is a signal bus, unsubscribes in Dispose. Without an audio manager
// nothing sounds.

#include "platform/di/IDisposable.h"
#include "platform/di/Inject.h"

#include <string>

namespace platform::signals {
class SignalBus;
}
namespace fx {
class AudioManager;
}

namespace level {

class TaskAudioHandler : public platform::di::IDisposable {
public:
    static constexpr const char* kCreatedClip = "Other/ClickTask";
    static constexpr const char* kFailedClip = "Other/ErrorTask";

    using Interfaces = platform::di::Interfaces<platform::di::IDisposable>;
    using Inject = platform::di::Inject<platform::signals::SignalBus&, fx::AudioManager*>;
    TaskAudioHandler(platform::signals::SignalBus& signalBus, fx::AudioManager* audioManager);
    void Dispose() override;

private:
    void OnCreated() { Play(_createdClip); }
    void OnFailed() { Play(_failedClip); }
    void Play(const std::string& clip);

    platform::signals::SignalBus* _signalBus;
    fx::AudioManager* _audioManager;
    std::string _createdClip = kCreatedClip;
    std::string _failedClip = kFailedClip;
};

}  // namespace level
