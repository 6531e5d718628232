#pragma once
// The icons of a worker building's workers: a worker's first entry gives it
// the next free slot's icon (its IconStack's looks, enabled), later entries
// enable it again, a busy worker's icon shows its disabled look, a freed
// one its enabled look; after each change the enabled icons take the first
// slots and the disabled ones follow in their previous order (each sort
// reverses the order among the enabled ones). An icon belongs to its worker
// for the rest of the level.
//
// Protocol: a component on the building (or below), injected by its
// sub-container: Construct hides every icon and listens to the building's
// WorkerEnterSignal and the level's WorkerBusySignal and WorkerFreeSignal;
// destruction ends the three. A worker beyond the last slot gets no icon
// (an error naming the building); a component that is not on a worker
// building (bad level data) logs an error and shows nothing.

#include "level/interactables/handlers/HandlerSubscriptions.h"
#include "platform/engine/objects/Behaviour.h"

#include <string>
#include <utility>
#include <vector>

namespace platform::signals {
class SignalBus;
}

namespace level {

class IWorker;
class StateController;
class WorkerBuilding;
class WorkerIcon;

class WorkerIconController : public platform::engine::Behaviour {
public:
    void Construct(std::vector<WorkerIcon*> workerIcons, StateController& workerBuilding,
                   platform::signals::SignalBus& signalBus);

    void OnWorkerEnter(IWorker& worker);
    void OnWorkerBusy(IWorker& worker);
    void OnWorkerFree(IWorker& worker);

    // The icon of the worker; nullptr when it has none.
    WorkerIcon* GetIcon(const IWorker& worker) const;
    // The workers with icons, in slot order.
    std::vector<IWorker*> GetWorkersInSlotOrder() const;

protected:
    void OnDestroy() override;

private:
    void SortIcons();
    void ReportError(const std::string& what) const;

    std::vector<WorkerIcon*> _workerIcons;
    WorkerBuilding* _workerBuilding = nullptr;
    platform::signals::SignalBus* _signalBus = nullptr;
    // In slot order.
    std::vector<std::pair<IWorker*, WorkerIcon*>> _dictionary;
    HandlerSubscriptions _subscriptions;
};

}  // namespace level
