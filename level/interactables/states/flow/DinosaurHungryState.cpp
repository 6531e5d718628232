#include "level/interactables/states/flow/DinosaurHungryState.h"

#include "core/logging/LogSystem.h"
#include "core/scene/GameObjectExtensions.h"
#include "level/interactables/states/flow/OccupiedState.h"
#include "platform/json/Json.h"

namespace level {

void DinosaurHungryState::ReadFields(const nlohmann::json& fields) {
    BaseState::ReadFields(fields);
    _occupy = platform::json::Optional<bool>(fields, "_occupy", _occupy, "DinosaurHungryState");
}

void DinosaurHungryState::Enter() {
    BaseState::Enter();
    if (!_occupy) return;
    if (OccupiedState* place = _occupiedState.Get()) {
        place->Occupied();
        return;
    }
    core::LogSystem::Error("[DinosaurHungryState] No occupied state to occupy on " +
                           core::GameObjectExtensions::GetScenePath(gameObject()));
}

}  // namespace level
