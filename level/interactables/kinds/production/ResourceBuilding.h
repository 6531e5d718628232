#pragma once
// A building whose ordered states are its upgrade levels: each finished work
// moves it one level up, to MaximumState at most (the UpgradeBuildings
// booster too, for free). While its current state provides resources on a
// timer it reports the time to the next give, which the task manager counts
// as soon-available resources.
//
// Protocol: Initialize runs UpdateState, the controller's set-up and the
// registration with the BuildingManager, then hides every state but the
// current one. ProducingBuilding and ResourceBuildingWithWorker are the same
// building with other rules (EVariantRules), set by their constructors.

#include "level/interactables/controller/StateController.h"
#include "level/interactables/kinds/production/IUpgradeProvider.h"
#include "level/workers/buildings/IResourceProviderBuilding.h"

namespace level {

class BuildingManager;

class ResourceBuilding : public StateController, public IResourceProviderBuilding, public IUpgradeProvider {
public:
    using InjectBase = StateController;

    ResourceBuilding() : ResourceBuilding(EVariantRules::Upgrade) {}

    // Designer: the highest level interactions may reach; 0 or past the end
    // means the last state.
    int MaximumState = 0;

    void Construct(BuildingManager& buildingManager);
    void DescribeFields(platform::engine::FieldVisitor& fields) override;

    void Initialize() override;
    bool IsLastState() override;
    void OnInteractionFinished(int multiplier) override;
    bool IsAvailableBonus() override;
    void AppliedBooster(const meta::BoosterSceneHandler::Settings& settings) override;
    ResourceStacks GetGiveResources() override;
    bool IsInteractable() override;

    // IResourceProviderBuilding
    float GetLastTime() const override;
    ResourceStacks GetGiveResources() const override;
    using StateController::GetGameObject;
    platform::engine::SceneObject& GetGameObject() const override;

    // IUpgradeProvider
    void UpdateState() override;
    int GetMaxState() override { return MaximumState; }

protected:
    // How a finished work is handled and which levels may be tapped.
    enum class EVariantRules {
        // Levels below the maximum are tappable; the full finish, then the next level.
        Upgrade,
        // Every level tappable; the state's finish and the finished signals,
        // then the next level unless at the maximum.
        AllTappable,
        // The designer's tap flags; the state's finish only, then the next
        // level unless at the maximum.
        DesignerTappable,
    };
    explicit ResourceBuilding(EVariantRules rules) : _rules(rules) {}

    BuildingManager* _buildingManager = nullptr;

private:
    EVariantRules _rules;
};

}  // namespace level
