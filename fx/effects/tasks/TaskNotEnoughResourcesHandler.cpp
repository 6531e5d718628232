/*
 * Answers a task that failed for lack of resources by ranking the registry's targets and notifying
 * at most one of them. Initialize ties OnNotEnoughResources to the signal until Dispose resets the
 * token. Each signal fills the scratch list with candidates, sorts it and notifies the front one.
 * The list is emptied before and after, so no target pointer stays in it between signals.
 */
#include "fx/effects/tasks/TaskNotEnoughResourcesHandler.h"

#include "level/interactables/providers/IInteractableTarget.h"
#include "level/interactables/providers/IPlayerNotifyController.h"
#include "level/interactables/providers/IResourceAttentionProvider.h"
#include "level/interactables/providers/IResourceConsumer.h"
#include "level/tasks/registry/InteractableManager.h"
#include "level/tasks/tasks/TaskSignals.h"
#include "platform/signals/SignalBus.h"

#include <algorithm>

namespace fx {

TaskNotEnoughResourcesHandler::TaskNotEnoughResourcesHandler(level::InteractableManager& interactableManager,
                                                             platform::signals::SignalBus& signalBus,
                                                             level::BuildingManager* buildingManager)
    : _interactableManager(interactableManager), _signalBus(signalBus), _buildingManager(buildingManager) {}

void TaskNotEnoughResourcesHandler::Initialize() {
    _token = _signalBus.Subscribe<level::TaskCreationFailedNotEnoughResourcesSignal>(
        [this](const level::TaskCreationFailedNotEnoughResourcesSignal& signal) { OnNotEnoughResources(signal); });
}

void TaskNotEnoughResourcesHandler::OnNotEnoughResources(
    const level::TaskCreationFailedNotEnoughResourcesSignal& signal) {
    _tmp.clear();
    for (level::IInteractableTarget* target : _interactableManager.GetInteractableTargets()) {
        if (target == nullptr || !target->IsAvailable() || !target->IsInteractableOrWorking()) continue;
        auto* provider = dynamic_cast<level::IResourceAttentionProvider*>(target);
        if (provider == nullptr) continue;
        const level::ResourceStacks provided = provider->GetProvidedResourcesForAttention();
        // One shared resource type is enough and amounts are not compared: if types A and B are
        // missing, a target that provides only B still qualifies. An empty list on either side
        // matches nothing.
        const bool provides = std::any_of(signal.Stacks.begin(), signal.Stacks.end(), [&](const auto& missing) {
            return std::any_of(provided.begin(), provided.end(),
                               [&](const auto& stack) { return stack.ResourceType == missing.ResourceType; });
        });
        if (!provides) continue;
        auto* consumer = dynamic_cast<level::IResourceConsumer*>(target);
        // size() counts stacks, not units, so a target consuming one stack of 50 ranks ahead of
        // one consuming two stacks of 1.
        _tmp.emplace_back(target, consumer != nullptr ? consumer->GetConsumedResources().size() : 0);
    }
    // A strict weak order by consumed stacks; equal ones stay in registry order.
    std::stable_sort(_tmp.begin(), _tmp.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    if (!_tmp.empty()) {
        // Only the front candidate is tried; when it offers no notify controller, the next one is
        // not asked.
        if (auto* notify = dynamic_cast<level::IPlayerNotifyController*>(_tmp.front().first)) {
            notify->NotifyCanProvideResources(false);
        }
    }
    _tmp.clear();
}

}  // namespace fx
