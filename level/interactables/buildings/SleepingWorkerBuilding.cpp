/*
 * Shows the sleep object on awake and, on WakeUp, swaps it for the optional after-interaction
 * animation, whose completion callback hides it again and calls the subclass's SpawnFacade.
 * Without that animation SpawnFacade runs at once. Feeding and the hunger test reach through a
 * worker's facade to its view. The search for work walks the injected manager's targets, so it
 * answers false until Construct has supplied one.
 */
#include "level/interactables/buildings/SleepingWorkerBuilding.h"

#include "level/interactables/controller/InteractableSignals.h"
#include "level/tasks/registry/InteractableManager.h"
#include "level/workers/worker/IWorker.h"
#include "level/workers/worker/WorkerFacade.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Transform.h"

#if __has_include("level/workers/kinds/IHungryProvider.h")
#include "level/workers/kinds/IHungryProvider.h"
#include "level/workers/view/IWorkerView.h"
// Set only when the provider header exists. Without it FeedAndPlaceWorkers just moves the workers,
// and AllHungry is false as soon as there is one worker.
#define LEVEL_HUNGRY_WORKERS 1
#endif

namespace level {

void SleepingWorkerBuilding::Construct(InteractableManager* interactableManager) {
    _interactableManager = interactableManager;
}

void SleepingWorkerBuilding::OnAwake() {
    WorkerBuilding::OnAwake();
    ShowSleep(true);
    if (_afterInteractAnimation != nullptr) _afterInteractAnimation->gameObject().SetActive(false);
}

platform::engine::SceneObject* SleepingWorkerBuilding::SleepObject() {
    if (_sleepGameObject == nullptr) {
        // The result is kept, so the children are searched once; a search that finds nothing is
        // repeated on the next call.
        if (auto* animation = GetComponentInChildren<platform::anim::SkeletonAnimation>(true)) {
            _sleepGameObject = &animation->gameObject();
        }
    }
    return _sleepGameObject;
}

void SleepingWorkerBuilding::ShowSleep(bool flag) {
    if (auto* object = SleepObject()) object->SetActive(flag);
}

bool SleepingWorkerBuilding::IsTargetAvailable() {
    if (_interactableManager == nullptr) return false;
    for (IInteractableTarget* target : _interactableManager->GetInteractableTargets()) {
        auto* controller = dynamic_cast<StateController*>(target);
        // This building is skipped, or its own interactable state could count as work for its
        // worker.
        if (controller == nullptr || controller == this) continue;
        auto balance = controller->GetBalanceSettings();
        if (balance == nullptr || balance->WorkerType != WorkerType) continue;
        if (controller->GetSubLevelType() != GetSubLevelType()) continue;
        if (controller->IsInteractable()) return true;
    }
    return false;
}

void SleepingWorkerBuilding::WakeUp() {
    ShowSleep(false);
    if (_afterInteractAnimation == nullptr) {
        SpawnFacade();
        return;
    }
    _afterInteractAnimation->Initialize(true);
    platform::anim::AnimationState* state = _afterInteractAnimation->animationState();
    platform::anim::TrackEntry* entry = state != nullptr ? state->GetCurrent(0) : nullptr;
    if (entry == nullptr) return;
    auto* animation = _afterInteractAnimation;
    // SpawnFacade runs while _whilePlayAnimation is still true; the flag drops only after it
    // returns.
    entry->Complete = [this, animation](platform::anim::TrackEntry&) {
        animation->gameObject().SetActive(false);
        SpawnFacade();
        _whilePlayAnimation = false;
    };
    entry->SetTimeScale(1);
    entry->SetTrackTime(0.001f);
    _whilePlayAnimation = true;
    animation->gameObject().SetActive(true);
}

void SleepingWorkerBuilding::FeedAndPlaceWorkers() {
    for (IWorker* worker : _workers) {
#ifdef LEVEL_HUNGRY_WORKERS
        if (auto* facade = dynamic_cast<WorkerFacade*>(worker)) {
            // Feed is called whether or not the view reports hunger.
            if (auto* hungry = dynamic_cast<IHungryProvider*>(facade->GetWorkerView())) hungry->Feed();
        }
#endif
        // Placement needs only a facade, not a hungry view. All workers share index 0, which is
        // the building's own position when no start positions are set.
        if (auto* facade = dynamic_cast<WorkerFacade*>(worker)) facade->transform().SetPosition(GetWorkerPosition(0));
    }
}

bool SleepingWorkerBuilding::AllHungry() {
    // A worker whose view is no hungry provider counts as not hungry.
    for (IWorker* worker : _workers) {
#ifdef LEVEL_HUNGRY_WORKERS
        auto* facade = dynamic_cast<WorkerFacade*>(worker);
        auto* hungry = facade != nullptr ? dynamic_cast<IHungryProvider*>(facade->GetWorkerView()) : nullptr;
        if (hungry == nullptr || !hungry->IsHungry()) return false;
#else
        (void)worker;
        return false;
#endif
    }
    return true;
}

void SleepingWorkerBuilding::DescribeFields(platform::engine::FieldVisitor& fields) {
    WorkerBuilding::DescribeFields(fields);
    fields.Field("AfterInteractAnimation", _afterInteractAnimation);
}

}  // namespace level
