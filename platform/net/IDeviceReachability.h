#pragma once
// Whether the device has a way to the internet, as the operating system sees
// it: not at all, through a carrier data network, or through a local area
// network. It says nothing of whether a server answers; the network state
// of the game probes for that. DeviceReachability reads the OS; tests bind
// their own source.

namespace platform::net {

enum class NetworkReachability : int {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2,
};

class IDeviceReachability {
public:
    virtual ~IDeviceReachability() = default;
    virtual NetworkReachability Current() const = 0;
};

}  // namespace platform::net
