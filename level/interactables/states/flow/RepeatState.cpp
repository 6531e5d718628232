#include "level/interactables/states/flow/RepeatState.h"

#include "level/interactables/states/flow/CheckedSetState.h"
#include "platform/json/Json.h"

namespace level {

void RepeatState::ReadFields(const nlohmann::json& fields) {
    BaseState::ReadFields(fields);
    using platform::json::Optional;
    constexpr std::string_view where = "RepeatState";
    RepeatCount = Optional<int>(fields, "RepeatCount", RepeatCount, where);
    _repeatStateNumber = Optional<int>(fields, "_repeatStateNumber", _repeatStateNumber, where);
    _customNextState = Optional<bool>(fields, "_customNextState", _customNextState, where);
    _customNextStateNumber = Optional<int>(fields, "_customNextStateNumber", _customNextStateNumber, where);
}

void RepeatState::Enter() {
    BaseState::Enter();
    if (_customNextState && !Interactable) {
        CheckedSetState(*_stateController, _customNextStateNumber, gameObject(), "RepeatState");
    }
}

void RepeatState::OnInteractionFinished(int multiplier) {
    BaseState::OnInteractionFinished(multiplier);
    ++_currentRepeatCount;
    if (_currentRepeatCount >= RepeatCount && !_customNextState) {
        _stateController->NextState();
        return;
    }
    const int target = _currentRepeatCount < RepeatCount ? _repeatStateNumber : _customNextStateNumber;
    CheckedSetState(*_stateController, target, gameObject(), "RepeatState");
}

}  // namespace level
