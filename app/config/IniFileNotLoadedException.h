#pragma once
// ConfigurationManager::GetFile of a name that was never loaded. It carries
// no message of its own.

#include <exception>

namespace app {

class IniFileNotLoadedException : public std::exception {
public:
    const char* what() const noexcept override { return "IniFileNotLoadedException"; }
};

}  // namespace app
