#pragma once
// Marks the worker ready in its task and holds the queue until the target
// has all the workers it asks for and every one of them is ready.

#include "level/tasks/tasks/Task.h"
#include "level/workers/ai/AITask.h"
#include "platform/di/PlaceholderFactory.h"

namespace level {

class AIWaitForOtherWorkers : public AITask {
public:
    class Factory : public platform::di::PlaceholderFactory<AIWaitForOtherWorkers, Task*> {};

    explicit AIWaitForOtherWorkers(Task* task) : _task(task) {}

    void Start(IAIFacade& aiFacade) override;
    bool Tick(IAIFacade& aiFacade) override;

private:
    Task* _task;
};

}  // namespace level
