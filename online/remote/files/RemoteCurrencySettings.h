#pragma once
// The currency rates ("floatrates_usd.json" in the server's "global" folder,
// no version folder, no device copy): units of each currency per US dollar.
//
//   {"eur": {"code": "EUR", "rate": 0.92, "name": "Euro"}, "gbp": {"code": "gbp", "rate": 0.79}}
//
// Only "code" (a CurrencyType name, any letter case) and "rate" are read. A
// code that names no currency or comes twice, a member that is no object, or
// text that is no JSON fails the whole file. A rate that is 0, below 0 or not
// finite leaves its currency out (the converter divides by it).

#include "meta/economy/wallet/CurrencyManager.h"

#include <map>
#include <string_view>

namespace online {

struct RemoteCurrencySettings {
    std::map<meta::CurrencyManager::CurrencyType, float> Currencies;

    // Throws on a file that cannot be read.
    static RemoteCurrencySettings FromJSON(std::string_view text);

    bool operator==(const RemoteCurrencySettings&) const = default;
};

}  // namespace online
