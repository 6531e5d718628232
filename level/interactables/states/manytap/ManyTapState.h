#pragma once
// A tap state finished by a number of the player's taps (the balance's
// FloatParam0, compared as a real number). Each tap reaches the state as a
// finished interaction (Interact): it hops, counts, fills the tap bar and,
// on the tap that reaches the target, plays the Finish clip, stops the bar
// and completes. While not complete it reports IsInteractaion, so the
// many-tap controllers keep it current.
//
// Protocol: Enter (no base entry) builds the idle shake, remembers the local
// position, resets, marks the state interacting and shows the bar; it
// follows the pause (shake) and the shown sub-level (bar) until Exit. The
// loop and ice controllers call ResetState when they restart it.

#include "fx/effects/player/FXPlayableRef.h"
#include "level/interactables/states/tap/TapableState.h"
#include "platform/engine/transform/Vector3.h"
#include "platform/routines/RoutineHandle.h"
#include "platform/tween/Sequence.h"

namespace app {
struct GamePauseChangedSignal;
}
namespace fx {
class FXPlayable;
}
namespace platform::engine {
class Transform;
}

namespace level {

class SubLevelManager;
struct SubLevelChangedSignal;

class ManyTapState : public TapableState {
public:
    enum class EState : int { Fail = 0, Process = 1, Complete = 2 };

    // Degrees of the idle shake; 0 or less turns it off.
    struct ShakingSettings {
        float Power = 7;
    };

    using InjectBase = TapableState;
    void Construct(SubLevelManager* subLevelManager);

    // Designer.
    ManyTapState::ShakingSettings ShakingSettings;
    // The ice controller overwrites it at its initialisation.
    bool IsCooldown = false;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

    void Enter() override;
    void Exit() override;
    void Tick() override;
    void OnInteractionStarted() override {}
    void OnInteractionFinished(int multiplier) override;
    bool TryChangeStateAfterFireworkRocketHit() override;

    // One tap.
    virtual void Interact();
    // The tap clip, then a hop onto the object's own position.
    void Jump() override;

    bool IsStarted() const { return _state == EState::Process; }
    bool IsCompleted() const { return _state == EState::Complete; }
    bool IsEndInteraction() const { return _state == EState::Fail || _state == EState::Complete; }
    int GetProcessInteractCount() const { return _processInteract; }
    void SetCooldown(bool flag) { IsCooldown = flag; }
    // Count 0, phase Fail, bar gone, running tweens of the object completed
    // and the object back at its entry position.
    virtual void ResetState();

    // The idle shake of a transform: 1.5 s rest, seven swings of `power`
    // degrees about z, back to 0, for ever. Empty for a power of 0 or less.
    static platform::tween::Sequence BuildShake(platform::engine::Transform& transform, float power);

    // The taps needed (FloatParam0; 0 without a balance record).
    float TapTarget();
    // The bar's mark count: the target truncated.
    int TapTargetMarks() { return static_cast<int>(TapTarget()); }

protected:
    void OnDestroy() override;
    void Unsubscribe();
    // Counting of one tap (step 2 of a tap) and the completion check.
    void CountTap();
    void CompleteIfReached();
    void FireBarStarted();
    void FireBarUpdated();
    void FireBarStopped();

    void OnGamePauseChanged(const app::GamePauseChangedSignal& signal);
    void OnSubLevelChanged(const SubLevelChangedSignal& signal);

    fx::FXPlayableRef _fxPlayable;
    platform::engine::Vector3 _initPosition;
    int _processInteract = 0;
    platform::tween::Sequence _sequence;
    EState _state = EState::Fail;
    SubLevelManager* _subLevelManager = nullptr;
    bool _subscribed = false;
    platform::routines::RoutineHandle _barRoutine;
};

}  // namespace level
