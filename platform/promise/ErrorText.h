#pragma once
// The message a rejection (or any caught exception) carries, for log lines.

#include <exception>
#include <string>
#include <string_view>

namespace platform::promise {

// what() of the exception `error` holds; `unknown` for a thrown value that is
// no std::exception, or for an empty pointer.
inline std::string ErrorText(const std::exception_ptr& error, std::string_view unknown = "unknown error") {
    if (!error) return std::string(unknown);
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return std::string(unknown);
    }
}

}  // namespace platform::promise
