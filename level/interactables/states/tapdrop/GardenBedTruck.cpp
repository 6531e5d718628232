/*
 * Finds the truck counter for both garden-bed states, which keep the pointer and treat nullptr as
 * no truck being available.
 */
#include "level/interactables/states/tapdrop/GardenBedTruck.h"

#include "core/logging/LogSystem.h"
#include "core/scene/GameObjectExtensions.h"
#include "level/interactables/components/counters/TruckCounterComponent.h"
#include "level/interactables/states/base/BaseState.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Transform.h"

#include <string>

namespace level {

TruckCounterComponent* FindTruckCounter(BaseState& state, const char* kind) {
    // Only the direct parent is searched. A state without a parent takes the same logged path, and
    // kind merely labels the message with the calling state.
    auto* parent = state.transform().parent();
    auto* counter = parent != nullptr ? parent->gameObject().GetComponent<TruckCounterComponent>() : nullptr;
    if (counter == nullptr) {
        core::LogSystem::Error(std::string("[") + kind + "] No TruckCounterComponent on the interactable of " +
                               core::GameObjectExtensions::GetScenePath(state.gameObject()));
    }
    return counter;
}

}  // namespace level
