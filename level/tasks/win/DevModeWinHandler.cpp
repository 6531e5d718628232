/*
 * Wins the level on a developer command by faking the progress the goals wait for, not by calling
 * the win sequence directly. ForceWin first makes sure the game is in Gameplay, then completes
 * task goals and event goals through the signal bus, and finally triggers the objects that give
 * only hard gems. _isEnabled blocks further commands while it runs.
 */
#include "level/tasks/win/DevModeWinHandler.h"

#include "app/flow/GameManager.h"
#include "devtools/DevModeCommandSignal.h"
#include "level/interactables/controller/StateController.h"
#include "level/tasks/goals/GoalEvent.h"
#include "level/tasks/goals/GoalManager.h"
#include "level/tasks/goals/GoalSignals.h"
#include "level/tasks/goals/GoalTask.h"
#include "level/tasks/registry/InteractableManager.h"
#include "level/tasks/settings/BalanceSettings.h"
#include "level/tasks/tasks/ITaskTarget.h"
#include "level/tasks/tasks/Task.h"
#include "level/tasks/tasks/TaskSignals.h"
#include "platform/engine/host/Time.h"
#include "platform/routines/Waits.h"
#include "platform/signals/SignalBus.h"
#include "ui/windows/level/PauseWindow.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace level {

void DevModeWinHandler::Initialize() {
    _signalBus.Subscribe<devtools::DevModeCommandSignal>(this, &DevModeWinHandler::OnDevModeCommand);
    _subscribed = true;
}

void DevModeWinHandler::Dispose() {
    if (_subscribed) {
        _subscribed = false;
        _signalBus.TryUnsubscribe<devtools::DevModeCommandSignal>(this, &DevModeWinHandler::OnDevModeCommand);
    }
    _asyncManager.StopRoutine(_routine);
}

void DevModeWinHandler::OnDevModeCommand(const devtools::DevModeCommandSignal& signal) {
    if (signal.Command != devtools::DevModeCommandSignal::ECommand::Win || !_isEnabled) return;
    // Cleared here and set again at the end of ForceWin, so a second command cannot start an
    // overlapping routine.
    _isEnabled = false;
    _windowManager.Hide<ui::PauseWindow>();
    _routine = _asyncManager.StartRoutine(ForceWin());
}

platform::routines::Routine DevModeWinHandler::ForceWin() {
    // AllGoalsCompletedHandler ignores completed goals outside Gameplay, so a paused game has to
    // be switched back first. The extra frame lets the change settle before the goals are forced.
    if (_gameManager.GetCurrentState() != save::GameState::Gameplay) {
        _gameManager.ChangeState(save::GameState::Gameplay);
        co_await platform::routines::NextFrame{};
    }
    ForceTaskGoals();
    ForceEventGoals();
    co_await platform::routines::WaitForSeconds(0.5);

    // Collected first and used in a second loop, because that loop suspends between objects and
    // the list of interactables could change meanwhile.
    std::vector<StateController*> gemGivers;
    for (IInteractableTarget* interactable : _interactableManager.GetInteractableTargets()) {
        auto* controller = dynamic_cast<StateController*>(interactable);
        if (controller == nullptr) continue;
        const auto balance = controller->GetBalanceSettings();
        // The empty check matters: all_of is true for an empty list, so an object that gives
        // nothing would otherwise pass as a gem giver.
        if (balance == nullptr || balance->Give.empty()) continue;
        const bool onlyGems = std::all_of(balance->Give.begin(), balance->Give.end(),
                                          [](const ResourceStack& s) { return s.ResourceType == EResourceType::HardGem; });
        if (onlyGems) gemGivers.push_back(controller);
    }
    for (StateController* controller : gemGivers) {
        controller->ApplyHammerBonus(1.0f);
        co_await platform::routines::WaitForSeconds(0.1);
    }
    _isEnabled = true;
}

void DevModeWinHandler::ForceTaskGoals() {
    for (IGoal* goal : _goalManager.GetCurrentGoals()) {
        if (dynamic_cast<GoalTask*>(goal) == nullptr) continue;
        for (IGoalTarget* target : goal->GetGoalTargets()) {
            auto* taskTarget = dynamic_cast<ITaskTarget*>(target);
            if (taskTarget == nullptr) continue;
            // Targets that are not a StateController skip this step but still get the signals
            // below.
            if (auto* controller = dynamic_cast<StateController*>(target)) controller->ToEndState();
            // Each target is reported as Finished and then as Done, each time with a new task that
            // carries no resources.
            for (ETaskStatus status : {ETaskStatus::Finished, ETaskStatus::Done}) {
                auto task = std::make_shared<Task>(*taskTarget, ResourceStacks{},
                                                   platform::engine::Time::realtimeSinceStartup(), ETaskPriority::Low,
                                                   false, ETaskType::Sync);
                _signalBus.Fire(TaskStatusChangedSignal{task, status});
            }
        }
    }
}

void DevModeWinHandler::ForceEventGoals() {
    for (IGoal* goal : _goalManager.GetCurrentGoals()) {
        if (dynamic_cast<GoalEvent*>(goal) == nullptr) continue;
        const std::string name = goal->GetId();
        // The count is read once, before the first signal, since the signals may change it. A goal
        // with 3 left gets three signals, one with 0 gets none.
        for (int missing = goal->GetCurrentCount(); missing > 0; --missing) {
            _signalBus.Fire(std::make_shared<GoalEventSignal>(GoalEventSignal{name, nullptr, false}));
        }
    }
}

}  // namespace level
