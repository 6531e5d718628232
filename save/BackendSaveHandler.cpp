/*
 * Carries saves of the active profile to the backend. A save signal only raises a flag; Tick turns
 * it into a Sync once the time checks pass, while a pause calls Sync directly. Sync leads through
 * Push to Upload, which looks at the cloud first for a recovered profile, and the promise chain
 * ends in EndPush. Time stamps from one clock, a push number and the _life token tie these steps
 * together.
 */
#include "save/BackendSaveHandler.h"

#include "core/runtime/ApplicationSignals.h"
#include "core/logging/LogSystem.h"
#include "online/backend/ISaveBackend.h"
#include "platform/engine/host/Time.h"
#include "platform/promise/ErrorText.h"
#include "platform/signals/SignalBus.h"
#include "save/PrefsSaveManager.h"
#include "save/SaveSignals.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace save {

namespace {

using platform::promise::ErrorText;

}  // namespace

BackendSaveHandler::BackendSaveHandler(ISaveManager& saveManager, platform::signals::SignalBus& signalBus,
                                       online::ISaveBackend& backend)
    : _saveManager(saveManager), _signalBus(signalBus), _backend(backend), _lastSyncRequestTime(Now()) {}

BackendSaveHandler::~BackendSaveHandler() = default;

float BackendSaveHandler::Now() { return platform::engine::Time::realtimeSinceStartup(); }

void BackendSaveHandler::Initialize() {
    _signalBus.Subscribe<PostSaveSignal>(this, &BackendSaveHandler::OnPostSave);
    if (_signalBus.IsDeclared<core::ApplicationPauseSignal>()) {
        _signalBus.Subscribe<core::ApplicationPauseSignal>(this, &BackendSaveHandler::OnApplicationPause);
    }
}

void BackendSaveHandler::Dispose() {
    _signalBus.TryUnsubscribe<PostSaveSignal>(this, &BackendSaveHandler::OnPostSave);
    _signalBus.TryUnsubscribe<core::ApplicationPauseSignal>(this, &BackendSaveHandler::OnApplicationPause);
    // Expires the weak references held by the promise callbacks and makes Push return at once, so
    // a later Sync starts nothing.
    _life.reset();
}

void BackendSaveHandler::OnPostSave() { _needSave = true; }

void BackendSaveHandler::OnApplicationPause(const core::ApplicationPauseSignal& signal) {
    // Leaves _needSave as it is, so a save signalled before the pause can still lead to a push
    // from a later Tick.
    if (signal.Flag) Sync();
}

void BackendSaveHandler::Tick() {
    if (!_needSave) return;
    const float now = Now();
    // With no push under way _saveInProgress is -100, so even at time 0 the check 0 + 100 > 60
    // holds. A failed check leaves _needSave set, and the save waits for a later frame.
    if (!(now - _saveInProgress > kPushPace)) return;
    if (!(now > kStartDelay)) return;
    if (!(now - _lastFailTime > kPushPace)) return;
    // With the last request at 38, a tick at 40 waits (2 s old, 40 s running) and one at 42 goes
    // on.
    if (!(now - _lastSyncRequestTime > kStartDelay || now > kPushPace)) return;
    _needSave = false;
    _lastSyncRequestTime = now;
    Sync();
}

void BackendSaveHandler::Sync() {
    const float now = Now();
    _lastSyncRequestTime = now;
    _saveInProgress = now;
    Push();
}

void BackendSaveHandler::Push() {
    if (!_life) return;
    const float now = Now();
    if (_syncInProgress) {
        // Measured from _pushStartTime because Sync has just set _saveInProgress to the present,
        // which would make a running push look new at each request.
        if (!(now - _pushStartTime > kPushPace)) return;
        core::LogSystem::Trace("[SAVE] BrainCloud save push has not ended within 60 s; it is given up");
    }
    ISaveStorage* profile = _saveManager.GetActiveStorage();
    if (profile == nullptr) return;
    _syncInProgress = true;
    _pushStartTime = now;
    // Say push 1 starts at 100 and push 2 replaces it at 165: when push 1 ends late, 1 no longer
    // equals _pushId and push 2 keeps its state.
    const std::uint64_t push = ++_pushId;
    std::weak_ptr<int> life = _life;
    Upload(*profile)
        .Then([] { core::LogSystem::Trace("[SAVE] BrainCloud save pushed "); })
        .Catch([](std::exception_ptr error) {
            core::LogSystem::Trace("[SAVE] BrainCloud save push failed. " + ErrorText(error, "unknown failure"));
        })
        .Finally([this, life, push] {
            if (!life.expired() && push == _pushId) EndPush();
        });
}

platform::promise::Promise<void> BackendSaveHandler::Upload(ISaveStorage& profile) {
    if (_saveManager.IsActiveStorageRecovered()) return UploadRecovered(profile);
    return _backend.PushSaveData(profile);
}

platform::promise::Promise<void> BackendSaveHandler::UploadRecovered(ISaveStorage& profile) {
    const std::int32_t level = profile.GetCurrentLevel();
    std::weak_ptr<int> life = _life;
    return _backend.SaveDataSearchPromise().Then(
        [this, life, level](const std::vector<online::SaveDataDescription>& saves) -> platform::promise::Promise<void> {
            if (life.expired()) return platform::promise::Promise<void>::Resolved();
            if (!saves.empty()) {
                auto cloud = PrefsSaveManager::ReadContainer(saves.front().save_data, nullptr, std::string());
                // A cloud text that cannot be read counts as level 0, so it does not hold back a
                // profile at level 0 or above.
                const std::int32_t cloudLevel = cloud.Damaged ? 0 : cloud.Storage->GetCurrentLevel();
                if (cloudLevel > level) {
                    core::LogSystem::Error("[SAVE] The cloud save holds more progress (level " +
                                           std::to_string(cloudLevel) + ") than the recovered profile (level " +
                                           std::to_string(level) + "); push withheld");
                    return platform::promise::Promise<void>::Rejected(
                        std::runtime_error("the cloud save holds more progress than the recovered profile"));
                }
            }
            // Read again, since the save manager may have replaced the profile object during the
            // lookup; the reference passed in may be gone by now.
            ISaveStorage* current = _saveManager.GetActiveStorage();
            if (current == nullptr) return platform::promise::Promise<void>::Resolved();
            return _backend.PushSaveData(*current).Then([this, life] {
                if (!life.expired()) _saveManager.ClearActiveStorageRecovered();
            });
        });
}

void BackendSaveHandler::EndPush() {
    _saveInProgress = kNoPush;
    _syncInProgress = false;
    _lastFailTime = Now();
}

}  // namespace save
