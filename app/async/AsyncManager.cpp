/*
 * Delays an action by wrapping it in a coroutine on the current manager.
 */
#include "app/async/AsyncManager.h"

#include "platform/routines/Waits.h"

#include <utility>

namespace app {

namespace {

// Parameters are taken by value because the frame outlives the caller, whose own variables may be
// gone after the wait.
platform::routines::Routine RunAfterSeconds(float seconds, std::function<void()> action) {
    co_await platform::routines::WaitForSeconds(seconds);
    action();
}

}  // namespace

void AsyncManager::ExecuteAfterSeconds(float seconds, std::function<void()> action) {
    AsyncManager* instance = Instance();
    // An empty function is dropped as well, since calling it later would throw.
    if (instance == nullptr || !action) return;
    instance->StartRoutine(RunAfterSeconds(seconds, std::move(action)));
}

void AsyncManager::Awake() {
    RoutineRunner::Awake();
    _instance = this;
}

}  // namespace app
