/*
 * Joins a drop target that moves through states with the level's building registry. Initialize
 * fixes the last reachable state before the base set-up, then registers the building and hides the
 * other states. Each finished interaction advances one state until that limit, while the resource
 * queries are answered by the state the building is in.
 */
#include "level/interactables/components/controllers/DroppableProducingBuilding.h"

#include "level/interactables/handlers/AviabilityHandler.h"
#include "level/interactables/states/droppable/DroppableProducingProviderState.h"
#include "level/workers/buildings/BuildingManager.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"

#include <limits>

namespace level {

void DroppableProducingBuilding::DescribeFields(platform::engine::FieldVisitor& fields) {
    DroppableStateController::DescribeFields(fields);
    fields.Field("MaximumState", MaximumState);
}

void DroppableProducingBuilding::Construct(BuildingManager& buildingManager) { _buildingManager = &buildingManager; }

void DroppableProducingBuilding::UpdateState() {
    const int last = static_cast<int>(States.size()) - 1;
    // With five states last is 4, so 0 or 7 becomes 4 and 2 stays 2. With no states, 0 becomes -1.
    if (MaximumState == 0 || MaximumState > last) MaximumState = last;
}

void DroppableProducingBuilding::Initialize() {
    UpdateState();
    DroppableStateController::Initialize();
    _buildingManager->RegisterBuilding(*this);
    for (int i = 0; i < static_cast<int>(States.size()); ++i) {
        if (i == _currentState || States[i] == nullptr) continue;
        if (auto* object = States[i]->GetGameObject()) object->SetActive(false);
    }
}

bool DroppableProducingBuilding::IsLastState() { return _currentState == MaximumState; }

void DroppableProducingBuilding::OnInteractionFinished(int multiplier) {
    DroppableStateController::OnInteractionFinished(multiplier);
    // Tested after the base finish, so the last state still completes its interactions but the
    // building stays on it.
    if (IsLastState()) return;
    NextState();
    // Comes after NextState so that the path is checked with the new state in place.
    if (_aviabilityHandler != nullptr) _aviabilityHandler->OnPathChanged();
}

ResourceStacks DroppableProducingBuilding::GetGiveResources() {
    auto* state = StateAs<DroppableProducingProviderState>();
    return state != nullptr ? state->GetGiveResources() : ResourceStacks{};
}

ResourceStacks DroppableProducingBuilding::GetGiveResources() const {
    // Forwards to the non-const overload, so both forms report the same yield.
    return const_cast<DroppableProducingBuilding*>(this)->GetGiveResources();
}

float DroppableProducingBuilding::GetLastTime() const { return std::numeric_limits<float>::max(); }

platform::engine::SceneObject& DroppableProducingBuilding::GetGameObject() const { return gameObject(); }

}  // namespace level
