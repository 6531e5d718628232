#pragma once
// A resource lying on the map, collected by a tap: the spawning controller
// kind gives it its stacks (SetResourceStack), a tap drops them (times the
// finish's multiplier) into the stock with the usual effects. Time adds
// level time; an energy drink gives a worker (TargetWorker, else the
// nearest standard worker without one) 1.5 times the walking speed for as
// many seconds as the count. With the additional flag every collection
// also gives 5 more of each of its types as a gold drop.

#include "level/interactables/states/tap/TapableState.h"

#include <string>

namespace ui {
class IUIIconLocator;
}

namespace level {

class IWorker;
class WorkerManager;

class ResourceTapState : public TapableState {
public:
    using InjectBase = BaseState;
    void Construct(ui::IUIIconLocator* uiIconLocator, WorkerManager* workerManager);

    // The worker that receives an energy drink; nullptr: the nearest one.
    IWorker* TargetWorker = nullptr;

    void OnInteractionFinished(int multiplier) override;
    void DropResources(const platform::engine::Vector3& position, const ResourceStacks& stacks) override;
    virtual void SetResourceStack(const ResourceStacks& stacks, bool isAdditionalResources);
    // A sprite name shown instead of the resource's own icon.
    void SetOverrideIcon(std::string icon) { _overrideIcon = std::move(icon); }

    const ResourceStacks& GetResourceStacks() const { return _stack; }
    bool IsAdditional() const { return _isAdditionalResources; }

protected:
    ui::IUIIconLocator* _uiIconLocator = nullptr;
    WorkerManager* _workerManager = nullptr;
    ResourceStacks _stack;
    bool _hasStack = false;
    std::string _overrideIcon;

private:
    void GiveEnergyDrink(int seconds);
};

// A resource fixed to an object: it takes the balance's Give as its stacks
// on entering (with a short hop) and reports a state change after a tap.
class ResourceAttachTapState : public ResourceTapState {
public:
    void Enter() override;
    void OnInteractionFinished(int multiplier) override;
    // Keeps the stacks only: no picture, no additional stacks.
    void SetResourceStack(const ResourceStacks& stacks, bool isAdditionalResources) override;
};

// As ResourceAttachTapState, once per tap whatever the multiplier, then the
// controller's next state.
class ResourceAttachTapToNextState : public ResourceAttachTapState {
public:
    void OnInteractionFinished(int multiplier) override;
};

}  // namespace level
