#pragma once
// The platform's cloud services, which the purchase service expects started
// first with an environment name. This machine has none to reach: Initialize
// records the environment and completes (on the dispatcher) without error.

#include <exception>
#include <functional>
#include <string>

namespace platform::dispatch {
class MainThreadDispatcher;
}

namespace platform::purchases {

class CloudServices {
public:
    // `done` gets no error on success.
    static void Initialize(platform::dispatch::MainThreadDispatcher& dispatcher, const std::string& environmentName,
                           std::function<void(std::exception_ptr error)> done);
    static const std::string& EnvironmentName();
};

}  // namespace platform::purchases
