#include "platform/purchases/CloudServices.h"

#include "platform/dispatch/MainThreadDispatcher.h"

namespace platform::purchases {

namespace {
std::string& Environment() {
    static std::string environment;
    return environment;
}
}  // namespace

void CloudServices::Initialize(platform::dispatch::MainThreadDispatcher& dispatcher, const std::string& environmentName,
                               std::function<void(std::exception_ptr)> done) {
    Environment() = environmentName;
    dispatcher.Enqueue([done = std::move(done)] {
        if (done) done(nullptr);
    });
}

const std::string& CloudServices::EnvironmentName() { return Environment(); }

}  // namespace platform::purchases
