/*
 * Answers whether a service is enabled by searching the list held in the active profile, and
 * renders such a list as text. Nothing is cached, so each query reads the profile again.
 */
#include "app/access/SDKAvailabilityManager.h"

#include "app/access/SDKAvailabilityDescriptionJson.h"
#include "save/ISaveManager.h"

namespace app {

bool SDKAvailabilityManager::GetSDKAvailability(SDKName name, bool defaultValue) const {
    save::ISaveStorage* profile = _saveManager.GetActiveStorage();
    if (profile == nullptr) return defaultValue;
    const SDKAvailabilityDescription description = profile->GetSdkAvailabilityDescription<SDKAvailabilityDescription>();
    for (const SDKAvailabilityInfo& info : description.SdkAvailabilities) {
        // The first match wins: Vungle listed as false and later as true gives false.
        if (info.name == name) return info.enabled;
    }
    return defaultValue;
}

std::string SDKAvailabilityDescription::ToString() const {
    std::string text;
    for (const SDKAvailabilityInfo& info : SdkAvailabilities) {
        text += "SDK: " + core::EnumToString(info.name) + " => " + (info.enabled ? "True" : "False") + "\n";
    }
    return text;
}

}  // namespace app
