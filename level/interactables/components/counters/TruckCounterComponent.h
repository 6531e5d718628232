#pragma once
// The level-wide tally of free farm trucks, kept on a garden bed: from the
// first entry into Gameplay every FarmTruckStateChangedSignal counts one
// down (full) or up (free); when no truck is left free the task on the own
// interactable is cancelled. A later entry into Gameplay in the same level
// neither subscribes again nor counts the trucks' repeated announcements.
//
// Protocol: a component on the interactable, injected by its sub-container
// (the garden-bed states find it there). Construct listens to game-state
// changes; Dispose, or destruction, ends its subscriptions.

#include "app/flow/GameSignals.h"
#include "level/interactables/components/counters/FreeTallyGuard.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/signals/SubscriptionToken.h"

namespace platform::signals {
class SignalBus;
}

namespace level {

class StateController;
class TaskManager;
struct FarmTruckStateChangedSignal;

class TruckCounterComponent : public platform::engine::Behaviour {
public:
    void Construct(platform::signals::SignalBus& signalBus, TaskManager* taskManager, StateController& stateController);
    void Dispose();

    bool IsTruckAvailable() const { return _truckCounter > 0; }
    int GetTruckCounter() const { return _truckCounter; }

    void OnGameStateChanged(const app::GameStateChangedSignalPtr& signal);
    void OnTruckStateChanged(const FarmTruckStateChangedSignal& signal);

protected:
    void OnDestroy() override { Dispose(); }

private:
    int _truckCounter = 0;
    platform::signals::SignalBus* _signalBus = nullptr;
    TaskManager* _taskManager = nullptr;
    StateController* _stateController = nullptr;
    platform::signals::SubscriptionToken _gameStateChanged;
    platform::signals::SubscriptionToken _truckStateChanged;
    FreeTallyGuard _guard;
};

}  // namespace level
