#pragma once
// Makes the cancel command of a kind and announces it
// (CancelCommandCreatedSignal), so that the cancel manager stacks it.
// The worker may be none; the task is read by the Task and Hold kinds only.
// A kind outside the six fails with std::logic_error "Code should not be
// reached".

#include "level/tasks/cancel/ECancelCommandType.h"
#include "platform/di/Inject.h"
#include "platform/di/Lazy.h"

#include <functional>
#include <memory>

namespace platform::signals {
class SignalBus;
}
namespace analytics {
class IGameAnalyticsGroup;
class AnalyticsGlobalContext;
}  // namespace analytics

namespace level {

class CancelCommand;
class ITaskCancelControl;
class IWorker;
class Task;

class CancelCommandFactory {
public:
    using Inject = platform::di::Inject<platform::signals::SignalBus&, platform::di::Lazy<ITaskCancelControl>,
                                        analytics::IGameAnalyticsGroup*, analytics::AnalyticsGlobalContext*>;
    CancelCommandFactory(platform::signals::SignalBus& signalBus, platform::di::Lazy<ITaskCancelControl> taskManager,
                         analytics::IGameAnalyticsGroup* gameAnalytics,
                         analytics::AnalyticsGlobalContext* analyticsGlobalContext);
    // Outside a container: the task manager is asked for on first use.
    CancelCommandFactory(platform::signals::SignalBus& signalBus, std::function<ITaskCancelControl&()> taskManager,
                         analytics::IGameAnalyticsGroup* gameAnalytics = nullptr,
                         analytics::AnalyticsGlobalContext* analyticsGlobalContext = nullptr);

    std::shared_ptr<CancelCommand> Create(ECancelCommandType type, IWorker* worker,
                                          std::shared_ptr<Task> task = nullptr);

private:
    platform::signals::SignalBus& _signalBus;
    std::function<ITaskCancelControl&()> _taskManager;
    analytics::IGameAnalyticsGroup* _gameAnalytics;
    analytics::AnalyticsGlobalContext* _analyticsGlobalContext;
};

}  // namespace level
