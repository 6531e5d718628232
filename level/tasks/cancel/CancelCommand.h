#pragma once
// An order that the cancel bonus may undo, and its kinds.
//
// Protocol: commands are made only by CancelCommandFactory, which announces
// each with CancelCommandCreatedSignal as soon as it exists; CancelManager
// keeps them, ticks them every frame and, when the bonus starts, executes the
// latest one that IsPossible. The timed kinds expire more than 10 seconds of
// real time after their reference time (their own creation, or for Hold the
// creation of its task): they turn impossible once and fire UpdateBonusSignal.

#include "level/tasks/cancel/ECancelCommandType.h"
#include "level/tasks/tasks/WeakTarget.h"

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

class IWorker;
class ITaskCancelControl;
class Task;

class ICommand {
public:
    virtual ~ICommand() = default;
    virtual bool IsPossible() = 0;
    virtual void Execute() = 0;
};

class CancelCommand : public ICommand {
public:
    static constexpr float kExpirySeconds = 10.0f;

    CancelCommand(platform::signals::SignalBus& signalBus, IWorker* worker);

    bool IsPossible() override { return true; }
    void Execute() override {}
    virtual void Tick() {}
    virtual ECancelCommandType GetCommandType() const = 0;
    // nullptr without one, or once it is gone.
    IWorker* GetWorker() const { return _worker.Get(); }

protected:
    // The worker's work is dropped and the worker announced free.
    void FreeWorker();

    platform::signals::SignalBus& _signalBus;
    WeakTarget<IWorker> _worker;
};

// Services of the commands that cancel a task.
struct TaskCancelServices {
    std::function<ITaskCancelControl&()> TaskManager;
    analytics::IGameAnalyticsGroup* GameAnalytics = nullptr;
    analytics::AnalyticsGlobalContext* AnalyticsGlobalContext = nullptr;
};

class TaskCancelCommand : public CancelCommand {
public:
    TaskCancelCommand(platform::signals::SignalBus& signalBus, IWorker* worker, std::shared_ptr<Task> task,
                      TaskCancelServices services);
    bool IsPossible() override;
    void Execute() override;
    ECancelCommandType GetCommandType() const override { return ECancelCommandType::Task; }

private:
    std::shared_ptr<Task> _currentTask;
    TaskCancelServices _services;
};

class MoveCancelCommand : public CancelCommand {
public:
    MoveCancelCommand(platform::signals::SignalBus& signalBus, IWorker* worker);
    bool IsPossible() override { return _isPossible; }
    void Execute() override { FreeWorker(); }
    void Tick() override;
    ECancelCommandType GetCommandType() const override { return ECancelCommandType::Move; }

private:
    float _createTime;
    bool _isPossible = true;
};

class HoldCancelCommand : public CancelCommand {
public:
    HoldCancelCommand(platform::signals::SignalBus& signalBus, IWorker* worker, std::shared_ptr<Task> task,
                      TaskCancelServices services);
    bool IsPossible() override;
    void Execute() override;
    void Tick() override;
    ECancelCommandType GetCommandType() const override { return ECancelCommandType::Hold; }

private:
    std::shared_ptr<Task> _currentTask;
    TaskCancelServices _services;
    bool _isPossible = true;
};

class ManyWorkerCancelCommand : public CancelCommand {
public:
    using CancelCommand::CancelCommand;
    void Execute() override { FreeWorker(); }
    ECancelCommandType GetCommandType() const override { return ECancelCommandType::ManyWorker; }
};

class AdditionalWorkerCancelCommand : public CancelCommand {
public:
    AdditionalWorkerCancelCommand(platform::signals::SignalBus& signalBus, IWorker* worker);
    bool IsPossible() override { return _isPossible; }
    void Execute() override { FreeWorker(); }
    void Tick() override;
    ECancelCommandType GetCommandType() const override { return ECancelCommandType::AdditionalWorker; }

private:
    float _createTime;
    bool _isPossible = true;
};

// Only fills the stack: never undone.
class UncancelCommand : public CancelCommand {
public:
    using CancelCommand::CancelCommand;
    bool IsPossible() override { return false; }
    ECancelCommandType GetCommandType() const override { return ECancelCommandType::Uncancel; }
};

}  // namespace level
