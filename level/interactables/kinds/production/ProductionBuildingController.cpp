/*
 * Drives a building's production cycle by keeping a phase value in step with the controller's
 * current state. Tick starts a batch from the stored goods, two signals from the states carry it
 * through the middle phases, and a finished interaction closes it. Each transition writes the
 * phase first and switches the state second, so code that runs during the switch already sees the
 * new phase.
 */
#include "level/interactables/kinds/production/ProductionBuildingController.h"

#include "level/interactables/kinds/production/ProductionSignals.h"
#include "level/interactables/states/base/IState.h"
#include "level/tasks/manager/TaskManager.h"
#include "level/workers/buildings/BuildingManager.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/signals/SignalBus.h"

namespace level {

void ProductionBuildingController::Construct(BuildingManager& buildingManager, ResourceManager* resourceManager) {
    _buildingManager = &buildingManager;
    _resourceManager = resourceManager;
}

void ProductionBuildingController::DescribeFields(platform::engine::FieldVisitor& fields) {
    StateController::DescribeFields(fields);
    fields.Field("ProductionBuildingType", ProductionBuildingType);
}

void ProductionBuildingController::Initialize() {
    StateController::Initialize();
    _buildingManager->RegisterBuilding(*this);
    _productionBuildingState = EProductionBuildingState::WaitingResource;
    // The states fire these on the building's own bus; nothing else declares them.
    if (!_signalBus->IsDeclared<ProductionBuilding_ProductionFinishedSignal>()) {
        _signalBus->DeclareSignal<ProductionBuilding_ProductionFinishedSignal>();
    }
    if (!_signalBus->IsDeclared<ProductionBuilding_PostProductionFinishedSignal>()) {
        _signalBus->DeclareSignal<ProductionBuilding_PostProductionFinishedSignal>();
    }
    // Subscribing comes after the declarations above. The handlers capture this, so the tokens
    // must be reset before the building goes away.
    _productionFinished = _signalBus->Subscribe<ProductionBuilding_ProductionFinishedSignal>(
        [this](const ProductionBuilding_ProductionFinishedSignal& signal) { OnProductionFinished(signal); });
    _postProductionFinished = _signalBus->Subscribe<ProductionBuilding_PostProductionFinishedSignal>(
        [this](const ProductionBuilding_PostProductionFinishedSignal& signal) { OnPostProductionFinished(signal); });
}

void ProductionBuildingController::Tick() {
    StateController::Tick();
    if (_productionBuildingState != EProductionBuildingState::WaitingResource) return;
    auto balance = GetBalanceSettings();
    // An empty Cost counts as covered, so such a building starts a batch as soon as it waits.
    // Without balance settings it never starts one here.
    if (balance == nullptr || !_collectAggregator.HasResources(balance->Cost)) return;
    if (_taskManager != nullptr && !_taskManager->CheckTaskNotDuplicated(*this)) return;
    // The cost is paid once, on leaving WaitingResource; the phase check at the top keeps later
    // frames from paying again. With 5 stored and a cost of 3, 2 remain for the next batch.
    _collectAggregator.Pop(balance->Cost);
    _productionBuildingState = EProductionBuildingState::Producing;
    NextState();
}

bool ProductionBuildingController::IsCurrentStateObject(const platform::engine::SceneObject* object) const {
    IState* state = CurrentState();
    return object != nullptr && state != nullptr && state->GetGameObject() == object;
}

void ProductionBuildingController::OnProductionFinished(const ProductionBuilding_ProductionFinishedSignal& signal) {
    // The bus serves the whole building, so a signal from a state that is no longer current is
    // dropped; otherwise it would push the cycle one step too far.
    if (!IsCurrentStateObject(signal.GameObject)) return;
    _productionBuildingState = EProductionBuildingState::PostProducing;
    NextState();
}

void ProductionBuildingController::OnPostProductionFinished(
    const ProductionBuilding_PostProductionFinishedSignal& signal) {
    if (!IsCurrentStateObject(signal.GameObject)) return;
    _productionBuildingState = EProductionBuildingState::Produced;
    NextState();
}

void ProductionBuildingController::OnInteractionFinished(int multiplier) {
    StateController::OnInteractionFinished(multiplier);
    // The phase is read after the base call. Any phase but WaitingResource, normally Produced,
    // returns to state 0; an interaction finished while waiting starts production directly,
    // without touching the aggregator.
    if (_productionBuildingState != EProductionBuildingState::WaitingResource) {
        _productionBuildingState = EProductionBuildingState::WaitingResource;
        SetState(0);
    } else {
        _productionBuildingState = EProductionBuildingState::Producing;
        NextState();
    }
}

void ProductionBuildingController::Dispose() {
    _productionFinished.Reset();
    _postProductionFinished.Reset();
}

void ProductionBuildingController::OnDestroyed() {
    Dispose();
    StateController::OnDestroyed();
}

platform::engine::SceneObject& ProductionBuildingController::GetGameObject() const {
    return const_cast<ProductionBuildingController*>(this)->gameObject();
}

}  // namespace level
