#include "app/async/MainThreadDispatcher.h"

#include "platform/routines/Routines.h"
#include "platform/routines/Waits.h"

#include <memory>
#include <utility>

namespace app {

namespace {

platform::routines::Routine RunThenWaitFrame(std::function<void()> action) {
    action();
    co_await platform::routines::NextFrame();
}

}  // namespace

void MainThreadDispatcher::Enqueue(platform::routines::Routine routine) {
    // The queue holds copyable actions; the routine rides along in a shared slot.
    auto slot = std::make_shared<platform::routines::Routine>(std::move(routine));
    _executionQueue.Enqueue([this, slot] { platform::routines::StartRoutine(*this, std::move(*slot)); });
}

void MainThreadDispatcher::Enqueue(std::function<void()> action) { Enqueue(RunThenWaitFrame(std::move(action))); }

void MainThreadDispatcher::Update() { _executionQueue.Drain(); }

}  // namespace app
