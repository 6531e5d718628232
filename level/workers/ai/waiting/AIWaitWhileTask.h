/*
 * Asks a caller's condition on each Tick and ends the step at the first false.
 */
#pragma once
// Holds the queue while the condition answers true.

#include "level/workers/ai/AITask.h"
#include "platform/di/PlaceholderFactory.h"

#include <functional>

namespace level {

class AIWaitWhileTask : public AITask {
public:
    using Condition = std::function<bool()>;
    class Factory : public platform::di::PlaceholderFactory<AIWaitWhileTask, Condition> {};

    explicit AIWaitWhileTask(Condition waitWhile) : _waitWhile(std::move(waitWhile)) {}

    // The emptiness test comes first because calling an empty std::function throws; an empty
    // condition ends the wait at once.
    bool Tick(IAIFacade&) override { return !_waitWhile || !_waitWhile(); }

private:
    Condition _waitWhile;
};

}  // namespace level
