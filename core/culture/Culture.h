#pragma once
// The device's current culture for number formatting: an ICU locale id
// ("en_US", "de_DE"), by default the process's ICU default locale. Tests set
// one for a scope. Main thread only.

#include <string>
#include <string_view>

namespace core {

class Culture {
public:
    static const std::string& Current();
    static void SetCurrent(std::string_view localeId);

    // `value` with exactly `decimals` digits after the separator of the
    // current culture, no grouping, halves rounded away from zero.
    static std::string FormatFixed(double value, int decimals);
};

class ScopedCulture {
public:
    explicit ScopedCulture(std::string_view localeId) : _previous(Culture::Current()) {
        Culture::SetCurrent(localeId);
    }
    ~ScopedCulture() { Culture::SetCurrent(_previous); }
    ScopedCulture(const ScopedCulture&) = delete;
    ScopedCulture& operator=(const ScopedCulture&) = delete;

private:
    std::string _previous;
};

}  // namespace core
