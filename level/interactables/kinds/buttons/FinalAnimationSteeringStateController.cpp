#include "level/interactables/kinds/buttons/FinalAnimationSteeringStateController.h"

#include "level/workers/paths/PathChangedSignal.h"
#include "platform/engine/Time.h"
#include "platform/json/Json.h"
#include "platform/signals/SignalBus.h"

namespace level {

void FinalAnimationSteeringStateController::ReadFields(const nlohmann::json& fields) {
    SteeringStateController::ReadFields(fields);
    Fade.Read(fields, "FinalAnimationSteeringStateController");
    TargetState = platform::json::Optional<int>(fields, "TargetState", TargetState, "FinalAnimationSteeringStateController");
}

void FinalAnimationSteeringStateController::NextState() {
    const int before = _currentState;
    SteeringStateController::NextState();
    _signalBus->TryFire(PathChangedSignal{});
    if (_currentState != before && _currentState == TargetState) Fade.Start();
}

void FinalAnimationSteeringStateController::Tick() {
    SteeringStateController::Tick();
    if (Fade.Step(platform::engine::Time::deltaTime(), _materialAnimator)) NextState();
}

}  // namespace level
