#pragma once
// The list of configuration files available on the server.

#include <string_view>

namespace online {

class IAvailableConfigsManager {
public:
    virtual ~IAvailableConfigsManager() = default;
    // The list has arrived.
    virtual bool isLoaded() const = 0;
    // The list names the configuration (compared without ".json" and ".txt").
    virtual bool IsConfigAvailableOnServer(std::string_view name) const = 0;
};

}  // namespace online
