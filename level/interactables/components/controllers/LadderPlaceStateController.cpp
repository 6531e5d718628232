/*
 * Ties a forward state controller to the building registry and the level stock: Initialize
 * registers it after the base set-up, and Tick then polls the stock until the cost check passes.
 */
#include "level/interactables/components/controllers/LadderPlaceStateController.h"

#include "level/tasks/resources/ResourceManager.h"
#include "level/tasks/settings/BalanceSettings.h"
#include "level/workers/buildings/BuildingManager.h"
#include "platform/engine/objects/SceneObject.h"

namespace level {

void LadderPlaceStateController::Construct(BuildingManager& buildingManager, ResourceManager& resourceManager) {
    _buildingManager = &buildingManager;
    _resourceManager = &resourceManager;
}

void LadderPlaceStateController::Initialize() {
    ForwardStateController::Initialize();
    _buildingManager->RegisterBuilding(*this);
}

platform::engine::SceneObject& LadderPlaceStateController::GetGameObject() const {
    return gameObject();
}

void LadderPlaceStateController::Tick() {
    ForwardStateController::Tick();
    if (_isLadderHere) return;
    const auto balance = GetBalanceSettings();
    // Without balance settings it keeps waiting and asks again next frame.
    if (balance == nullptr || !_resourceManager->HasNonzeroResources(balance->Cost)) return;
    // Set before finishing, so code run by the finish already sees the ladder as here.
    _isLadderHere = true;
    OnInteractionFinished(1);
}

}  // namespace level
