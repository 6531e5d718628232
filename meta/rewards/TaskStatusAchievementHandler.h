#pragma once
// Counts task achievements: a finished task fires AchievementEventSignal with
// the target's achievement tag as its parameter; cancelled tasks are counted.
// Stand-in until the rewards are built: the event type numbers of these two
// events are not fixed yet, so finished tasks use kTaskFinishedEvent.

#include "level/tasks/tasks/ITaskTarget.h"
#include "level/tasks/tasks/Task.h"
#include "level/tasks/tasks/TaskSignals.h"
#include "meta/rewards/AchievementEventSignal.h"
#include "platform/di/IDisposable.h"
#include "platform/di/Inject.h"
#include "platform/signals/SignalBus.h"

namespace meta {

class TaskStatusAchievementHandler : public platform::di::IDisposable {
public:
    static constexpr int kTaskFinishedEvent = 4;

    using Interfaces = platform::di::Interfaces<platform::di::IDisposable>;
    using Inject = platform::di::Inject<platform::signals::SignalBus&>;
    explicit TaskStatusAchievementHandler(platform::signals::SignalBus& signalBus) : _signalBus(signalBus) {
        _signalBus.Subscribe<level::TaskStatusChangedSignal>(this, &TaskStatusAchievementHandler::OnStatusChanged);
    }

    void Dispose() override {
        _signalBus.TryUnsubscribe<level::TaskStatusChangedSignal>(this,
                                                                  &TaskStatusAchievementHandler::OnStatusChanged);
    }

    int CancelledTasks() const { return _cancelledTasks; }

private:
    void OnStatusChanged(const level::TaskStatusChangedSignal& signal) {
        if (signal.Task == nullptr) return;
        if (signal.ETaskStatus == level::ETaskStatus::Cancelled) ++_cancelledTasks;
        if (signal.ETaskStatus != level::ETaskStatus::Finished) return;
        level::ITaskTarget* target = signal.Task->FindMainTarget();
        if (target == nullptr) return;  // its target is gone
        AchievementEventSignal event;
        event.EventType = static_cast<EAchievementEventType>(kTaskFinishedEvent);
        event.Count = 1;
        // The tag list's storage is kept between tasks (a task ends every few frames);
        // a handler that ends a task while this one fires finds it taken and makes its own.
        event.Param = std::move(_param);
        event.Param.clear();
        event.Param.push_back(target->GetAchievementTag());
        _signalBus.TryFire(event);
        _param = std::move(event.Param);
    }

    platform::signals::SignalBus& _signalBus;
    int _cancelledTasks = 0;
    std::vector<std::string> _param;
};

}  // namespace meta
