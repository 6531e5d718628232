#pragma once
// A promise used against its state: settled twice, or its value read when it
// holds none.

#include <stdexcept>

namespace platform::promise {

class PromiseStateException : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

}  // namespace platform::promise
