#pragma once
// The device's currency: the ISO 4217 code of its current region ("USD",
// "EUR") and the currency symbol of its current culture ("$", "€").
// IcuDeviceCurrency reads both from an ICU locale (the process's default by
// default); FixedDeviceCurrency answers what its owner set (tests).

#include <string>
#include <utility>

namespace platform::locale {

class IDeviceCurrency {
public:
    virtual ~IDeviceCurrency() = default;
    // Empty when the region has no currency of its own.
    virtual std::string GetRegionCurrencyCode() const = 0;
    // The code itself when the culture has no symbol for it; empty when the
    // region has no currency.
    virtual std::string GetCultureCurrencySymbol() const = 0;
};

class IcuDeviceCurrency final : public IDeviceCurrency {
public:
    // An ICU locale id ("de_DE"); empty for the process's default locale.
    explicit IcuDeviceCurrency(std::string localeId = {}) : _localeId(std::move(localeId)) {}
    std::string GetRegionCurrencyCode() const override;
    std::string GetCultureCurrencySymbol() const override;

private:
    std::string _localeId;
};

class FixedDeviceCurrency final : public IDeviceCurrency {
public:
    FixedDeviceCurrency(std::string code, std::string symbol) : code(std::move(code)), symbol(std::move(symbol)) {}
    std::string GetRegionCurrencyCode() const override { return code; }
    std::string GetCultureCurrencySymbol() const override { return symbol; }
    std::string code;
    std::string symbol;
};

}  // namespace platform::locale
