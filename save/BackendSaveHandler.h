#pragma once
// Mirrors the player's profile into the backend's cloud save, at a limited
// pace, after saves; and at once when the app goes to the background.
//
// Protocol: Initialize subscribes OnPostSave to PostSaveSignal and, when it
// is declared (by the game manager's installer), OnApplicationPause to
// core::ApplicationPauseSignal; Dispose ends both, and results of pushes
// still running are dropped from then on. Tick runs every frame; times are
// seconds of the host's real-time clock since start (Time::realtimeSinceStartup).
//
// A save sets the need for a push; a tick requests one only when all hold
// (strictly): the last request is not a push still running from within 60 s,
// the app has run more than 3 s, the last push ended more than 60 s ago, and
// the last request is more than 3 s old or the app has run more than 60 s.
// Going to the background pushes at once without these checks. One push runs
// at a time: a request while one runs is dropped, unless the running push was
// started more than 60 s ago, in which case it is given up (its late result
// ignored) and a new push starts, so a push that never ends cannot stop all
// later ones. A push ends, resolved or rejected, by logging and by setting
// the time the last push ended. A failed push is not repeated by itself.
//
// A profile that the save manager marks recovered (it started empty because
// its stored text was damaged) is pushed only after the cloud save has been
// looked up: when the first cloud save holds a higher current level, the push
// is withheld (an error is logged), so the fresh profile never replaces more
// progress; otherwise the push goes ahead and, once it succeeded, the mark is
// cleared.

#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/ITickable.h"
#include "platform/di/Inject.h"
#include "platform/promise/Promise.h"
#include "save/ISaveManager.h"

#include <cstdint>
#include <limits>
#include <memory>

namespace platform::signals {
class SignalBus;
}
namespace core {
struct ApplicationPauseSignal;
}
namespace online {
class ISaveBackend;
}

namespace save {

class BackendSaveHandler final : public platform::di::IInitializable,
                                 public platform::di::ITickable,
                                 public platform::di::IDisposable {
public:
    static constexpr float kPushPace = 60.0f;
    static constexpr float kStartDelay = 3.0f;
    static constexpr float kNoPush = -100.0f;

    using Interfaces =
        platform::di::Interfaces<platform::di::IInitializable, platform::di::ITickable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<ISaveManager&, platform::signals::SignalBus&, online::ISaveBackend&>;

    BackendSaveHandler(ISaveManager& saveManager, platform::signals::SignalBus& signalBus, online::ISaveBackend& backend);
    ~BackendSaveHandler() override;

    void Initialize() override;
    void Dispose() override;
    void Tick() override;

    // A push now, without the pace checks.
    void Sync();
    void OnPostSave();
    void OnApplicationPause(const core::ApplicationPauseSignal& signal);

    bool IsPushRunning() const { return _syncInProgress; }

private:
    static float Now();
    void Push();
    platform::promise::Promise<void> Upload(ISaveStorage& profile);
    platform::promise::Promise<void> UploadRecovered(ISaveStorage& profile);
    void EndPush();

    ISaveManager& _saveManager;
    platform::signals::SignalBus& _signalBus;
    online::ISaveBackend& _backend;

    bool _needSave = false;
    bool _syncInProgress = false;
    float _saveInProgress = kNoPush;
    float _lastSyncRequestTime = 0.0f;
    float _lastFailTime = std::numeric_limits<float>::lowest();
    // When the running push started, and which one it is: a push given up
    // after kPushPace no longer ends the state of the one that replaced it.
    float _pushStartTime = 0.0f;
    std::uint64_t _pushId = 0;
    // Callbacks of pushes hold a weak reference: none acts once the handler
    // is disposed or gone.
    std::shared_ptr<int> _life = std::make_shared<int>(0);
};

}  // namespace save
