/*
 * Wires the built-in rates and the ICU source of the device's currency to the manager. The remote
 * settings are not bound here; the manager takes them as an optional pointer and does without them
 * when it is null.
 */
#pragma once
// Project-wide: binds CurrencyManager, made at once, with the built-in rates
// of its asset (content/settings/CurrencyManagerInstaller.json), and the
// device's currency from ICU.

#include "meta/economy/wallet/CurrencyManager.h"
#include "platform/di/DiContainer.h"
#include "platform/di/SettingsInstaller.h"
#include "platform/locale/IDeviceCurrency.h"

namespace meta {

// The pair comes first because Settings contains a list of pairs.
PLATFORM_JSON_RECORD_WITH_DEFAULT(CurrencyManager::CurrencyPair, Currency, Rate)
PLATFORM_JSON_RECORD_WITH_DEFAULT(CurrencyManager::Settings, CurrencyPairs)

class CurrencyManagerInstaller : public platform::di::SettingsInstaller<CurrencyManager::Settings> {
public:
    CurrencyManagerInstaller() : SettingsInstaller("CurrencyManagerInstaller") {}
    explicit CurrencyManagerInstaller(CurrencyManager::Settings settings)
        : SettingsInstaller("CurrencyManagerInstaller", std::move(settings)) {}

    void InstallBindings() override {
        auto& container = Container();
        container.Bind<platform::locale::IDeviceCurrency>().To<platform::locale::IcuDeviceCurrency>().AsSingle();
        // Limited to CurrencyManager, so no other class receives this record by its type.
        container.BindInstance(Settings()).WhenInjectedInto<CurrencyManager>();
        container.Bind<CurrencyManager>().AsSingle().NonLazy();
    }
};

}  // namespace meta
