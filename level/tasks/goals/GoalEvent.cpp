/*
 * Counts down from the wanted number of events to 0 and drops the targets involved from the open
 * list. Both handlers stay subscribed until Dispose, and a second Dispose does nothing.
 */
#include "level/tasks/goals/GoalEvent.h"

#include "meta/economy/BonusAppliedSignal.h"
#include "platform/signals/SignalBus.h"

namespace level {

GoalEvent::GoalEvent(std::string goalEvent, std::string icon, int eventCount, EGoalMultiplier multiplier,
                     GoalTargets targets, bool hidden, platform::signals::SignalBus& signalBus)
    : GoalBase(signalBus, std::move(targets), std::move(icon), multiplier, hidden),
      _eventCount(eventCount),
      _goalEvent(std::move(goalEvent)),
      _currentEventCount(eventCount) {
    _signalBus.Subscribe<GoalEventSignalPtr>(this, &GoalEvent::OnGoalEvent);
    _signalBus.Subscribe<meta::BonusAppliedSignal>(this, &GoalEvent::OnBonusApplied);
}

void GoalEvent::Dispose() {
    if (!_subscribed) return;
    _subscribed = false;
    _signalBus.TryUnsubscribe<GoalEventSignalPtr>(this, &GoalEvent::OnGoalEvent);
    _signalBus.TryUnsubscribe<meta::BonusAppliedSignal>(this, &GoalEvent::OnBonusApplied);
}

void GoalEvent::OnGoalEvent(const GoalEventSignalPtr& signal) {
    if (signal->String != _goalEvent) return;
    // Comes before the count check, so a finished goal can still be revealed, though without a
    // report.
    if (_hidden && signal->UnHideHidden) _hidden = false;
    // Keeps the count from falling below 0, where IsComplete would turn false again.
    if (_currentEventCount <= 0) return;
    --_currentEventCount;
    if (signal->GoalTarget != nullptr) DropTarget(signal->GoalTarget->GetGameObject());
    // Fired last, so listeners find the count and the open list already updated.
    FireProgress();
}

void GoalEvent::OnBonusApplied(const meta::BonusAppliedSignal& signal) {
    if (signal.Type != core::BonusType::FireworksStrikeBonus && signal.Type != core::BonusType::MultifunctionalHammer)
        return;
    // The result is ignored, and no progress is fired even if a target was dropped.
    DropTarget(signal.Target);
}

}  // namespace level
