#pragma once
// A countdown in designated states (CooldownStates) moves the object on by
// itself unless a worker comes in time: a task aimed at the object stands the
// countdown still, its removal resumes it, and a finished work on such a
// state completes it. A current state of the CooldownState kind keeps its
// own timer instead: the object steps on once that state has completed, and
// a finished work on it removes the object. With TurnOffIfNoConsumers the
// object switches itself off (first state, not tappable) while no
// interactable on the map consumes what it provides.
//
// Protocol: Initialize subscribes to game-state changes and task creation and
// removal (tokens, ended with the object). Tick does nothing at all outside
// clock frames (Gameplay, not paused, active).

#include "level/interactables/kinds/cooldown/CountdownForwardController.h"
#include "platform/signals/SubscriptionToken.h"

#include <vector>

namespace app {
struct GameStateChangedSignal;
}

namespace level {

class InteractableManager;
struct TaskCreatedSignal;
struct TaskRemovedSignal;

class CooldownStateController : public CountdownForwardController {
public:
    using InjectBase = CountdownForwardController;

    enum class EState : int { Start = 0, Waiting = 1, Process = 2, PreComplete = 3, Complete = 4, Off = 5 };

    // Designer.
    bool TurnOffIfNoConsumers = false;
    std::vector<BaseState*> CooldownStates;
    std::vector<BaseState*> HideBarOnCooldownStates;
    // Vary each countdown by up to a fifth either way.
    bool RandomTimeOffset = false;

    void Construct(InteractableManager& interactableManager) { _interactableManager = &interactableManager; }
    void DescribeFields(platform::engine::FieldVisitor& fields) override;
    void Initialize() override;
    void NextState() override;
    void SetState(int stateIndex) override;
    void OnInteractionStarted() override;
    void OnInteractionFinished(int multiplier) override;
    bool IsPathWillUnblocked() override;

    float GetMaxTime();
    EState GetState() const { return _state; }

protected:
    void Tick() override;
    void OnDestroyed() override;

private:
    void CooldownTick();
    void CheckActive();
    void OnTaskCreated(const TaskCreatedSignal& signal);
    void OnTaskRemoved(const TaskRemovedSignal& signal);
    void OnGameStateChanged(const app::GameStateChangedSignal& signal);
    void UpdateFlags();
    bool IsBarHidden() const;
    bool IsConsumer(StateController& controller) const;

    InteractableManager* _interactableManager = nullptr;
    EState _state = EState::Start;
    bool _isCooldownState = false;
    bool _isInCooldownList = false;
    ResourceStacks _allProvidedResources;
    platform::signals::SubscriptionToken _gameStateChanged;
    platform::signals::SubscriptionToken _taskCreated;
    platform::signals::SubscriptionToken _taskRemoved;
};

}  // namespace level
