#pragma once
#include "tests/support/LoopbackServer.h"
// Network pieces of the core tests: a port nobody listens on, a server that
// drops its first connections (a network that comes back), and stepping a
// host until a condition holds.

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "tests/support/HostFixture.h"

namespace core_test {

using test_support::ClosedPort;

// Listens on 127.0.0.1. The first `drops` connections are closed without a
// word (a connection failure for the client); every later one gets `reply`,
// a whole HTTP/1.1 response, and is closed.
class DroppingServer {
public:
    DroppingServer(int drops, std::string reply);
    ~DroppingServer();
    DroppingServer(const DroppingServer&) = delete;
    DroppingServer& operator=(const DroppingServer&) = delete;

    std::string Url(const std::string& path = "/") const;
    int Connections() const { return _connections; }

    static std::string OkReply(const std::string& body, const std::string& extraHeaders = "");

private:
    void Serve();

    int _fd = -1;
    int _port = 0;
    int _drops;
    std::string _reply;
    std::atomic<int> _connections{0};
    std::atomic<bool> _stop{false};
    std::thread _thread;
};

// Steps one frame at a time (the harness's dt), pausing briefly between
// frames so transfers can finish, until `done` holds; false when `limit` of
// real time passes first.
bool StepUntil(test_support::HostHarness& harness, const std::function<bool()>& done,
               std::chrono::milliseconds limit = std::chrono::seconds(20));

}  // namespace core_test
