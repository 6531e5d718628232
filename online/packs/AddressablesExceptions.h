#pragma once
// The remote asset manager's failure kinds: the common content did not
// finish its preload, and a catalog reload for a changed content server
// failed.

#include <stdexcept>
#include <string>

namespace online {

class AddressablesNonInitializedException : public std::runtime_error {
public:
    AddressablesNonInitializedException() : std::runtime_error("Addressables are not initialized") {}
    explicit AddressablesNonInitializedException(const std::string& message) : std::runtime_error(message) {}
};

class AddressablesServerChangedException : public std::runtime_error {
public:
    AddressablesServerChangedException() : std::runtime_error("Addressables server changed") {}
    explicit AddressablesServerChangedException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace online
