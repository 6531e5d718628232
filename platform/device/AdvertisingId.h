#pragma once
// The platform's advertising-id service. AdvertisingIdService::GetInfo reads
// the id of the current device (throws when the service cannot be reached);
// Info::getId may throw too when the id cannot be read. On this machine the
// id is derived from the device's identifier. Tests set their own factory.

#include <functional>
#include <memory>
#include <string>

namespace platform::device {

class AdvertisingIdInfo {
public:
    virtual ~AdvertisingIdInfo() = default;
    virtual std::string getId() const = 0;
    virtual bool isLimitAdTrackingEnabled() const = 0;
};

class AdvertisingIdService {
public:
    using Factory = std::function<std::shared_ptr<AdvertisingIdInfo>()>;
    static std::shared_ptr<AdvertisingIdInfo> GetInfo();
    // Empty restores the device's own, made from `deviceId`.
    static void SetFactory(Factory factory);
    // The device's own: a UUID-form id made from the device identifier.
    static void SetDeviceIdentifier(std::string deviceId);
};

}  // namespace platform::device
