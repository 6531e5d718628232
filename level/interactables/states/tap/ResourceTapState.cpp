/*
 * Turns a tap into dropped resources, with extra effects for time and energy drinks.
 * SetResourceStack has to come first, since a finish without stacks does nothing. The finish
 * multiplies a copy of the stacks and hands it to DropResources, which runs the base drop and then
 * the special types. The attached kinds reuse this path but fill their stacks on entering.
 */
#include "level/interactables/states/tap/ResourceTapState.h"

#include "level/interactables/controller/InteractableSignals.h"
#include "level/tasks/timer/IncreaseLevelTimeSignal.h"
#include "level/workers/manager/WorkerManager.h"
#include "level/workers/worker/WorkerFacade.h"
#include "meta/rewards/AchievementEventSignal.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/transform/Transform.h"
#include "platform/signals/SignalBus.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/Tween.h"
#include "ui/framework/locators/IUIIconLocator.h"

namespace level {

void ResourceTapState::Construct(ui::IUIIconLocator* uiIconLocator, WorkerManager* workerManager) {
    _uiIconLocator = uiIconLocator;
    _workerManager = workerManager;
}

void ResourceTapState::SetResourceStack(const ResourceStacks& stacks, bool isAdditionalResources) {
    _stack = stacks;
    _hasStack = true;
    _isAdditionalResources = isAdditionalResources;
    auto* sprite = dynamic_cast<platform::engine::SpriteRenderer*>(_renderer);
    // An override icon wins and skips the lookup. Otherwise only the first stack decides the
    // picture, so a mixed drop shows one icon.
    if (!_overrideIcon.empty()) {
        if (sprite != nullptr) sprite->SetSprite(_overrideIcon);
    } else if (_uiIconLocator != nullptr && !stacks.empty()) {
        platform::engine::ObjectRef<platform::engine::SpriteRenderer> target(sprite);
        _uiIconLocator->GetResourceIconAsync(stacks.front().ResourceType, [target](const std::string& icon) {
            // The icon may arrive after the tap was collected.
            if (auto* renderer = target.Get()) renderer->SetSprite(icon);
        });
    }
    if (!isAdditionalResources) return;
    _additionalResourceStacks = CopyStacks(stacks);
    // The count is replaced, not added to: a stack of 20 stays 20 in _stack and becomes 5 here.
    for (ResourceStack& stack : _additionalResourceStacks) stack.ResourceCount = 5;
    if (_signalBus != nullptr) _signalBus->TryFire(AppliedBoosterSignal{core::BoosterType::StartPack});
}

void ResourceTapState::OnInteractionFinished(int multiplier) {
    // An empty list that was set still counts as a stack: the clip plays and the drop is empty.
    if (!_hasStack) return;
    // Multiplying a copy keeps _stack at its base counts, so a second finish does not compound. A
    // count of 10 with multiplier 2 drops 20 and leaves 10 stored.
    ResourceStacks drop = CopyStacks(_stack);
    for (ResourceStack& stack : drop) stack.ResourceCount *= multiplier;
    PlayOnce(AudioSettings.Finish);
    DropResources(GetPosition(), drop);
}

// Counts arrive here already multiplied, so a 10-second drink finished with multiplier 2 boosts
// for 20 seconds.
void ResourceTapState::DropResources(const platform::engine::Vector3& position, const ResourceStacks& stacks) {
    BaseState::DropResources(position, stacks);
    for (const ResourceStack& stack : stacks) {
        if (stack.ResourceType == EResourceType::Time) {
            if (_signalBus != nullptr) {
                _signalBus->TryFire(IncreaseLevelTimeSignal{static_cast<float>(stack.ResourceCount), false});
            }
        } else if (stack.ResourceType == EResourceType::EnergyDrink) {
            GiveEnergyDrink(stack.ResourceCount);
        }
    }
}

void ResourceTapState::GiveEnergyDrink(int seconds) {
    IWorker* worker = TargetWorker;
    if (worker == nullptr && _workerManager != nullptr) {
        worker = _workerManager->GetNearestWorkerWithoutSpeedBoost(EWorkerType::Worker, GetPosition());
    }
    // With nobody to boost, the drink also sends no achievement event.
    if (worker == nullptr) return;
    WorkerSpeedMultiplier boost;
    boost.type = WorkerSpeedMultiplierType::Movement;
    boost.id = "meta.energy_drink";
    boost.multiplier = 1.5f;
    boost.timeLimited = true;
    boost.time = static_cast<float>(seconds);
    if (_signalBus != nullptr) {
        _signalBus->TryFire(meta::AchievementEventSignal{meta::EAchievementEventType::EnergyDrinkCollected, 1, {}});
    }
    if (auto* facade = dynamic_cast<WorkerFacade*>(worker)) facade->AddSpeedMultiplier(boost);
}

void ResourceAttachTapState::SetResourceStack(const ResourceStacks& stacks, bool isAdditionalResources) {
    (void)isAdditionalResources;
    _stack = stacks;
    _hasStack = true;
}

void ResourceAttachTapState::Enter() {
    // The stacks are read once per entry, so each finish until the next entry starts from the same
    // counts.
    SetResourceStack(GetProvidedResources(), _isAdditionalResources);
    auto& own = transform();
    const platform::engine::Vector3 start = own.localPosition();
    platform::engine::Vector3 up = start;
    up.y += 0.3f;
    platform::tween::Tween::Sequence().Append(
        platform::tween::DOLocalPath(own, {up, start}, 0.2f, platform::tween::PathType::Linear));
}

void ResourceAttachTapState::OnInteractionFinished(int multiplier) {
    ResourceTapState::OnInteractionFinished(multiplier);
    if (_signalBus != nullptr) _signalBus->TryFire(StateChangedSignal{});
}

void ResourceAttachTapToNextState::OnInteractionFinished(int multiplier) {
    (void)multiplier;
    // Passing 1 fixes the yield: a stack of 10 drops 10 even at multiplier 3. The step to the next
    // state comes last, once the drop and the signal are done.
    ResourceAttachTapState::OnInteractionFinished(1);
    _stateController->NextState();
}

}  // namespace level
