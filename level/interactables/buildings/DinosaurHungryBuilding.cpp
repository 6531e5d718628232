/*
 * Lets a hungry dinosaur sleep until an interaction wakes it. Tick announces the hunger once and
 * shows the sleep, then stays quiet until SpawnFacade sets _isCheckHungry again. The interaction,
 * hint and outline queries all require hunger, an available target and no running animation.
 */
#include "level/interactables/buildings/DinosaurHungryBuilding.h"

#include "level/interactables/controller/InteractableSignals.h"
#include "level/interactables/handlers/AviabilityHandler.h"
#include "level/tasks/registry/InteractableSignals.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/signals/SignalBus.h"

namespace level {

void DinosaurHungryBuilding::Tick() {
    WorkerBuilding::Tick();
    if (_isCheckHungry && IsHungry()) {
        _isCheckHungry = false;
        _signalBus->Fire(InteractionFinishedSignal{});
        _signalBus->Fire(InteractionFinishedGlobalSignal{this});
        ShowSleep(true);
    }
}

// Unlike CustomWorkerBuilding, this never calls the base version; the current state gets the
// multiplier unchanged before the wake-up.
void DinosaurHungryBuilding::OnInteractionFinished(int multiplier) {
    if (auto* target = StateAs<IInteractableTarget>()) target->OnInteractionFinished(multiplier);
    WakeUp();
}

void DinosaurHungryBuilding::SpawnFacade() {
    FeedAndPlaceWorkers();
    _signalBus->Fire(InteractionFinishedSignal{});
    _signalBus->Fire(InteractionFinishedGlobalSignal{this});
    // Set again here so that Tick can announce the next hunger.
    _isCheckHungry = true;
    _signalBus->Fire(StateChangedSignal{});
    SendFsmEvent("DINO_READY");
}

bool DinosaurHungryBuilding::IsInteractable() {
    return WorkerBuilding::IsInteractable() && IsHungry() && IsTargetAvailable() && !_whilePlayAnimation;
}

bool DinosaurHungryBuilding::IsShowingHint() {
    return WorkerBuilding::IsShowingHint() && IsHungry() && IsTargetAvailable() && !_whilePlayAnimation;
}

bool DinosaurHungryBuilding::IsShowingOutline() {
    // The outline builds on the frozen availability instead of the base's own outline answer.
    return _aviabilityHandler->IsFrozenAvailable() && IsTargetAvailable() && IsHungry() && !_whilePlayAnimation;
}

void DinosaurHungryBuilding::DescribeFields(platform::engine::FieldVisitor& fields) {
    SleepingWorkerBuilding::DescribeFields(fields);
    fields.Field("DinoSleepGameObject", _sleepGameObject);
}

}  // namespace level
