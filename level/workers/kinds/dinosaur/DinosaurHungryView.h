#pragma once
// The hungry dinosaur's view and hunger: shown when fed, hidden while hungry.
// It keeps the interactables of its worker type that stood on the map when
// it started (destroyed ones leave the list, later ones are not added); with
// none left the dinosaur needs no more feeding.
//
// Protocol: the container injects it (Construct) and initialises it (hidden,
// subscribed); its first frame collects the targets; the controller calls
// Hungry after work, the home building calls Feed.

#include "level/workers/kinds/IHungryProvider.h"
#include "level/workers/view/WorkerView.h"

#include <vector>

namespace level {

class IInteractableTarget;
class InteractableManager;
struct InteractableDestroyedSignal;

class DinosaurHungryView : public WorkerView, public IHungryProvider {
public:
    using InjectBase = WorkerView;

    void Construct(platform::signals::SignalBus& signalBus, InteractableManager& interactableManager);

    bool IsHungry() override { return _isHungry; }
    void Feed() override;
    void Hungry() override;
    bool IsAllFeed() override { return _interactableTargets.empty(); }

    // The art faces the other way.
    void SetHorizontalScale(float value) override { WorkerView::SetHorizontalScale(-value); }

    const std::vector<IInteractableTarget*>& Targets() const { return _interactableTargets; }

protected:
    // Whether the view shows once it has collected its targets.
    virtual bool ShownOnStart() { return false; }
    void OnInitialize() override;
    void OnStart() override;
    void OnDestroyed() override;

private:
    void OnInteractableDestroyed(const InteractableDestroyedSignal& signal);

    bool _isHungry = false;
    std::vector<IInteractableTarget*> _interactableTargets;
    platform::signals::SignalBus* _signalBus = nullptr;
    InteractableManager* _interactableManager = nullptr;
};

}  // namespace level
