#pragma once
// An accumulation used before SetResources started it.

#include <exception>

namespace level {

class AccumulateExecutorInitializeException : public std::exception {
public:
    const char* what() const noexcept override { return ""; }
};

}  // namespace level
