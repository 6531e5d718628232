#include "level/interactables/states/base/BaseStateToNextState.h"

#include "platform/json/Json.h"

namespace level {

void BaseStateToNextState::ReadFields(const nlohmann::json& fields) {
    BaseState::ReadFields(fields);
    constexpr std::string_view where = "BaseStateToNextState";
    _customNextState = platform::json::Optional<bool>(fields, "_customNextState", _customNextState, where);
    _customNextStateNumber =
        platform::json::Optional<int>(fields, "_customNextStateNumber", _customNextStateNumber, where);
}

void BaseStateToNextState::Enter() {
    BaseState::Enter();
    if (_customNextState && !Interactable) _stateController->SetState(_customNextStateNumber);
}

void BaseStateToNextState::OnInteractionFinished(int multiplier) {
    BaseState::OnInteractionFinished(multiplier);
    if (_customNextState) {
        _stateController->SetState(_customNextStateNumber);
    } else {
        _stateController->NextState();
    }
}

}  // namespace level
