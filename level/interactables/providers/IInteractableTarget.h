#pragma once
// What tasks and workers drive on a target: the start, the work beats, the
// finish or the cancel of an interaction, the availability queries, and the
// target's own worker pipelines. The state controller answers it by asking
// its current state, which answers it too. A map object counts as an
// interactable when one of its components implements it.

#include <string_view>

namespace platform::engine {
class SceneObject;
}

namespace level {

class AIController;
class IAIFacade;
class Task;

class IInteractableTarget {
public:
    virtual ~IInteractableTarget() = default;
    virtual void OnInteractionStarted() = 0;
    // "primary" or "other" from the progress steps, "hit" from the worker's animation.
    virtual void OnInteractionProcessed(std::string_view eventName) = 0;
    virtual void OnInteractionFinished(int multiplier) = 0;
    virtual bool IsLightAvailable() = 0;
    virtual bool IsInteractable() = 0;
    virtual bool IsAvailable() = 0;
    virtual bool IsAvailableForDeadlockManager() = 0;
    virtual bool IsInteractableOrWorking() = 0;
    virtual bool IsInteractableOrWorkingForDeadlockManager() = 0;
    // nullptr once the target is gone.
    virtual platform::engine::SceneObject* GetGameObject() = 0;
    virtual bool IsProvideCustomPipeline() = 0;
    virtual void ProvisionCustomPipeline(AIController& aiController, Task& task, IAIFacade& aiFacade,
                                         bool isPrimaryMode) = 0;
    virtual bool IsProvideCustomPostPipeline() = 0;
    virtual void ProvisionCustomPostPipeline(AIController& aiController, Task& task, IAIFacade& aiFacade,
                                             bool isPrimaryMode) = 0;
    virtual void OnInteractionCancelled() = 0;
};

}  // namespace level
