/*
 * Keeps two lists keyed by worker, one of signs and one of the time each has left. A signal adds
 * an entry to both, Tick counts the times down, and RemoveMarker takes the worker out of both and
 * hands the sign to the fade-out. From then on GetMarker and Count no longer see that sign. No
 * signal is heard until Initialize has subscribed.
 */
#include "fx/effects/signs/FXCancelTaskManager.h"

#include "fx/CancelTaskSignal.h"
#include "platform/engine/host/Time.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/graphics/Image.h"

#include <algorithm>

namespace fx {

FXCancelTaskManager::FXCancelTaskManager(FXCancelTask::Pool& cancelTaskPool, platform::signals::SignalBus& signalBus)
    : _cancelTaskPool(cancelTaskPool), _signalBus(signalBus), _fadeOut(cancelTaskPool, kFadeSeconds) {
    _cancelTasks.reserve(8);
    _cancelTaskTimeouts.reserve(8);
}

void FXCancelTaskManager::Initialize() {
    _token = _signalBus.Subscribe<CancelTaskSignal>([this](const CancelTaskSignal& signal) { OnCancelTask(signal); });
}

void FXCancelTaskManager::OnCancelTask(const CancelTaskSignal& signal) {
    if (signal.Worker == nullptr) return;
    RemoveMarker(signal.Worker);  // a sign it still shows goes first
    CreateMarker(signal.Worker);
}

// Does not look for an existing entry; OnCancelTask removes the old one first, which keeps one
// entry per worker.
void FXCancelTaskManager::CreateMarker(level::IWorker* worker) {
    FXCancelTask* sign = _cancelTaskPool.Spawn(worker);
    _cancelTasks.emplace_back(worker, sign);
    _cancelTaskTimeouts.emplace_back(worker, FloatWrapper{kShowSeconds});
}

void FXCancelTaskManager::RemoveMarker(level::IWorker* worker) {
    auto it = std::find_if(_cancelTasks.begin(), _cancelTasks.end(),
                           [worker](const MarkerEntry& marker) { return marker.first == worker; });
    if (it == _cancelTasks.end()) return;
    // Copied out first, because the erase below makes the iterator invalid.
    platform::engine::ObjectRef<FXCancelTask> ref = it->second;
    _cancelTasks.erase(it);
    std::erase_if(_cancelTaskTimeouts, [worker](const TimeoutEntry& timeout) { return timeout.first == worker; });
    FXCancelTask* sign = ref.Get();
    // By now both entries are gone, so a sign whose object no longer exists leaves no countdown
    // behind.
    if (sign == nullptr) return;
    if (platform::ui::Image* image = sign->GetImage()) {
        _fadeOut.Start(*sign, *image);
    } else {
        _cancelTaskPool.Despawn(sign);
    }
}

void FXCancelTaskManager::Tick() {
    const float dt = platform::engine::Time::deltaTime();
    // Running fades advance before expiry is checked, so a sign removed below gets its first fade
    // step in the next Tick.
    _fadeOut.Tick(dt);
    level::IWorker* expired = nullptr;
    for (TimeoutEntry& timeout : _cancelTaskTimeouts) {
        timeout.second.Value -= dt;
        // A time of exactly 0 is not yet expired: with frames of 0.25 s the 0.5 s go to 0.25, 0
        // and -0.25, and the sign is removed in the third frame. If two are below zero, the later
        // entry wins and the earlier one stays negative until a following frame.
        if (timeout.second.Value < 0.0f) expired = timeout.first;
    }
    // Removal waits for the loop to end, since RemoveMarker erases from the list being walked.
    if (expired != nullptr) RemoveMarker(expired);
}

void FXCancelTaskManager::Dispose() {
    // Unsubscribed first, so no signal can add a sign while the lists are being emptied.
    _token.Reset();
    for (MarkerEntry& marker : _cancelTasks) {
        if (FXCancelTask* sign = marker.second.Get()) _cancelTaskPool.Despawn(sign);
    }
    _cancelTasks.clear();
    _cancelTaskTimeouts.clear();
    _fadeOut.ReturnAll();
}

FXCancelTask* FXCancelTaskManager::GetMarker(const level::IWorker* worker) const {
    for (const MarkerEntry& marker : _cancelTasks) {
        if (marker.first == worker) return marker.second.Get();
    }
    return nullptr;
}

}  // namespace fx
