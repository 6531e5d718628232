#pragma once
// Misuse of the signal bus: an undeclared signal, a double declaration or
// subscription, a missing subscription. The message names the signal's type.

#include <stdexcept>

namespace platform::signals {

class SignalException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace platform::signals
