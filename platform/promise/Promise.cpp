#include "platform/promise/Promise.h"

#include "platform/log/Debug.h"

namespace platform::promise::detail {

namespace {
constexpr const char* kContext = "Promise";
}

void ReportUnhandledRejection(const std::exception_ptr& error) noexcept {
    try {
        log::Debug::LogException(error, kContext);
    } catch (...) {
        // Called from a destructor: a failing log handler must not terminate.
    }
}

void ReportCallbackFailure(const std::exception_ptr& error) noexcept {
    try {
        log::Debug::LogException(error, kContext);
    } catch (...) {
    }
}

}  // namespace platform::promise::detail
