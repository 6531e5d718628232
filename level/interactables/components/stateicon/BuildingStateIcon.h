#pragma once
// The build or upgrade icon over a building: the build icon at its first
// state, the update icon at a later state that still costs something, none
// at its last state. Each icon shows its possible look while the stock
// covers the cost and its unpossible look otherwise, and hides while the
// building is unreachable, has a task, stands on a frozen waypoint or while
// the hammer bonus aims. A newly shown build icon bounces; the update icon
// flashes when it turns possible.
//
// Protocol: a component bound by BuildingStateIconInstaller in the
// building's sub-container. Construct (before the controller starts)
// subscribes to the state, bonus, path, stock, task and freeze signals,
// hides both icons and starts the update icon's attention pop and bounce;
// it only listens and reads the controller from then on (a thaw re-reads the
// state in the late update of that frame, since the controller answers
// "frozen" until every listener has heard the thaw). Nothing shows
// before the first path announcement. OnDestroy unsubscribes and kills its
// sequences. Without its four renderers or outside an interactable (bad
// level data) it logs an error with the scene path and does nothing.

#include "level/interactables/handlers/HandlerSubscriptions.h"
#include "platform/di/Inject.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/tween/Sequence.h"

#include <map>

namespace meta {
struct CancelBonusSignal;
struct StartBonusSignal;
struct StopBonusSignal;
struct UpdateBonusSignal;
}  // namespace meta
namespace platform::engine {
class SpriteRenderer;
}
namespace platform::signals {
class SignalBus;
}

namespace level {

class IStateController;
class ITaskTarget;
struct FrozenStateChangedSignal;
struct PathAviabilityChangedSignal;
struct ResourcesAviabilityChangedSignal;
struct TaskCreatedSignal;
struct TaskRemovedSignal;

class BuildingStateIcon : public platform::engine::Behaviour {
public:
    enum class EState : int { Spot = 0, Medium = 1, Last = 2 };
    using Renderer = platform::engine::SpriteRenderer;

    void Construct(IStateController* stateController, platform::signals::SignalBus& signalBus,
                   ITaskTarget* iTaskTarget, platform::di::Id<"PossibleUpdate", Renderer*> possibleUpdate,
                   platform::di::Id<"UnpossibleUpdate", Renderer*> unpossibleUpdate,
                   platform::di::Id<"PossibleBuild", Renderer*> possibleBuild,
                   platform::di::Id<"UnpossibleBuild", Renderer*> unpossibleBuild);

    void HideAll();
    // One hop of the renderer; nothing while the previous hop still plays.
    void Jump(Renderer& renderer);

    EState GetState() const { return _state; }

    void OnStateChanged();
    void OnStartBonus(const meta::StartBonusSignal& signal);
    void OnCancelBonus(const meta::CancelBonusSignal& signal);
    void OnStopBonus(const meta::StopBonusSignal& signal);
    void OnUpdateBonus(const meta::UpdateBonusSignal& signal);
    void OnPathChanged(const PathAviabilityChangedSignal& signal);
    void OnResourceChanged(const ResourcesAviabilityChangedSignal& signal);
    void OnTaskCreated(const TaskCreatedSignal& signal);
    void OnTaskRemoved(const TaskRemovedSignal& signal);
    void OnFrozenStateCanged(const FrozenStateChangedSignal& signal);

protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void UpdateAvailability();
    void UnvisibleBuildIcon();
    void UnvisibleUpdateIcon();
    void VisibleBuildIcon(bool flag, bool isEffect);
    void VisibleUpdateIcon(bool flag);
    void StartJumping(Renderer& renderer, float delay, float multiplier);
    void Jumping(Renderer& renderer, float delay, float multiplier);
    void StopJumping(Renderer& renderer);
    void PunchFlash(Renderer& renderer);
    bool CanShow() const { return _isPathAvailable && !_isHammerBonusApplying && _isUnfrozen; }

    std::map<Renderer*, platform::tween::Sequence> _currentJumpingSequences;
    std::map<Renderer*, platform::tween::Sequence> _currentStartJumpingSequences;
    bool _isAvailable = false;
    bool _isHammerBonusApplying = false;
    bool _isHammerBonusStarted = false;
    bool _isPathAvailable = false;
    bool _isTask = false;
    bool _isUnfrozen = true;
    // A thaw reads the state once the availability handler has taken it.
    bool _isStateDirty = false;
    ITaskTarget* _iTaskTarget = nullptr;
    platform::tween::Sequence _jumpTweenSequence;
    Renderer* _possibleBuild = nullptr;
    Renderer* _possibleUpdate = nullptr;
    platform::signals::SignalBus* _signalBus = nullptr;
    EState _state = EState::Spot;
    IStateController* _stateController = nullptr;
    Renderer* _unpossibleBuild = nullptr;
    Renderer* _unpossibleUpdate = nullptr;
    HandlerSubscriptions _subscriptions;
};

}  // namespace level
