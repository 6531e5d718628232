/*
 * Shows a marker where a task could not be made, using two lists keyed by target: the markers and
 * the time each has left. Failure signals add to both lists, while a created task or an expired
 * time goes through RemoveMarker, which takes the target out of both and passes the marker to the
 * fade-out. A fading marker is in neither list, so its target can be given a new one at once.
 * Hiding the interface empties the lists without a fade.
 */
#include "fx/effects/tasks/FXTaskMarkerFailedManager.h"

#include "devtools/DevHideUISignal.h"
#include "level/tasks/tasks/Task.h"
#include "level/tasks/tasks/TaskSignals.h"
#include "platform/engine/host/Time.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/signals/SignalBus.h"

#include <algorithm>

namespace fx {

FXTaskMarkerFailedManager::FXTaskMarkerFailedManager(FXTaskMarkerFailed::Pool& taskMarkerPool,
                                                     platform::signals::SignalBus& signalBus)
    : _taskMarkerPool(taskMarkerPool), _signalBus(signalBus), _fadeOut(taskMarkerPool, kFadeSeconds) {
    // Eight is a starting capacity, not a limit; the lists grow if more markers are live.
    _taskMarkers.reserve(8);
    _taskMarkerTimeouts.reserve(8);
}

void FXTaskMarkerFailedManager::Initialize() {
    auto& bus = _signalBus;
    // The first four subscriptions share one handler, so the reason of the failure makes no
    // difference to the marker.
    _tokens[0] = bus.Subscribe<level::TaskCreationFailedNotEnoughFreeWorkersSignal>(
        [this](const level::TaskCreationFailedNotEnoughFreeWorkersSignal& s) { OnTaskFailed(s.TaskTarget); });
    _tokens[1] = bus.Subscribe<level::TaskCreationFailedNotEnoughResourcesSignal>(
        [this](const level::TaskCreationFailedNotEnoughResourcesSignal& s) { OnTaskFailed(s.TaskTarget); });
    _tokens[2] = bus.Subscribe<level::TaskCreationFailedNotEnoughWorkersSignal>(
        [this](const level::TaskCreationFailedNotEnoughWorkersSignal& s) { OnTaskFailed(s.TaskTarget); });
    _tokens[3] = bus.Subscribe<level::TaskCreationFailedPathBlockedSignal>(
        [this](const level::TaskCreationFailedPathBlockedSignal& s) { OnTaskFailed(s.TaskTarget); });
    _tokens[4] = bus.Subscribe<level::TaskCreatedSignal>(
        [this](const level::TaskCreatedSignal& signal) { OnTaskCreated(signal); });
    // The developer signal is optional. Where it is not declared, the sixth token stays as it was
    // constructed and _devHideUI keeps its false.
    if (bus.IsDeclared<devtools::DevHideUISignal>()) {
        _tokens[5] = bus.Subscribe<devtools::DevHideUISignal>(
            [this](const devtools::DevHideUISignal& signal) { OnDevHideUI(signal.Hide); });
    }
}

void FXTaskMarkerFailedManager::OnTaskFailed(level::ITaskTarget* target) {
    if (target == nullptr) return;
    const bool shown = std::any_of(_taskMarkers.begin(), _taskMarkers.end(),
                                   [target](const MarkerEntry& marker) { return marker.first == target; });
    // This check keeps one entry per target, which RemoveMarker relies on: it erases just the
    // first matching marker, but all matching times.
    if (!shown) CreateMarker(target);
}

void FXTaskMarkerFailedManager::OnTaskCreated(const level::TaskCreatedSignal& signal) {
    if (signal.Task == nullptr) return;
    level::ITaskTarget* target = signal.Task->FindTarget();
    if (target != nullptr) RemoveMarker(target);
}

void FXTaskMarkerFailedManager::CreateMarker(level::ITaskTarget* target) {
    // A failure that comes while the interface is hidden is dropped, so showing the interface
    // again brings no marker back for it.
    if (_devHideUI) return;
    FXTaskMarkerFailed* marker = _taskMarkerPool.Spawn(target);
    _taskMarkers.emplace_back(target, marker);
    _taskMarkerTimeouts.emplace_back(target, FloatWrapper{kShowSeconds});
}

void FXTaskMarkerFailedManager::RemoveMarker(level::ITaskTarget* target) {
    auto it = std::find_if(_taskMarkers.begin(), _taskMarkers.end(),
                           [target](const MarkerEntry& marker) { return marker.first == target; });
    if (it == _taskMarkers.end()) return;
    // Copied out first, because the erase below makes the iterator invalid.
    platform::engine::ObjectRef<FXTaskMarkerFailed> ref = it->second;
    _taskMarkers.erase(it);
    std::erase_if(_taskMarkerTimeouts, [target](const TimeoutEntry& timeout) { return timeout.first == target; });
    FXTaskMarkerFailed* marker = ref.Get();
    // Both entries are already erased, so a marker whose object is gone leaves no countdown
    // behind.
    if (marker == nullptr) return;
    if (platform::engine::SpriteRenderer* sprite = marker->SpriteRenderer.Get()) {
        _fadeOut.Start(*marker, *sprite);
    } else {
        // With no sprite there is nothing to fade, so the marker goes back to the pool at once.
        _taskMarkerPool.Despawn(marker);
    }
}

void FXTaskMarkerFailedManager::Tick() {
    const float dt = platform::engine::Time::deltaTime();
    // Running fades advance first, so a marker removed at the end of this call gets its first fade
    // step in the next one.
    _fadeOut.Tick(dt);
    level::ITaskTarget* expired = nullptr;
    for (TimeoutEntry& timeout : _taskMarkerTimeouts) {
        timeout.second.Value -= dt;
        // Expiry needs a time below zero: with frames of 0.25 s the 1 s reaches exactly 0 in the
        // fourth frame and the marker is removed in the fifth. When several have expired the last
        // in the list is taken, and the others stay negative until later frames.
        if (timeout.second.Value < 0.0f) expired = timeout.first;
    }
    // Called after the loop, since RemoveMarker erases from the list being walked.
    if (expired != nullptr) RemoveMarker(expired);
}

// Covers only the markers still in the lists; those already fading are held by _fadeOut and are
// not touched here.
void FXTaskMarkerFailedManager::ReturnAll() {
    for (MarkerEntry& marker : _taskMarkers) {
        if (FXTaskMarkerFailed* item = marker.second.Get()) _taskMarkerPool.Despawn(item);
    }
    _taskMarkers.clear();
    _taskMarkerTimeouts.clear();
}

void FXTaskMarkerFailedManager::OnDevHideUI(bool hide) {
    // The flag outlasts this call and makes CreateMarker do nothing until a signal with Hide false
    // arrives.
    _devHideUI = hide;
    if (hide) ReturnAll();
}

void FXTaskMarkerFailedManager::Dispose() {
    // The subscriptions end first, so no signal can add a marker while the live and then the
    // fading ones are returned.
    for (auto& token : _tokens) token.Reset();
    ReturnAll();
    _fadeOut.ReturnAll();
}

// Gives nullptr as well for a marker that is already fading, or whose object is gone while its
// entry remains.
FXTaskMarkerFailed* FXTaskMarkerFailedManager::GetMarker(const level::ITaskTarget* target) const {
    for (const MarkerEntry& marker : _taskMarkers) {
        if (marker.first == target) return marker.second.Get();
    }
    return nullptr;
}

}  // namespace fx
