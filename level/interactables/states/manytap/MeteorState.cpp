#include "level/interactables/states/manytap/MeteorState.h"
#include "level/interactables/states/manytap/SwitchTargetByManyTapState.h"

#include "app/cameras/CameraSignals.h"
#include "level/interactables/controller/StateController.h"
#include "platform/json/Json.h"
#include "platform/signals/SignalBus.h"

namespace level {

void MeteorState::Enter() {
    ManyTapState::Enter();
    if (_signalBus != nullptr) _signalBus->TryFire(app::CameraShakedSignal{1.0f});
}

void SwitchTargetByManyTapState::ReadFields(const nlohmann::json& fields) {
    ManyTapState::ReadFields(fields);
    constexpr std::string_view where = "SwitchTargetByManyTapState";
    _onNextStateAfterComplete =
        platform::json::Optional<bool>(fields, "_onNextStateAfterComplete", _onNextStateAfterComplete, where);
    _nextStateAfterComplete =
        platform::json::Optional<int>(fields, "_nextStateAfterComplete", _nextStateAfterComplete, where);
}

void SwitchTargetByManyTapState::Interact() {
    ManyTapState::Interact();
    for (StateController* target : _targets) {
        if (target != nullptr) target->NextState();
    }
    if (!IsCompleted() || !_onNextStateAfterComplete) return;
    if (_nextStateAfterComplete < 0) {
        _stateController->NextState();
    } else {
        _stateController->SetState(_nextStateAfterComplete);
    }
}

}  // namespace level
