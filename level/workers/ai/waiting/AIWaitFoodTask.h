/*
 * Counts down 0.2 seconds of frame time, but only in frames where the provider is not hungry, so a
 * worker that turns hungry again pauses the count instead of restarting it.
 */
#pragma once
// Holds a hungry worker until it has not been hungry for 0.2 seconds.

#include "level/workers/ai/AITask.h"
#include "level/tasks/tasks/WeakTarget.h"
#include "level/workers/kinds/IHungryProvider.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/host/Time.h"

#include <limits>

namespace level {

class AIWaitFoodTask : public AITask {
public:
    class Factory : public platform::di::PlaceholderFactory<AIWaitFoodTask, IHungryProvider*> {};

    explicit AIWaitFoodTask(IHungryProvider* hungryProvider) : _hungryProvider(hungryProvider) {}

    bool Tick(IAIFacade&) override {
        if (!IsHungry()) _delay -= platform::engine::Time::deltaTime();
        return _delay < 0.0f;
    }
    // While hungry the end cannot be foreseen, so the largest float stands for it.
    float LastTime() const override { return IsHungry() ? std::numeric_limits<float>::max() : _delay; }

private:
    // A provider that is gone counts as not hungry, so the wait still runs out.
    bool IsHungry() const {
        IHungryProvider* provider = _hungryProvider.Get();
        return provider != nullptr && provider->IsHungry();
    }

    WeakTarget<IHungryProvider> _hungryProvider;
    float _delay = 0.2f;
};

}  // namespace level
