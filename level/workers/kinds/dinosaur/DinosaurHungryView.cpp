/*
 * Keeps the dinosaur's hunger flag together with its visibility, and tracks the targets that
 * decide whether it can get hungry again. OnStart fills the list, InteractableDestroyedSignal
 * shrinks it, and an empty list makes IsAllFeed true, which stops the controller from queueing
 * more hunger. Construct must run before OnInitialize, which uses the signal bus without a check.
 */
#include "level/workers/kinds/dinosaur/DinosaurHungryView.h"

#include "level/interactables/kinds/BonusRecheck.h"
#include "level/interactables/providers/IBalanceSettingsProvider.h"
#include "level/interactables/providers/IInteractableTarget.h"
#include "level/tasks/registry/InteractableManager.h"
#include "level/tasks/registry/InteractableSignals.h"
#include "level/tasks/settings/BalanceSettings.h"
#include "level/workers/worker/WorkerFacade.h"
#include "platform/signals/SignalBus.h"

#include <algorithm>

namespace level {

void DinosaurHungryView::Construct(platform::signals::SignalBus& signalBus, InteractableManager& interactableManager) {
    _signalBus = &signalBus;
    _interactableManager = &interactableManager;
}

void DinosaurHungryView::OnInitialize() {
    WorkerView::OnInitialize();
    _signalBus->Subscribe<InteractableDestroyedSignal>(this, &DinosaurHungryView::OnInteractableDestroyed);
    SetVisibility(false);
}

void DinosaurHungryView::OnStart() {
    WorkerView::OnStart();
    auto* facade = GetComponentInParent<WorkerFacade>(true);
    // With no facade or manager the list stays empty, so the dinosaur counts as fully fed.
    if (facade != nullptr && _interactableManager != nullptr) {
        for (IInteractableTarget* target : _interactableManager->GetInteractableTargets()) {
            auto* provider = dynamic_cast<IBalanceSettingsProvider*>(target);
            auto balance = provider != nullptr ? provider->GetBalanceSettings() : nullptr;
            // Targets without balance settings, or meant for another worker type, are left out.
            if (balance && balance->WorkerType == facade->WorkerType) _interactableTargets.push_back(target);
        }
    }
    SetVisibility(ShownOnStart());
}

void DinosaurHungryView::OnDestroyed() {
    // The bus is still null if the view is destroyed before it was injected.
    if (_signalBus != nullptr) {
        _signalBus->TryUnsubscribe<InteractableDestroyedSignal>(this, &DinosaurHungryView::OnInteractableDestroyed);
    }
    WorkerView::OnDestroyed();
}

void DinosaurHungryView::Feed() {
    _isHungry = false;
    SetVisibility(true);
}

void DinosaurHungryView::Hungry() {
    _isHungry = true;
    SetVisibility(false);
    // The recheck is requested while targets are left; with none there is no work to look for.
    if (!_interactableTargets.empty() && _signalBus != nullptr) BonusRecheck::Hammer(*_signalBus);
}

void DinosaurHungryView::OnInteractableDestroyed(const InteractableDestroyedSignal& signal) {
    // Erasing a target that is not in the list changes nothing, so signals for other workers'
    // targets need no filter.
    std::erase(_interactableTargets, signal.InteractableTarget);
}

}  // namespace level
