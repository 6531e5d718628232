#pragma once
// Project-wide: declares the store's four signals, binds the purchase
// service of this machine (the local store's client, settings of the asset
// content/settings/PremiumMarketInstaller.json, its account kept in the
// data folder's credential store), the backend's receipt check,
// InAppManager on its own object "InAppManager" and PremiumMarket, both
// made at once, and the cross-promotion manager of the store's windows.

#include "platform/di/SettingsInstaller.h"
#include "platform/json/Json.h"

#include <string>

namespace meta {

struct PremiumMarketInstallerSettings {
    // The local store's address ("http://127.0.0.1:8640"); empty: no store
    // is reached and the start fails (retried as any failed start).
    std::string StoreUrl;
    // The buyer's country; empty: the device's region.
    std::string Country;
    double PollSeconds = 5;
    int TimeoutSeconds = 10;
};
PLATFORM_JSON_RECORD_WITH_DEFAULT(PremiumMarketInstallerSettings, StoreUrl, Country, PollSeconds, TimeoutSeconds)

class PremiumMarketInstaller : public platform::di::SettingsInstaller<PremiumMarketInstallerSettings> {
public:
    PremiumMarketInstaller() : SettingsInstaller("PremiumMarketInstaller") {}
    explicit PremiumMarketInstaller(PremiumMarketInstallerSettings settings)
        : SettingsInstaller("PremiumMarketInstaller", std::move(settings)) {}

    void InstallBindings() override;
};

}  // namespace meta
