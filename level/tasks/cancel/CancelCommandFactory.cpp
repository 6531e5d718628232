/*
 * Turns a command type into the matching command object, announces it on the signal bus and
 * returns it. Both constructors end in the same state, with the task manager held as a function
 * that is called only when a command needs it. Create passes that function and the optional
 * analytics services on to the kinds that cancel a task.
 */
#include "level/tasks/cancel/CancelCommandFactory.h"

#include "analytics/core/AnalyticsGlobalContext.h"
#include "analytics/core/IGameAnalyticsGroup.h"
#include "level/tasks/cancel/CancelCommand.h"
#include "level/tasks/cancel/CancelSignals.h"
#include "level/tasks/manager/ITaskCancelControl.h"
#include "platform/signals/SignalBus.h"

#include <stdexcept>

namespace level {

// Wraps the lazy reference in a function and delegates, so building the factory does not resolve
// the task manager. The lambda holds its own copy of the lazy reference, since the parameter is
// gone once the constructor returns.
CancelCommandFactory::CancelCommandFactory(platform::signals::SignalBus& signalBus,
                                           platform::di::Lazy<ITaskCancelControl> taskManager,
                                           analytics::IGameAnalyticsGroup* gameAnalytics,
                                           analytics::AnalyticsGlobalContext* analyticsGlobalContext)
    : CancelCommandFactory(
          signalBus, [taskManager]() -> ITaskCancelControl& { return taskManager.Get(); }, gameAnalytics,
          analyticsGlobalContext) {}

CancelCommandFactory::CancelCommandFactory(platform::signals::SignalBus& signalBus,
                                           std::function<ITaskCancelControl&()> taskManager,
                                           analytics::IGameAnalyticsGroup* gameAnalytics,
                                           analytics::AnalyticsGlobalContext* analyticsGlobalContext)
    : _signalBus(signalBus),
      _taskManager(std::move(taskManager)),
      _gameAnalytics(gameAnalytics),
      _analyticsGlobalContext(analyticsGlobalContext) {}

std::shared_ptr<CancelCommand> CancelCommandFactory::Create(ECancelCommandType type, IWorker* worker,
                                                            std::shared_ptr<Task> task) {
    // The bundle carries the function, not a resolved manager, so creating a command does not
    // resolve it either.
    const TaskCancelServices services{_taskManager, _gameAnalytics, _analyticsGlobalContext};
    std::shared_ptr<CancelCommand> command;
    switch (type) {
        case ECancelCommandType::Task:
            // Only the Task and Hold kinds take the task over; for the others the argument is
            // ignored and released on return.
            command = std::make_shared<TaskCancelCommand>(_signalBus, worker, std::move(task), services);
            break;
        case ECancelCommandType::Move: command = std::make_shared<MoveCancelCommand>(_signalBus, worker); break;
        case ECancelCommandType::Hold:
            command = std::make_shared<HoldCancelCommand>(_signalBus, worker, std::move(task), services);
            break;
        case ECancelCommandType::ManyWorker:
            command = std::make_shared<ManyWorkerCancelCommand>(_signalBus, worker);
            break;
        case ECancelCommandType::AdditionalWorker:
            command = std::make_shared<AdditionalWorkerCancelCommand>(_signalBus, worker);
            break;
        case ECancelCommandType::Uncancel: command = std::make_shared<UncancelCommand>(_signalBus, worker); break;
        // A value outside the enumeration throws before the signal is fired, so listeners are not
        // handed an empty command.
        default: throw std::logic_error("Code should not be reached");
    }
    // Fired once the command is fully built. The signal and the caller share the same object, so a
    // listener can keep it alive even if the caller ignores the result.
    _signalBus.Fire(CancelCommandCreatedSignal{command});
    return command;
}

}  // namespace level
