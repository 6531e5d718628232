#pragma once
// The list of configuration files available on the content server, as the
// components that fetch optional files ask it (AvailableConfigsManager).

#include <string_view>

namespace online {

class IAvailableConfigsManager {
public:
    virtual ~IAvailableConfigsManager() = default;
    // The list has arrived.
    virtual bool IsLoaded() const = 0;
    // The list names the configuration (compared without ".json" and ".txt").
    virtual bool IsConfigAvailableOnServer(std::string_view configName) const = 0;
};

}  // namespace online
