#pragma once
// Base of every AI step. Protocol (driven by AIController): Start once when
// the step reaches the head of the queue, Tick every frame until it answers
// true, Stop once when it finished or when the queue is reset while it runs.
// A step is never restarted. Kinds that override Start and Stop call the
// base so that IsRunning stays right. Steps live in the step pool
// (AIStepPool.h): made and dropped for every run, they never reach the heap
// once a level has warmed up.

#include "level/workers/ai/AIStepPool.h"
#include "level/workers/ai/IAITask.h"

#include <cstddef>

namespace level {

class AITask : public IAITask {
public:
    static void* operator new(std::size_t size) { return ai_step_pool::Allocate(size); }
    static void operator delete(void* block, std::size_t size) noexcept { ai_step_pool::Free(block, size); }

    void Start(IAIFacade&) override { _isRunning = true; }
    void Stop(IAIFacade&) override { _isRunning = false; }
    bool Tick(IAIFacade&) override { return true; }
    float LastTime() const override { return 10.0f; }
    void SendEvent(std::string_view) override {}
    bool IsRunning() const final { return _isRunning; }

private:
    bool _isRunning = false;
};

}  // namespace level
