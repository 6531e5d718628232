#pragma once
// The sale installer asset (content/settings/SaleManagerInstaller.json):
// {"UseProjectConfig": false}. Declares SaleManagerUpdatedSignal and
// SaleCustomArtUpdated, gives the flag to SaleManager only and binds
// SaleManager once, made at once, under its interfaces (the store's
// ISaleManager, initialised, ticked and disposed by the container) and its
// own type; the sale manager reads prices through the purchase service
// component (InAppManager as IPurchaseManager). Installed after the store.

#include "meta/store/sales/SaleManager.h"
#include "platform/di/SettingsInstaller.h"
#include "platform/json/Json.h"

namespace meta {

PLATFORM_JSON_RECORD_WITH_DEFAULT(SaleManagerSettings, UseProjectConfig)

class SaleManagerInstaller : public platform::di::SettingsInstaller<SaleManagerSettings> {
public:
    SaleManagerInstaller() : SettingsInstaller("SaleManagerInstaller") {}
    explicit SaleManagerInstaller(SaleManagerSettings settings)
        : SettingsInstaller("SaleManagerInstaller", std::move(settings)) {}

    void InstallBindings() override;
};

}  // namespace meta
