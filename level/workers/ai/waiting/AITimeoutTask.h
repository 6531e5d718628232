#pragma once
// Waits a number of seconds of frame time; finished once below 0.

#include "level/workers/ai/AITask.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/host/Time.h"

namespace level {

class AITimeoutTask : public AITask {
public:
    class Factory : public platform::di::PlaceholderFactory<AITimeoutTask, float> {};

    explicit AITimeoutTask(float timeout) : _timeout(timeout) {}

    bool Tick(IAIFacade&) override {
        _timeout -= platform::engine::Time::deltaTime();
        return _timeout < 0.0f;
    }
    float LastTime() const override { return _timeout; }

private:
    float _timeout;
};

}  // namespace level
