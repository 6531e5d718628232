#pragma once
// A building that turns delivered goods into batches. Workers of custom-return
// states deliver into its CollectAggregator; once a batch's cost (the waiting
// state's Cost) is stored and no task is open for it, it pays the cost and
// runs its cycle: WaitingResource (state 0, a WaitResourceState) -> Producing
// (1, a ProductionState, until its timer fires ProductionFinished) ->
// PostProducing (2, a PostProductionState, until its animation completes) ->
// Produced (3, a ProductionFinishedState) -> a worker collects -> WaitingResource.
//
// Protocol: Initialize registers it with the BuildingManager and subscribes
// to its states' production signals (own bus) until Dispose or destruction.
// Tick looks for a batch every frame, in every game state and while paused.

#include "level/interactables/controller/StateController.h"
#include "level/interactables/kinds/production/CollectAggregator.h"
#include "level/interactables/kinds/production/EProductionBuildingType.h"
#include "level/workers/buildings/IBuilding.h"
#include "platform/signals/SubscriptionToken.h"

namespace level {

class BuildingManager;
class ResourceManager;
struct ProductionBuilding_ProductionFinishedSignal;
struct ProductionBuilding_PostProductionFinishedSignal;

class ProductionBuildingController : public StateController, public IBuilding {
public:
    using InjectBase = StateController;

    enum class EProductionBuildingState : int { WaitingResource = 0, Producing = 1, PostProducing = 2, Produced = 3 };

    // Designer.
    EProductionBuildingType ProductionBuildingType = EProductionBuildingType::None;

    void Construct(BuildingManager& buildingManager, ResourceManager* resourceManager);
    void DescribeFields(platform::engine::FieldVisitor& fields) override;

    void Initialize() override;
    void OnInteractionFinished(int multiplier) override;
    // Delivered goods go into the aggregator instead of the level stock.
    void CollectResource(const ResourceStacks& stacks) { _collectAggregator.Push(stacks); }
    void Dispose();

    using StateController::GetGameObject;
    platform::engine::SceneObject& GetGameObject() const override;

    EProductionBuildingState GetProductionBuildingState() const { return _productionBuildingState; }
    const CollectAggregator& GetCollectAggregator() const { return _collectAggregator; }

protected:
    void Tick() override;
    void OnDestroyed() override;

private:
    void OnProductionFinished(const ProductionBuilding_ProductionFinishedSignal& signal);
    void OnPostProductionFinished(const ProductionBuilding_PostProductionFinishedSignal& signal);
    bool IsCurrentStateObject(const platform::engine::SceneObject* object) const;

    BuildingManager* _buildingManager = nullptr;
    ResourceManager* _resourceManager = nullptr;
    EProductionBuildingState _productionBuildingState = EProductionBuildingState::WaitingResource;
    CollectAggregator _collectAggregator;
    platform::signals::SubscriptionToken _productionFinished;
    platform::signals::SubscriptionToken _postProductionFinished;
};

}  // namespace level
