/*
 * Classifies the device's connectivity by walking the addresses getifaddrs lists, and answers
 * repeated queries from a copy less than one second old.
 */
#include "platform/net/DeviceReachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <string_view>

namespace platform::net {

namespace {
bool IsModem(std::string_view name) {
    for (std::string_view prefix : {"wwan", "rmnet", "ppp", "usb"}) {
        if (name.starts_with(prefix)) return true;
    }
    return false;
}
}  // namespace

NetworkReachability DeviceReachability::ReadInterfaces() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return NetworkReachability::NotReachable;
    bool any = false;
    bool local = false;
    // An interface with several addresses appears once for each; the two flags only ever turn
    // true, so repeats and order do not matter.
    for (ifaddrs* entry = list; entry != nullptr; entry = entry->ifa_next) {
        if (entry->ifa_addr == nullptr) continue;
        const int family = entry->ifa_addr->sa_family;
        if (family != AF_INET && family != AF_INET6) continue;
        const unsigned flags = entry->ifa_flags;
        if ((flags & IFF_UP) == 0 || (flags & IFF_RUNNING) == 0 || (flags & IFF_LOOPBACK) != 0) continue;
        any = true;
        // One interface that is no modem decides: wwan0 with wlan0 gives local area, wwan0 alone
        // gives carrier.
        if (!IsModem(entry->ifa_name ? entry->ifa_name : "")) local = true;
    }
    freeifaddrs(list);
    if (!any) return NetworkReachability::NotReachable;
    return local ? NetworkReachability::ReachableViaLocalAreaNetwork
                 : NetworkReachability::ReachableViaCarrierDataNetwork;
}

NetworkReachability DeviceReachability::Current() const {
    const auto now = std::chrono::steady_clock::now();
    // After a read at 10.0 s, a query at 10.9 s gets the copy and one at 11.0 s reads again.
    if (!_read || now - _readAt >= std::chrono::seconds(1)) {
        _cached = ReadInterfaces();
        _readAt = now;
        _read = true;
    }
    return _cached;
}

}  // namespace platform::net
