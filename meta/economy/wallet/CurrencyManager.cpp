/*
 * Looks for a rate in two tables in turn and divides by the first usable one. The built-in table
 * is filled once, in the constructor, while the remote one is asked for on every call.
 */
#include "meta/economy/wallet/CurrencyManager.h"

#include "online/remote/IRemoteSettingsManager.h"
#include "online/remote/files/RemoteCurrencySettings.h"
#include "platform/locale/IDeviceCurrency.h"

#include <cmath>

namespace meta {
namespace {

// Keeps the division meaningful: a rate of 0 would give infinity, an infinite rate 0, and NaN
// would spread into the result.
bool IsUsableRate(float rate) { return std::isfinite(rate) && rate > 0.0f; }

}  // namespace

CurrencyManager::CurrencyManager(const Settings& settings, online::IRemoteSettingsManager* remoteSettings,
                                 platform::locale::IDeviceCurrency* deviceCurrency)
    : _remoteSettings(remoteSettings), _deviceCurrency(deviceCurrency) {
    // If the settings list a currency twice, the last rate stays. Unusable rates are stored too
    // and are passed over in GetValue.
    for (const CurrencyPair& pair : settings.CurrencyPairs) _rates[pair.Currency] = pair.Rate;
}

float CurrencyManager::GetValue(CurrencyType currency, float amount) const {
    if (_remoteSettings) {
        if (const auto remote = _remoteSettings->GetCurrencySettings()) {
            const auto it = remote->Currencies.find(currency);
            if (it != remote->Currencies.end() && IsUsableRate(it->second)) return amount / it->second;
        }
    }
    if (auto it = _rates.find(currency); it != _rates.end() && IsUsableRate(it->second)) return amount / it->second;
    return amount;
}

std::string CurrencyManager::GetCurrentCurrencySymbol() const {
    return _deviceCurrency ? _deviceCurrency->GetCultureCurrencySymbol() : std::string();
}

std::string CurrencyManager::GetCurrentCurrency() const {
    return _deviceCurrency ? _deviceCurrency->GetRegionCurrencyCode() : std::string();
}

}  // namespace meta
