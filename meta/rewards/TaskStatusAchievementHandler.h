#pragma once
// The level's task facts: a finished task is TaskCompleted with its target's
// achievement tag (an empty entry without a target); tasks created and
// cancelled are counted and reported as TaskCreated and TaskCancelled when
// play leaves Gameplay. Bound by the level's TaskManagerInstaller, so the
// counters live as long as the level. Subscribes in its constructor (the
// game-state signal only where it is declared), unsubscribes in Dispose.

#include "app/flow/GameSignals.h"
#include "level/tasks/tasks/ITaskTarget.h"
#include "level/tasks/tasks/Task.h"
#include "level/tasks/tasks/TaskSignals.h"
#include "meta/rewards/AchievementEventSignal.h"
#include "platform/di/IDisposable.h"
#include "platform/di/Inject.h"
#include "platform/signals/SignalBus.h"

#include <string>
#include <vector>

namespace meta {

class TaskStatusAchievementHandler : public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IDisposable>;
    using Inject = platform::di::Inject<platform::signals::SignalBus&>;
    explicit TaskStatusAchievementHandler(platform::signals::SignalBus& signalBus) : _signalBus(signalBus) {
        _signalBus.Subscribe<level::TaskStatusChangedSignal>(this, &TaskStatusAchievementHandler::OnStatusChanged);
        _signalBus.Subscribe<level::TaskCreatedSignal>(this, &TaskStatusAchievementHandler::OnTaskCreated);
        if (_signalBus.IsDeclared<app::GameStateChangedSignalPtr>()) {
            _signalBus.Subscribe<app::GameStateChangedSignalPtr>(this, &TaskStatusAchievementHandler::OnGameStateChanged);
        }
    }

    void Dispose() override {
        _signalBus.TryUnsubscribe<level::TaskStatusChangedSignal>(this,
                                                                  &TaskStatusAchievementHandler::OnStatusChanged);
        _signalBus.TryUnsubscribe<level::TaskCreatedSignal>(this, &TaskStatusAchievementHandler::OnTaskCreated);
        _signalBus.TryUnsubscribe<app::GameStateChangedSignalPtr>(this,
                                                                  &TaskStatusAchievementHandler::OnGameStateChanged);
    }

    int CreatedTasks() const { return _createdTasks; }
    int CancelledTasks() const { return _cancelledTasks; }

private:
    void OnTaskCreated() { ++_createdTasks; }

    void OnStatusChanged(const level::TaskStatusChangedSignal& signal) {
        if (signal.ETaskStatus == level::ETaskStatus::Cancelled) ++_cancelledTasks;
        if (signal.ETaskStatus != level::ETaskStatus::Finished) return;
        level::ITaskTarget* target = signal.Task != nullptr ? signal.Task->FindMainTarget() : nullptr;
        AchievementEventSignal event;
        event.EventType = EAchievementEventType::TaskCompleted;
        event.Count = 1;
        // The tag list's storage is kept between tasks (a task ends every few frames);
        // a handler that ends a task while this one fires finds it taken and makes its own.
        event.Param = std::move(_param);
        event.Param.clear();
        event.Param.push_back(target != nullptr ? target->GetAchievementTag() : std::string());
        _signalBus.TryFire(event);
        _param = std::move(event.Param);
    }

    void OnGameStateChanged(const app::GameStateChangedSignalPtr& signal) {
        if (signal == nullptr || signal->OldGameState != save::GameState::Gameplay) return;
        if (_createdTasks > 0) {
            const int created = _createdTasks;
            _createdTasks = 0;
            _signalBus.TryFire(AchievementEventSignal{EAchievementEventType::TaskCreated, created, {}});
        }
        if (_cancelledTasks >= 1) {
            const int cancelled = _cancelledTasks;
            _cancelledTasks = 0;
            _signalBus.TryFire(AchievementEventSignal{EAchievementEventType::TaskCancelled, cancelled, {}});
        }
    }

    platform::signals::SignalBus& _signalBus;
    int _createdTasks = 0;
    int _cancelledTasks = 0;
    std::vector<std::string> _param;
};

}  // namespace meta
