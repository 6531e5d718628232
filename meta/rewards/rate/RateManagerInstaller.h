#pragma once
// Menu scene: the rate prompt (single, made at once) with its interfaces,
// the store page link it keeps ("market://details?id=" and the Android
// store id) and the store's review client (the local stand-in). The asset
// (content/settings/RateManagerInstaller.json) holds the three store ids and
// the rate settings record, which the prompt rules do not read.

#include "meta/rewards/rate/RateManager.h"
#include "platform/di/SettingsInstaller.h"
#include "platform/json/Json.h"

#include <string>

namespace meta {

struct RateManagerInstallerSettings {
    std::string GooglePlayStoreId;
    std::string AppleStoreID;
    std::string MicrosoftStoreId;
    RateManager::RateSettings RateSettings;
};
PLATFORM_JSON_RECORD_WITH_DEFAULT(RateManager::RateSettings, Level, ChestTrigger)
PLATFORM_JSON_RECORD_WITH_DEFAULT(RateManagerInstallerSettings, GooglePlayStoreId, AppleStoreID, MicrosoftStoreId,
                                  RateSettings)

class RateManagerInstaller : public platform::di::SettingsInstaller<RateManagerInstallerSettings> {
public:
    static constexpr const char* kStoreLinkPrefix = "market://details?id=";
    RateManagerInstaller() : SettingsInstaller("RateManagerInstaller") {}
    explicit RateManagerInstaller(RateManagerInstallerSettings settings)
        : SettingsInstaller("RateManagerInstaller", std::move(settings)) {}
    void InstallBindings() override;
};

}  // namespace meta
