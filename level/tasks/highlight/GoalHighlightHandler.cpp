/*
 * Runs a timed sweep over the targets of the current goals. Tick adds up unpaused frame time and,
 * once the period is reached, replaces the running routine with a new one. That routine collects
 * and sorts the targets once, then notifies them one by one with a wait after each. Subscriptions
 * made in the constructor stop the sweep when the object a signal concerns belongs to a current
 * goal, which is looked up in the goal manager at that moment and not in the sweep's own list.
 */
#include "level/tasks/highlight/GoalHighlightHandler.h"

#include "app/async/AsyncManager.h"
#include "app/pause/GamePauseManager.h"
#include "core/logging/LogSystem.h"
#include "level/interactables/providers/IInteractableTarget.h"
#include "level/interactables/providers/IPlayerNotifyController.h"
#include "level/tasks/goals/GoalManager.h"
#include "level/tasks/goals/GoalSignals.h"
#include "level/tasks/registry/InteractableSignals.h"
#include "level/tasks/tasks/ITaskTarget.h"
#include "level/tasks/tasks/Task.h"
#include "level/tasks/tasks/TaskSignals.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/host/Time.h"
#include "platform/routines/Waits.h"
#include "platform/signals/SignalBus.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <string>

namespace level {

namespace {

// A goal target held across the sweep's waits: an engine object is tracked
// by a weak ref, anything else by its address.
struct HeldTarget {
    IGoalTarget* raw = nullptr;
    platform::engine::ObjectRef<IGoalTarget> ref;

    // An empty ref means the target was never an engine object, so its address is used. A ref
    // whose object is gone is not empty and must not fall back to the address, which would dangle.
    IGoalTarget* Get() const { return ref.IsEmpty() ? raw : ref.Get(); }
    std::optional<float> X() const {
        IGoalTarget* target = Get();
        if (target == nullptr || ref.IsEmpty()) return std::nullopt;
        platform::engine::SceneObject* object = target->GetGameObject();
        if (object == nullptr) return std::nullopt;
        return object->transform().position().x;
    }
};

template <class T>
const void* Identity(const T* object) {
    // Casting to void gives the address of the whole object. Pointers to two different interfaces
    // of one object can differ, so comparing them directly would miss a match; these addresses are
    // equal.
    return object != nullptr ? dynamic_cast<const void*>(object) : nullptr;
}

}  // namespace

// Starting the count at the period minus the lead makes the first wait three seconds for any
// period: with 10 it runs from 7 to 10, with 2 from -1 to 2.
GoalHighlightHandler::GoalHighlightHandler(app::AsyncManager* asyncManager, app::GamePauseManager* gamePauseManager,
                                           platform::signals::SignalBus& signalBus, GoalManager& goalManager,
                                           float timeout)
    : _asyncManager(asyncManager),
      _gamePauseManager(gamePauseManager),
      _signalBus(signalBus),
      _goalManager(goalManager),
      _timeout(timeout),
      _currentTime(timeout - kFirstSweepLead) {
    // Each is declared by its owner's installer; a context without that owner
    // has nothing to break a sweep off with.
    if (_signalBus.IsDeclared<InteractableDestroyedSignal>()) {
        _subscriptions.push_back(_signalBus.Subscribe<InteractableDestroyedSignal>(
            [this](const InteractableDestroyedSignal& signal) {
                if (IsOpenGoalTarget(Identity(signal.InteractableTarget))) StopHighlight();
            }));
    }
    if (_signalBus.IsDeclared<GoalEventSignalPtr>()) {
        _subscriptions.push_back(_signalBus.Subscribe<GoalEventSignalPtr>([this](const GoalEventSignalPtr& signal) {
            // Only an event whose target is also an interactable target counts; a null signal or a
            // null target fails the test and leaves the sweep running.
            if (signal && dynamic_cast<IInteractableTarget*>(signal->GoalTarget) != nullptr &&
                IsOpenGoalTarget(Identity(signal->GoalTarget))) {
                StopHighlight();
            }
        }));
    }
    if (_signalBus.IsDeclared<TaskRemovedSignal>()) {
        _subscriptions.push_back(_signalBus.Subscribe<TaskRemovedSignal>([this](const TaskRemovedSignal& signal) {
            if (!signal.Task) return;
            const ETaskStatus status = signal.Task->GetStatus();
            // A task can also be removed in another state; that is not progress, so the sweep goes
            // on.
            if (status != ETaskStatus::Finished && status != ETaskStatus::Done) return;
            level::ITaskTarget* target = signal.Task->FindTarget();
            if (target != nullptr && IsOpenGoalTarget(Identity(target))) StopHighlight();
        }));
    }
}

GoalHighlightHandler::~GoalHighlightHandler() = default;

void GoalHighlightHandler::Dispose() {
    StopHighlight();
    _subscriptions.clear();
}

bool GoalHighlightHandler::IsOpenGoalTarget(const void* object) const {
    if (object == nullptr) return false;
    for (IGoal* goal : _goalManager.CurrentGoals()) {
        for (IGoalTarget* target : goal->GetGoalTargets()) {
            // A null entry in a goal's list has a null identity and cannot match, as a null object
            // was turned away above.
            if (Identity(target) == object) return true;
        }
    }
    return false;
}

bool GoalHighlightHandler::IsHighlighting() const {
    return _asyncManager != nullptr && _asyncManager->IsRunning(_highlightCorutine);
}

void GoalHighlightHandler::StopHighlight() {
    if (_asyncManager != nullptr) _asyncManager->StopRoutine(_highlightCorutine);
    // The handle is cleared too, so that IsHighlighting no longer asks about the stopped routine.
    _highlightCorutine = {};
}

void GoalHighlightHandler::Tick() {
    if (_gamePauseManager != nullptr && _gamePauseManager->IsPaused()) return;
    const float dt = platform::engine::Time::deltaTime();
    // The test comes before the addition, and the frame that starts a sweep already counts toward
    // the next period. With a period of 10 and frames of 0.5, the count starts at 7, six ticks
    // bring it to 10, and the seventh starts the sweep and sets it to 0.5.
    if (_currentTime >= _timeout) {
        _currentTime = dt;
        StopHighlight();
        if (_asyncManager != nullptr) _highlightCorutine = _asyncManager->StartRoutine(Highlight(kStepDelay));
    } else {
        _currentTime += dt;
    }
}

platform::routines::Routine GoalHighlightHandler::Highlight(float stepDelay) {
    // The list is filled before the first wait, so goals that open during a sweep are not flashed
    // until the next one.
    std::vector<HeldTarget> targets;
    for (IGoal* goal : _goalManager.CurrentGoals()) {
        for (IGoalTarget* target : goal->GetGoalTargets()) {
            if (target != nullptr) targets.push_back(HeldTarget{target, platform::engine::ObjectRef<IGoalTarget>(target)});
        }
    }
    // Left to right; a target without a position cannot be compared, so those
    // keep their order after the others instead of breaking the sort.
    const auto unplaced = std::stable_partition(targets.begin(), targets.end(),
                                                [](const HeldTarget& target) { return target.X().has_value(); });
    // Reading X without a check relies on the partition just made and on there being no wait
    // between the two steps in which an object could vanish. Positions 5, none, 2 end up as 2, 5,
    // none.
    std::stable_sort(targets.begin(), unplaced,
                     [](const HeldTarget& a, const HeldTarget& b) { return *a.X() < *b.X(); });
    for (const HeldTarget& held : targets) {
        // Get is asked again after each wait, so a target destroyed meanwhile gives null and is
        // skipped; its delay still passes.
        if (auto* notify = dynamic_cast<IPlayerNotifyController*>(held.Get())) {
            try {
                notify->NotifyHighlightGoal();
            } catch (const std::exception& error) {
                // A target that throws is logged and the sweep moves on to the next one.
                core::LogSystem::Debug(std::string("[GoalHighlightHandler] ") + error.what());
            }
        }
        co_await platform::routines::WaitForSeconds(stepDelay);
    }
    co_await platform::routines::NextFrame{};
}

}  // namespace level
