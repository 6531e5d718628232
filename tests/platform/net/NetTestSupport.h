#pragma once
#include "tests/support/LoopbackServer.h"
// Small helpers shared by the network tests.

#include "platform/dispatch/MainThreadDispatcher.h"

#include <chrono>
#include <functional>

namespace net_test {

using test_support::ClosedPort;

// Drains the dispatcher on this thread until `done` holds or `limit` passes.
bool DrainUntil(platform::dispatch::MainThreadDispatcher& dispatcher, const std::function<bool()>& done,
                std::chrono::milliseconds limit = std::chrono::seconds(20));

// Waits (without draining) until `done` holds or `limit` passes.
bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(20));

}  // namespace net_test
