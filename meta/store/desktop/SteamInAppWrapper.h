#pragma once
// The desktop store's purchase wrapper, kept as the empty shell it is while
// the desktop store client is absent: nothing creates it, its prices are
// empty texts and currency updates are ignored.

#include "meta/store/desktop/SteamHelper.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace meta {

class SteamInAppWrapper final {
public:
    std::string DefaultCurrency = "USD";
    std::string DefaultCulture = "en-US";

    const std::string& Currency() const { return _currency; }
    // The culture name of the currency's prices.
    const std::string& CurrencyCulture() const { return _currencyCulture; }

    // Order id, transaction id, authorised flag.
    std::function<void(std::uint32_t, std::uint64_t, std::uint8_t)> TransactionResponse;
    std::function<void()> PurchasesInitialized;

    static bool InitializedAndOverlayEnabled();
    std::string LocalizePrice(double price) const;
    std::string LocalizePrice(const core::Decimal& price) const;
    void UpdateCurrency(const std::map<std::string, SteamHelper::PriceData>& prices);

private:
    std::string _currency = DefaultCurrency;
    std::string _currencyCulture = DefaultCulture;
};

}  // namespace meta
