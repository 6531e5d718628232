#pragma once
// What the two homes of special workers share: a sleep object shown while
// the worker sleeps, an optional animation played once after the waking
// interaction, the wake-up (SpawnFacade) after it, and the test whether work
// for the worker exists on the map. CustomWorkerBuilding and
// DinosaurHungryBuilding differ in when they wake and what follows.

#include "level/interactables/buildings/WorkerBuilding.h"

namespace platform::anim {
class SkeletonAnimation;
}

namespace level {

class InteractableManager;

class SleepingWorkerBuilding : public WorkerBuilding {
public:
    using InjectBase = WorkerBuilding;

    platform::anim::SkeletonAnimation* _afterInteractAnimation = nullptr;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;
    void Construct(InteractableManager* interactableManager);

    // Some interactable of the level is a controller whose current state
    // needs this building's worker type, stands on its sub-level and is
    // interactable.
    bool IsTargetAvailable();

protected:
    void OnAwake() override;
    // The sleep object: the designer's, else the object of the first skeletal
    // animation among the children.
    platform::engine::SceneObject* SleepObject();
    void ShowSleep(bool flag);
    // Hides the sleep object, then plays the after-interaction animation (its
    // end wakes the worker) or wakes it at once. No current track entry
    // leaves the worker asleep.
    void WakeUp();
    virtual void SpawnFacade() = 0;
    // Feeds every worker whose view is hungry and places it at the first start position.
    void FeedAndPlaceWorkers();
    // Every worker is hungry (true without workers).
    bool AllHungry();

    platform::engine::SceneObject* _sleepGameObject = nullptr;
    bool _whilePlayAnimation = false;
    InteractableManager* _interactableManager = nullptr;
};

}  // namespace level
