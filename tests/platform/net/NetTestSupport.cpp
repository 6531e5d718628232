#include "NetTestSupport.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace net_test {

bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

bool DrainUntil(platform::dispatch::MainThreadDispatcher& dispatcher, const std::function<bool()>& done,
                std::chrono::milliseconds limit) {
    return WaitUntil(
        [&] {
            dispatcher.Drain();
            return done();
        },
        limit);
}

}  // namespace net_test
