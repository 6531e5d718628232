/*
 * Declares the price converter with its currency codes and the settings record that its installer
 * supplies. The built-in rates are handed over once and kept by currency, while remote rates and
 * the device's currency come from two optional collaborators queried on demand. The enum and the
 * member list at the end belong together and have to change together.
 */
#pragma once
// Store prices in local currencies as US dollars, for reporting, and the
// device's own currency.
//
// GetValue divides by the remote rate of the currency when the remote
// currency settings are loaded and list it, else by the built-in rate of
// the asset (content/settings/CurrencyManagerInstaller.json), else gives the
// amount unchanged. A rate of 0, below 0 or not finite counts as not listed.

#include "core/text/EnumInfo.h"
#include "platform/di/Inject.h"

#include <map>
#include <string>
#include <vector>

namespace online {
// A forward declaration is enough, as the class only holds a pointer to it.
class IRemoteSettingsManager;
}
namespace platform::locale {
class IDeviceCurrency;
}

namespace meta {

class CurrencyManager {
public:
    // The numbers are written out, so a new currency can be added at the end without moving the
    // others. After the first four the codes run alphabetically up to ZMK = 119; from GIP = 120 on
    // they follow no such order.
    enum class CurrencyType : int {
    USD = 0, CAD = 1, CUP = 2, EUR = 3, AED = 4, AFN = 5, ALL = 6, AMD = 7,
    ARS = 8, AUD = 9, AZN = 10, BAM = 11, BDT = 12, BGN = 13, BHD = 14, BIF = 15,
    BND = 16, BOB = 17, BRL = 18, BWP = 19, BYR = 20, BZD = 21, CDF = 22, CHF = 23,
    CLP = 24, CNY = 25, COP = 26, CRC = 27, CVE = 28, CZK = 29, DJF = 30, DKK = 31,
    DOP = 32, DZD = 33, EEK = 34, EGP = 35, ERN = 36, ETB = 37, GBP = 38, GEL = 39,
    GHS = 40, GNF = 41, GTQ = 42, HKD = 43, HNL = 44, HRK = 45, HUF = 46, IDR = 47,
    ILS = 48, INR = 49, IQD = 50, IRR = 51, ISK = 52, JMD = 53, JOD = 54, JPY = 55,
    KES = 56, KHR = 57, KMF = 58, KRW = 59, KWD = 60, KZT = 61, LBP = 62, LKR = 63,
    LTL = 64, LVL = 65, LYD = 66, MAD = 67, MDL = 68, MGA = 69, MKD = 70, MMK = 71,
    MWK = 72, MOP = 73, MUR = 74, MXN = 75, MYR = 76, MZN = 77, NAD = 78, NGN = 79,
    NIO = 80, NOK = 81, NPR = 82, NZD = 83, OMR = 84, PAB = 85, PEN = 86, PHP = 87,
    PKR = 88, PLN = 89, PYG = 90, QAR = 91, RON = 92, RSD = 93, RUB = 94, RWF = 95,
    SAR = 96, SDG = 97, SEK = 98, SGD = 99, SOS = 100, SYP = 101, THB = 102, TND = 103,
    TOP = 104, TRY = 105, TTD = 106, TWD = 107, TZS = 108, UAH = 109, UGX = 110, UYU = 111,
    UZS = 112, VEF = 113, VND = 114, XAF = 115, XOF = 116, YER = 117, ZAR = 118, ZMK = 119,
    GIP = 120, SVC = 121, XPF = 122, SSP = 123, LSL = 124, MRU = 125, WST = 126, KGS = 127,
    SRD = 128, SBD = 129, LAK = 130, TJS = 131, AOA = 132, MVR = 133, BSD = 134, SZL = 135,
    VES = 136, GYD = 137, ANG = 138, VUV = 139, BYN = 140, TMT = 141, XCD = 142, AWG = 143,
    ZMW = 144, GMD = 145, MRO = 146, STN = 147, SLL = 148, SCR = 149, BBD = 150, FJD = 151,
    PGK = 152, LRD = 153, HTG = 154, MNT = 155,
    };

    // One built-in rate; with the default of 1 an amount passes through unchanged.
    struct CurrencyPair {
        CurrencyType Currency = CurrencyType::USD;
        // Units of that currency per US dollar.
        float Rate = 1;
    };

    struct Settings {
        std::vector<CurrencyPair> CurrencyPairs;
    };

    using Inject = platform::di::Inject<Settings, online::IRemoteSettingsManager*, platform::locale::IDeviceCurrency*>;
    CurrencyManager(const Settings& settings, online::IRemoteSettingsManager* remoteSettings = nullptr,
                    platform::locale::IDeviceCurrency* deviceCurrency = nullptr);

    // An amount of 20 at a rate of 4 gives 20 / 4 = 5 dollars. Because a currency without a rate
    // returns the amount as it is, the result alone does not show whether a conversion took place.
    float GetValue(CurrencyType currency, float amount) const;
    // Empty when there is no device currency source; the same holds for the code below.
    std::string GetCurrentCurrencySymbol() const;
    std::string GetCurrentCurrency() const;

private:
    // Filled by the constructor and not changed afterwards.
    std::map<CurrencyType, float> _rates;
    // Not owned and possibly null; this pointer and the next have to stay valid as long as the
    // object uses them.
    online::IRemoteSettingsManager* _remoteSettings;
    platform::locale::IDeviceCurrency* _deviceCurrency;
};

}  // namespace meta

// Repeats the enumerators in the order of the enum. It stands outside the namespace, hence the
// full name, and a currency added above needs an entry here too.
CORE_ENUM_MEMBERS(meta::CurrencyManager::CurrencyType,
                  USD, CAD, CUP, EUR, AED, AFN, ALL, AMD, ARS, AUD, AZN, BAM,
                  BDT, BGN, BHD, BIF, BND, BOB, BRL, BWP, BYR, BZD, CDF, CHF,
                  CLP, CNY, COP, CRC, CVE, CZK, DJF, DKK, DOP, DZD, EEK, EGP,
                  ERN, ETB, GBP, GEL, GHS, GNF, GTQ, HKD, HNL, HRK, HUF, IDR,
                  ILS, INR, IQD, IRR, ISK, JMD, JOD, JPY, KES, KHR, KMF, KRW,
                  KWD, KZT, LBP, LKR, LTL, LVL, LYD, MAD, MDL, MGA, MKD, MMK,
                  MWK, MOP, MUR, MXN, MYR, MZN, NAD, NGN, NIO, NOK, NPR, NZD,
                  OMR, PAB, PEN, PHP, PKR, PLN, PYG, QAR, RON, RSD, RUB, RWF,
                  SAR, SDG, SEK, SGD, SOS, SYP, THB, TND, TOP, TRY, TTD, TWD,
                  TZS, UAH, UGX, UYU, UZS, VEF, VND, XAF, XOF, YER, ZAR, ZMK,
                  GIP, SVC, XPF, SSP, LSL, MRU, WST, KGS, SRD, SBD, LAK, TJS,
                  AOA, MVR, BSD, SZL, VES, GYD, ANG, VUV, BYN, TMT, XCD, AWG,
                  ZMW, GMD, MRO, STN, SLL, SCR, BBD, FJD, PGK, LRD, HTG, MNT)
