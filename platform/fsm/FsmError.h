#pragma once
// A state-machine document that cannot be used: bad JSON, an unknown action
// type, a transition to a state that does not exist. The message names the
// document and the place.

#include <stdexcept>
#include <string>

namespace platform::fsm {

class FsmError : public std::runtime_error {
public:
    explicit FsmError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace platform::fsm
