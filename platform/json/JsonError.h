#pragma once
// The one failure of the JSON helpers: malformed text, a missing field or a
// field of the wrong type. The message names the source (file or caller's
// label) and where in it the fault is.

#include <stdexcept>
#include <string>

namespace platform::json {

class JsonError : public std::runtime_error {
public:
    explicit JsonError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace platform::json
