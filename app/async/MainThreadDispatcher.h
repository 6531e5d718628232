#pragma once
// Runs work queued from any thread on the main thread, as routines on this
// component's object.
//
// Protocol: Enqueue may be called from any thread; it only appends to the
// locked queue. Once per frame, in its Update, the dispatcher takes what was
// queued before that moment and starts each entry in order (an action queued
// while the queue is being run waits for the next frame). Enqueue(action)
// wraps the action in a routine that runs it and then waits one frame. The
// routines belong to this component: they stop when its object is destroyed.
// Nothing in the game posts to it yet.

#include "platform/dispatch/MainThreadDispatcher.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/routines/Routine.h"

#include <functional>

namespace app {

class MainThreadDispatcher : public platform::engine::Behaviour {
public:
    MainThreadDispatcher() = default;
    // A copy (Instantiate) starts with an empty queue.
    MainThreadDispatcher(const MainThreadDispatcher& other) : Behaviour(other) {}

    // Thread-safe.
    void Enqueue(platform::routines::Routine routine);
    void Enqueue(std::function<void()> action);
    // Thread-safe: entries not yet started.
    std::size_t Pending() const { return _executionQueue.Pending(); }

protected:
    void Update() override;

private:
    platform::dispatch::MainThreadDispatcher _executionQueue;
};

}  // namespace app
