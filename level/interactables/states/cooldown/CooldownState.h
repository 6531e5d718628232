#pragma once
// A timed state: counts FloatParam0 seconds down while the level is played
// and its sub-level is the one shown, then reports IsCompleted, which its
// cooldown controller polls after each tick to move on. A cooldown bar
// follows it; in the last fifth the object shakes and Special1 loops. A task
// for the interactable stops the clock (Waiting) until the task is removed;
// the hammer bonus aimed at the object hides the bar.
//
// Protocol: Enter loads the duration, shows the bar (when the object is
// active) and subscribes its eight handlers; Exit removes the bar, the
// handlers and the warning sound. A state destroyed while current (its
// object picked, so never left) drops its handlers and sound as well.

#include "fx/audio/PlayableAudioRef.h"
#include "level/interactables/states/base/BaseState.h"
#include "meta/economy/BonusSignals.h"
#include "ui/hud/bars/timers/CooldownSignals.h"

#include <memory>

namespace app {
struct GameStateChangedSignal;
}
namespace fx {
class PlayableAudio;
}

namespace level {

class StateController;
class SubLevelManager;
struct TaskCreatedSignal;
struct TaskRemovedSignal;

class CooldownState : public BaseState {
public:
    enum class EState : int { Start = 0, Waiting = 1, Process = 2, PreComplete = 3, Completed = 4 };

    using InjectBase = BaseState;
    void Construct(platform::di::Lazy<StateController> parentStateController, save::ISaveManager* saveManager,
                   SubLevelManager* subLevelManager);

    void Enter() override;
    void Exit() override;
    void Tick() override;
    void OnInteractionStarted() override;
    void OnInteractionFinished(int multiplier) override;
    // Hides the bar only; no bonus effect.
    void ApplyHammerBonus(float multiplier) override;

    float GetMaxTime();
    bool IsCompleted() const { return _state == EState::Completed; }
    // Stops the clock until a task on the interactable is removed.
    void PauseTimer() { _state = EState::Waiting; }
    // Undoes PauseTimer while the clock still waits (a delivery called off).
    void ResumeTimer();

    EState GetState() const { return _state; }
    float GetTimeLeft() const { return _lastTime; }

protected:
    void OnDestroy() override;

private:
    void OnGameStateChanged(const std::shared_ptr<app::GameStateChangedSignal>& signal);
    void OnTaskCreated(const TaskCreatedSignal& signal);
    void OnTaskRemoved(const TaskRemovedSignal& signal);
    void OnStartBonus(const meta::StartBonusSignal& signal);
    void OnStopBonus(const meta::StopBonusSignal& signal);
    void OnCancelBonus(const meta::CancelBonusSignal& signal);
    void OnUpdateBonus(const meta::UpdateBonusSignal& signal);
    void OnCooldownUpdated(const ui::CooldownUpdatedSignal& signal);
    bool IsOwnTask(const std::shared_ptr<Task>& task);
    bool IsOnShownSubLevel();
    void FireStart(float time, float maxTime);
    void FireStop();
    void StopPrecompleteAudio();
    void Subscribe(bool flag);

    float _lastTime = -1;
    fx::PlayableAudioRef _precompleteAudio;
    EState _state = EState::Start;
    platform::di::Lazy<StateController> _parentStateController;
    bool _isBonusMode = false;
    float _maxTime = 0;
    save::ISaveManager* _saveManager = nullptr;
    bool _isInteractionFinished = false;
    SubLevelManager* _subLevelManager = nullptr;
    bool _subscribed = false;
};

}  // namespace level
