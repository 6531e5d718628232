#include "level/interactables/states/flow/FinishedTargetObjectState.h"

#include "core/logging/LogSystem.h"
#include "core/scene/GameObjectExtensions.h"
#include "level/interactables/controller/StateController.h"
#include "level/interactables/states/flow/CheckedSetState.h"
#include "platform/json/Json.h"

namespace level {

void FinishedTargetObjectState::ReadFields(const nlohmann::json& fields) {
    BaseState::ReadFields(fields);
    _customTargetState =
        platform::json::Optional<int>(fields, "_customTargetState", _customTargetState, "FinishedTargetObjectState");
}

void FinishedTargetObjectState::Enter() {
    BaseState::Enter();
    if (StateController* target = _targetObject.Get()) {
        if (_customTargetState >= 0) {
            CheckedSetState(*target, _customTargetState, gameObject(), "FinishedTargetObjectState");
        } else {
            target->OnInteractionFinished(1);
        }
    } else {
        core::LogSystem::Error("[FinishedTargetObjectState] No target object on " +
                               core::GameObjectExtensions::GetScenePath(gameObject()));
    }
    _stateController->NextState();
}

}  // namespace level
