/*
 * Turns one step of an interactable's progress into goal feedback. Init reads how many units the
 * preceding state gives, and either Enter or OnInteractionFinished then calls CountGoal, as
 * CountOnEnter decides. CountGoal sends out icons through DropGoal, events through FireGoalEvent
 * and the decoration effects; an icon's landing can itself lead back to FireGoalEvent.
 */
#include "level/interactables/states/waiting/GoalProviderState.h"

#include "fx/effects/goals/FXFlyingGoalManager.h"
#include "level/interactables/controller/IStateController.h"
#include "level/tasks/goals/GoalSignals.h"
#include "level/tasks/goals/IGoalTarget.h"
#include "level/decoration/effects/GoalEffectMapEntity.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/signals/SignalBus.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace level {

void GoalProviderState::Construct(fx::FXFlyingGoalManager* fxFlyingGoalManager, GoalManager* goalManager,
                                  IGoalTarget* goalTarget) {
    _fxFlyingGoalManager = fxFlyingGoalManager;
    _goalManager = goalManager;
    _goalTarget = goalTarget;
}

void GoalProviderState::DescribeFields(platform::engine::FieldVisitor& fields) {
    BaseState::DescribeFields(fields);
    fields.Field("IsGoalEvent", IsGoalEvent);
    fields.Field("IsGoalDropInUi", IsGoalDropInUi);
    fields.Field("CountOnEnter", CountOnEnter);
    fields.Field("GoalCompleteEffects", GoalCompleteEffects);
}

void GoalProviderState::Init() {
    BaseState::Init();
    // A repeated Init leaves the count and the effect list as the first one set them.
    if (_isCounted) return;
    _isCounted = true;
    std::erase_if(GoalCompleteEffects, [](const auto& effect) { return effect.Get() == nullptr; });
    if (_signalBus == nullptr) return;
    auto* previous = dynamic_cast<IBalanceSettingsProvider*>(_stateController->GetPreviousState(this));
    auto balance = previous != nullptr ? previous->GetBalanceSettings() : nullptr;
    // Only the first Give stack counts: a Give of 3 of one resource and 5 of another yields 3. A
    // previous state without balance settings, or with an empty Give, yields 0, which means no
    // unit icons.
    _count = balance != nullptr && !balance->Give.empty() ? balance->Give.front().ResourceCount : 0;
}

void GoalProviderState::Enter() {
    BaseState::Enter();
    if (CountOnEnter) CountGoal();
}

void GoalProviderState::OnInteractionFinished(int multiplier) {
    BaseState::OnInteractionFinished(multiplier);
    if (!CountOnEnter) CountGoal();
}

// An injected target wins; otherwise the controller itself serves if it implements IGoalTarget,
// and null is a possible result.
IGoalTarget* GoalProviderState::GoalTarget() {
    if (_goalTarget != nullptr) return _goalTarget;
    return _signalBus != nullptr ? dynamic_cast<IGoalTarget*>(&_stateController.Get()) : nullptr;
}

void GoalProviderState::FireGoalEvent(const std::string& goalTag) {
    if (_signalBus == nullptr) return;
    auto signal = std::make_shared<GoalEventSignal>();
    signal->String = goalTag;
    signal->GoalTarget = GoalTarget();
    _signalBus->TryFire(GoalEventSignalPtr(std::move(signal)));
}

void GoalProviderState::CountGoal() {
    IGoalTarget* target = GoalTarget();
    const std::string tag = target != nullptr ? target->GetGoalTag() : std::string();
    // Unit icons need a tag and a count of at least 1, whereas the two flagged steps below run
    // even with an empty tag.
    if (!tag.empty() && _count >= 1 && !_isReturnHome) DropGoal(tag, _count, {});
    if (IsGoalEvent) FireGoalEvent(tag);
    if (IsGoalDropInUi) {
        platform::engine::ObjectRef<GoalProviderState> self(this);
        DropGoal(tag, 1, [self, tag] {
            // The event names the interactable, so it goes only while that still exists.
            if (GoalProviderState* state = self.Get()) state->FireGoalEvent(tag);
        });
    }
    for (const auto& effect : GoalCompleteEffects) {
        if (GoalEffectMapEntity* entity = effect.Get()) entity->PlayEffect();
    }
}

// With a count of zero or less, or no manager, nothing flies and onComplete is not called.
// Otherwise onComplete is handed over with every icon, so a count of 3 passes it on three times.
void GoalProviderState::DropGoal(const std::string& goalTag, int count, std::function<void()> onComplete) {
    if (_fxFlyingGoalManager == nullptr || count <= 0) return;
    // Bound to the level's manager, not to this object: the icons fly on after the interactable is gone.
    fx::FXFlyingGoalManager* manager = _fxFlyingGoalManager;
    // The token is tested before each use of the raw manager pointer, so icons still due after the
    // manager is gone are skipped along with their onComplete.
    std::weak_ptr<int> alive = manager->Alive();
    // The position is taken once, so later icons start from the same point even if the object has
    // moved or gone.
    const platform::engine::Vector3 from = GetPosition();
    auto drop = [manager, alive, from, goalTag, onComplete] {
        if (!alive.expired()) manager->DropGoalInUi(from, goalTag, onComplete);
    };
    drop();
    if (count == 1) return;
    auto sequence = platform::tween::Tween::Sequence();
    // For a count of 3, the first icon has already gone and the loop adds two more, at 0.25 and
    // 0.5 seconds.
    for (int i = 1; i < count; ++i) sequence.AppendInterval(0.25f).AppendCallback(drop);
}

}  // namespace level
