#pragma once
// Project-wide: declares AdSignal, binds the four ad rule variants (ids
// "AdSettingsV1" to "AdSettingsV4", for AdSystem only), the first Android
// record of PlatformSettings as IMediationSettings (none bound without one:
// a content error AdSystem logs, and no ad is offered), the ad SDK over the
// local ad network (AdNetworkUrl, drawn as AdScreenTemplate), its provider AppodealMonetization (with
// the build's application key), the backend profile's age, and AdSystem,
// made at once, under its interfaces (the game flow's IAdSystem, the level
// windows' IRewardedAds, the remote ad settings' target).
// The asset is content/settings/AdSystemInstaller.json; each variant
// carries every field, its six sub-records included.

#include "meta/store/ads/AdSettings.h"
#include "meta/store/ads/MediationPlatformSettings.h"
#include "platform/di/SettingsInstaller.h"

#include <string>
#include <vector>

namespace meta {

struct AdSystemInstallerSettings {
    AdSettings AdSettingsV1;
    AdSettings AdSettingsV2;
    AdSettings AdSettingsV3;
    AdSettings AdSettingsV4;
    std::vector<MediationPlatformSettings> PlatformSettings;
    // The local ad network's address ("http://127.0.0.1:8640"); empty: no ad
    // ever loads.
    std::string AdNetworkUrl;
    int TimeoutSeconds = 10;
    // The template of the panel a playing ad is drawn as ("ui/AdScreen");
    // empty: nothing is drawn.
    std::string AdScreenTemplate;
};

class AdSystemInstaller : public platform::di::SettingsInstaller<AdSystemInstallerSettings> {
public:
    AdSystemInstaller() : SettingsInstaller("AdSystemInstaller") {}
    explicit AdSystemInstaller(AdSystemInstallerSettings settings)
        : SettingsInstaller("AdSystemInstaller", std::move(settings)) {}

    void InstallBindings() override;
    void BindAppLovin();

    // The application key of this build: 48 lower-case hexadecimal digits.
    static const std::string& ApplicationKey();
};

}  // namespace meta

#include "meta/store/ads/AdsJson.h"

namespace meta {
PLATFORM_JSON_RECORD(AdSystemInstallerSettings, AdSettingsV1, AdSettingsV2, AdSettingsV3, AdSettingsV4,
                     PlatformSettings, AdNetworkUrl, TimeoutSeconds, AdScreenTemplate)
}  // namespace meta
