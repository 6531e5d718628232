/*
 * Implements a building whose state index is its level, with one rule value choosing how taps and
 * finished work are treated. UpdateState settles MaximumState, and the later checks for the last
 * level and for tapping compare against that settled value. Finished work and the upgrade booster
 * share OnInteractionFinished, so both climb by the same path.
 */
#include "level/interactables/kinds/production/ResourceBuilding.h"

#include "level/interactables/controller/InteractableSignals.h"
#include "level/interactables/states/provider/ResourceProviderState.h"
#include "level/tasks/registry/InteractableSignals.h"
#include "level/workers/buildings/BuildingManager.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/signals/SignalBus.h"

#include <limits>

namespace level {

void ResourceBuilding::Construct(BuildingManager& buildingManager) { _buildingManager = &buildingManager; }

void ResourceBuilding::DescribeFields(platform::engine::FieldVisitor& fields) {
    StateController::DescribeFields(fields);
    fields.Field("MaximumState", MaximumState);
}

void ResourceBuilding::UpdateState() {
    const int count = static_cast<int>(States.size());
    // With 4 states, a maximum of 0 or 7 becomes 3, while 2 stays 2. This runs before the rule
    // check because every variant relies on the settled maximum.
    if (MaximumState == 0 || MaximumState >= count) MaximumState = count - 1;
    if (_rules == EVariantRules::DesignerTappable) return;
    for (int i = 0; i < count; ++i) {
        if (auto* state = dynamic_cast<BaseState*>(States[i])) {
            // Under Upgrade with a maximum of 2, levels 0 and 1 can be tapped and level 2 cannot,
            // as there is nothing left to climb to.
            state->Interactable = _rules == EVariantRules::AllTappable || i < MaximumState;
        }
    }
}

void ResourceBuilding::Initialize() {
    // The maximum and the tap flags are settled before the controller's set-up runs on the states.
    UpdateState();
    StateController::Initialize();
    _buildingManager->RegisterBuilding(*this);
    for (int i = 0; i < static_cast<int>(States.size()); ++i) {
        if (i == _currentState || States[i] == nullptr) continue;
        if (auto* object = States[i]->GetGameObject()) object->SetActive(false);
    }
}

// Last means the allowed maximum, not the end of the list: with 4 states and a maximum of 2, level
// 2 is already the last.
bool ResourceBuilding::IsLastState() { return _currentState == MaximumState; }

bool ResourceBuilding::IsInteractable() {
    if (_rules != EVariantRules::Upgrade) return StateController::IsInteractable();
    return StateController::IsInteractable() && _currentState < MaximumState;
}

void ResourceBuilding::OnInteractionFinished(int multiplier) {
    if (_rules == EVariantRules::Upgrade) {
        StateController::OnInteractionFinished(multiplier);
        NextState();
        return;
    }
    // The other rules call the current state directly and bypass the controller's own finish;
    // AllTappable then fires the two signals itself, while the finished level is still current.
    if (auto* target = StateAs<IInteractableTarget>()) target->OnInteractionFinished(multiplier);
    if (_rules == EVariantRules::AllTappable) {
        _signalBus->Fire(InteractionFinishedSignal{});
        _signalBus->Fire(InteractionFinishedGlobalSignal{this});
    }
    if (!IsLastState()) NextState();
}

bool ResourceBuilding::IsAvailableBonus() { return StateController::IsAvailableBonus() && IsInteractable(); }

void ResourceBuilding::AppliedBooster(const meta::BoosterSceneHandler::Settings& settings) {
    // The level check comes first because the Upgrade branch steps on without testing the maximum
    // itself.
    if (settings.BoosterType == core::BoosterType::UpgradeBuildings && !IsLastState()) OnInteractionFinished(1);
    StateController::AppliedBooster(settings);
}

ResourceStacks ResourceBuilding::GetGiveResources() {
    auto* state = StateAs<ResourceProviderState>();
    if (state == nullptr) return {};
    auto balance = state->GetBalanceSettings();
    return balance != nullptr ? balance->Give : ResourceStacks{};
}

ResourceStacks ResourceBuilding::GetGiveResources() const {
    return const_cast<ResourceBuilding*>(this)->GetGiveResources();
}

float ResourceBuilding::GetLastTime() const {
    auto* state = StateAs<ResourceProviderState>();
    // A level that gives nothing on a timer reports the largest float, so it never looks like the
    // next one to give.
    return state != nullptr ? state->GetLastTime() : std::numeric_limits<float>::max();
}

platform::engine::SceneObject& ResourceBuilding::GetGameObject() const {
    return const_cast<ResourceBuilding*>(this)->gameObject();
}

}  // namespace level
