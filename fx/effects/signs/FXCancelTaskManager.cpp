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
}

void FXCancelTaskManager::Initialize() {
    _token = _signalBus.Subscribe<CancelTaskSignal>([this](const CancelTaskSignal& signal) { OnCancelTask(signal); });
}

void FXCancelTaskManager::OnCancelTask(const CancelTaskSignal& signal) {
    if (signal.Worker == nullptr) return;
    RemoveMarker(signal.Worker);  // a sign it still shows goes first
    CreateMarker(signal.Worker);
}

void FXCancelTaskManager::CreateMarker(level::IWorker* worker) {
    FXCancelTask* sign = _cancelTaskPool.Spawn(worker);
    _cancelTasks.push_back(Marker{worker, sign, FloatWrapper{kShowSeconds}});
}

void FXCancelTaskManager::RemoveMarker(level::IWorker* worker) {
    auto it = std::find_if(_cancelTasks.begin(), _cancelTasks.end(),
                           [worker](const Marker& marker) { return marker.Worker == worker; });
    if (it == _cancelTasks.end()) return;
    platform::engine::ObjectRef<FXCancelTask> ref = it->Sign;
    _cancelTasks.erase(it);
    FXCancelTask* sign = ref.Get();
    if (sign == nullptr) return;
    if (platform::ui::Image* image = sign->GetImage()) {
        _fadeOut.Start(*sign, *image);
    } else {
        _cancelTaskPool.Despawn(sign);
    }
}

void FXCancelTaskManager::Tick() {
    const float dt = platform::engine::Time::deltaTime();
    _fadeOut.Tick(dt);
    level::IWorker* expired = nullptr;
    for (Marker& marker : _cancelTasks) {
        marker.Timeout.Value -= dt;
        if (marker.Timeout.Value < 0.0f) expired = marker.Worker;
    }
    if (expired != nullptr) RemoveMarker(expired);
}

void FXCancelTaskManager::Dispose() {
    _token.Reset();
    for (Marker& marker : _cancelTasks) {
        if (FXCancelTask* sign = marker.Sign.Get()) _cancelTaskPool.Despawn(sign);
    }
    _cancelTasks.clear();
    _fadeOut.ReturnAll();
}

FXCancelTask* FXCancelTaskManager::GetMarker(const level::IWorker* worker) const {
    for (const Marker& marker : _cancelTasks) {
        if (marker.Worker == worker) return marker.Sign.Get();
    }
    return nullptr;
}

}  // namespace fx
