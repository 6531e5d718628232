/*
 * On entry, optionally reserves a place on another interactable by calling Occupied on the state
 * it refers to.
 */
#include "level/interactables/states/flow/DinosaurHungryState.h"

#include "core/logging/LogSystem.h"
#include "core/scene/GameObjectExtensions.h"
#include "level/interactables/states/flow/OccupiedState.h"
#include "platform/engine/objects/FieldVisitor.h"

namespace level {

void DinosaurHungryState::DescribeFields(platform::engine::FieldVisitor& fields) {
    BaseState::DescribeFields(fields);
    fields.Field("_occupy", _occupy);
    fields.Field("_occupiedState", _occupiedState);
}

void DinosaurHungryState::Enter() {
    BaseState::Enter();
    // Off by default, and then a missing place is not an error.
    if (!_occupy) return;
    // The reference gives null both when none was assigned and when the place is gone, so both are
    // logged alike.
    if (OccupiedState* place = _occupiedState.Get()) {
        place->Occupied();
        return;
    }
    core::LogSystem::Error("[DinosaurHungryState] No occupied state to occupy on " +
                           core::GameObjectExtensions::GetScenePath(gameObject()));
}

}  // namespace level
