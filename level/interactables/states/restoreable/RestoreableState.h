#pragma once
// A state served only while ready: every finished work empties it and it
// restores for FloatParam0 seconds (at its speed; 0 while the waypoint is
// frozen) before it can be served again. It stays the current state through
// any number of cycles. The looks are the direct children of its object
// (look 0 ready, 1 empty, 2 to n-1 the later stages), one shown at a time;
// a restore bar follows its signals. A cancelled work makes it ready again
// at once, silently.
//
// Protocol: Construct (after the base's) takes the restore time and the
// looks and runs the creation hook (ready, silently, unless _autoReady is
// off); with fewer than two looks it logs the error and runs no hook. The
// controller ticks it only in unpaused Gameplay, so the restore stands
// still otherwise. Leaving and entering again keeps the cycle.

#include "level/interactables/providers/IRecoveryBonusProvider.h"
#include "level/interactables/states/base/BaseState.h"

#include <vector>

namespace level {

struct FrozenStateChangedSignal;

class RestoreableState : public BaseState, public IRecoveryBonusProvider {
public:
    enum class EState : int { Ready = 0, WaitingCommand = 1, Waiting = 2, Restore = 3 };

    using InjectBase = BaseState;
    void Construct(platform::di::Lazy<IStateController> stateController);

    // Shown in place of the looks while a worker works on the state; optional.
    platform::anim::SkeletonAnimation* WorkingAnimation = nullptr;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;
    bool IsShowingHint() override;
    void OnInteractionStarted() override;
    void OnInteractionFinished(int multiplier) override;
    bool IsInteractable() override;
    bool IsInteractableOrWorking() override;
    void OnInteractionCancelled() override;
    void ToEndState() override;
    void Enter() override;
    void Tick() override;
    void Exit() override;
    bool IsAvailableBonus() override;
    bool CanBeFireworkRocketTarget() override;
    void AppliedBooster(const meta::BoosterSceneHandler::Settings& settings) override;
    void StartLightRestorable() override;
    void StopLightRestorable() override;

    void SetSpeedMultiplier(float value) override;
    bool TrySetSpeedMultiplier(float value) override;
    virtual void Created();
    virtual void SetReady(bool isSilently);
    virtual void SetRestore();
    virtual void TickInternal();

    bool IsReady() const { return _currentState == EState::Ready; }
    bool IsRestore() const { return _currentState == EState::Restore; }
    void OnFrozenStateChanged(const FrozenStateChangedSignal& signal);

    EState GetCurrentState() const { return _currentState; }
    float GetCurrentTimeout() const { return _currentTimeout; }
    // The index of the look shown; -1 when none is.
    int GetShownLook() const;

protected:
    // A state destroyed while current was never left: it stops hearing freezes.
    void OnDestroy() override;
    // Shows look `index` alone; nothing at all for an index the looks lack.
    void ShowLook(int index);
    void HideLooks();
    void SetWorkingAnimationActive(bool flag);
    // "RESTOREABLE_READY" and the like to the interactable's state machine.
    void SendControllerEvent(const char* eventName);
    void FireStartRestore(EResourceType type, float currentValue, float maxValue);

    std::vector<platform::engine::SceneObject*> _childGameObjects;
    EState _currentState = EState::Ready;
    float _currentTimeout = 15;
    float _maxTimeout = 15;
    float _speedMultiplier = 1;
    float _currentMultiplier = 1;
    bool _isFrozen = false;
    bool _autoReady = true;
};

}  // namespace level
