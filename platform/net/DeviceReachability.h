#pragma once
// The device's reachability from its network interfaces: one that is up and
// running, not the loopback, with an IPv4 or IPv6 address, makes the device
// reachable; through a carrier data network when every such interface is a
// mobile modem's (names "wwan", "rmnet", "ppp", "usb"), else through a local
// area network. The answer is kept for one second, so asking every frame
// costs a clock read. Main thread only.

#include "platform/net/IDeviceReachability.h"

#include <chrono>

namespace platform::net {

class DeviceReachability final : public IDeviceReachability {
public:
    NetworkReachability Current() const override;
    // The interfaces read now.
    static NetworkReachability ReadInterfaces();

private:
    mutable NetworkReachability _cached = NetworkReachability::NotReachable;
    mutable std::chrono::steady_clock::time_point _readAt{};
    mutable bool _read = false;
};

}  // namespace platform::net
