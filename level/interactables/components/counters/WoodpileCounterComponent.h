#pragma once
// The level-wide tally of free woodpiles, kept on a stump: from the first
// entry into Gameplay every WoodpileStateChangedSignal counts one down
// (full) or up (free); on each CheckFreeWoodpileSignal with no woodpile
// free the stump jumps to its last state and its task is cancelled. A later
// entry into Gameplay neither subscribes again nor counts the woodpiles'
// repeated announcements.
//
// Protocol: a component on the interactable, injected by its sub-container.
// Construct listens to game-state changes and to CheckFreeWoodpileSignal;
// Dispose, or destruction, ends its subscriptions.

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
struct WoodpileStateChangedSignal;

class WoodpileCounterComponent : public platform::engine::Behaviour {
public:
    void Construct(TaskManager* taskManager, platform::signals::SignalBus& signalBus, StateController& stateController);
    void Dispose();

    bool IsWoodpileAvailable() const { return _woodpileCounter > 0; }
    int GetWoodpileCounter() const { return _woodpileCounter; }

    void OnGameStateChanged(const app::GameStateChangedSignalPtr& signal);
    void OnWoodpileStateChanged(const WoodpileStateChangedSignal& signal);
    void ChangeStumpAvailable();

protected:
    void OnDestroy() override { Dispose(); }

private:
    int _woodpileCounter = 0;
    platform::signals::SignalBus* _signalBus = nullptr;
    StateController* _stateController = nullptr;
    TaskManager* _taskManager = nullptr;
    platform::signals::SubscriptionToken _gameStateChanged;
    platform::signals::SubscriptionToken _woodpileStateChanged;
    platform::signals::SubscriptionToken _checkFreeWoodpile;
    FreeTallyGuard _guard;
};

}  // namespace level
