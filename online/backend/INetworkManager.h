#pragma once
// The device's network state.

namespace online {

class INetworkManager {
public:
    virtual ~INetworkManager() = default;
    // True while the network state is available.
    virtual bool IsNetworkAviability() const = 0;
};

}  // namespace online
