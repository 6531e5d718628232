#pragma once
// Whether an optional outside service may be used, from the switchboard the
// backend hands out at log-in and the profile keeps ("availabilities_data").
// GetSDKAvailability answers the enabled flag of the first entry naming the
// service, else the caller's default (also with no active profile).

#include "platform/di/Inject.h"
#include "save/ISaveManager.h"

#include <string>
#include <vector>


namespace app {

class SDKAvailabilityManager {
public:
    enum class SDKName : int { GCDN = 0, Firebase = 1, Vungle = 2, AppLovin = 3 };

    using Inject = platform::di::Inject<save::ISaveManager&>;
    explicit SDKAvailabilityManager(save::ISaveManager& saveManager) : _saveManager(saveManager) {}

    bool GetSDKAvailability(SDKName name, bool defaultValue) const;

private:
    save::ISaveManager& _saveManager;
};

struct SDKAvailabilityInfo {
    SDKAvailabilityManager::SDKName name = SDKAvailabilityManager::SDKName::GCDN;
    bool enabled = false;
};

struct SDKAvailabilityDescription {
    std::vector<SDKAvailabilityInfo> SdkAvailabilities;

    // "SDK: {name} => {True|False}\n" per entry, in list order.
    std::string ToString() const;
};

}  // namespace app

#include "core/text/EnumInfo.h"
CORE_ENUM_MEMBERS(app::SDKAvailabilityManager::SDKName, GCDN, Firebase, Vungle, AppLovin)
