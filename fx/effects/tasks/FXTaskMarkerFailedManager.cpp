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
    _taskMarkers.reserve(8);
}

void FXTaskMarkerFailedManager::Initialize() {
    auto& bus = _signalBus;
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
    if (bus.IsDeclared<devtools::DevHideUISignal>()) {
        _tokens[5] = bus.Subscribe<devtools::DevHideUISignal>(
            [this](const devtools::DevHideUISignal& signal) { OnDevHideUI(signal.Hide); });
    }
}

void FXTaskMarkerFailedManager::OnTaskFailed(level::ITaskTarget* target) {
    if (target == nullptr) return;
    const bool shown = std::any_of(_taskMarkers.begin(), _taskMarkers.end(),
                                   [target](const Marker& marker) { return marker.Target == target; });
    if (!shown) CreateMarker(target);
}

void FXTaskMarkerFailedManager::OnTaskCreated(const level::TaskCreatedSignal& signal) {
    if (signal.Task == nullptr) return;
    level::ITaskTarget* target = signal.Task->FindTarget();
    if (target != nullptr) RemoveMarker(target);
}

void FXTaskMarkerFailedManager::CreateMarker(level::ITaskTarget* target) {
    if (_devHideUI) return;
    FXTaskMarkerFailed* marker = _taskMarkerPool.Spawn(target);
    _taskMarkers.push_back(Marker{target, marker, FloatWrapper{kShowSeconds}});
}

void FXTaskMarkerFailedManager::RemoveMarker(level::ITaskTarget* target) {
    auto it = std::find_if(_taskMarkers.begin(), _taskMarkers.end(),
                           [target](const Marker& marker) { return marker.Target == target; });
    if (it == _taskMarkers.end()) return;
    platform::engine::ObjectRef<FXTaskMarkerFailed> ref = it->Item;
    _taskMarkers.erase(it);
    FXTaskMarkerFailed* marker = ref.Get();
    if (marker == nullptr) return;
    if (platform::engine::SpriteRenderer* sprite = marker->SpriteRenderer.Get()) {
        _fadeOut.Start(*marker, *sprite);
    } else {
        _taskMarkerPool.Despawn(marker);
    }
}

void FXTaskMarkerFailedManager::Tick() {
    const float dt = platform::engine::Time::deltaTime();
    _fadeOut.Tick(dt);
    level::ITaskTarget* expired = nullptr;
    for (Marker& marker : _taskMarkers) {
        marker.Timeout.Value -= dt;
        if (marker.Timeout.Value < 0.0f) expired = marker.Target;
    }
    if (expired != nullptr) RemoveMarker(expired);
}

void FXTaskMarkerFailedManager::ReturnAll() {
    for (Marker& marker : _taskMarkers) {
        if (FXTaskMarkerFailed* item = marker.Item.Get()) _taskMarkerPool.Despawn(item);
    }
    _taskMarkers.clear();
}

void FXTaskMarkerFailedManager::OnDevHideUI(bool hide) {
    _devHideUI = hide;
    if (hide) ReturnAll();
}

void FXTaskMarkerFailedManager::Dispose() {
    for (auto& token : _tokens) token.Reset();
    ReturnAll();
    _fadeOut.ReturnAll();
}

FXTaskMarkerFailed* FXTaskMarkerFailedManager::GetMarker(const level::ITaskTarget* target) const {
    for (const Marker& marker : _taskMarkers) {
        if (marker.Target == target) return marker.Item.Get();
    }
    return nullptr;
}

}  // namespace fx
