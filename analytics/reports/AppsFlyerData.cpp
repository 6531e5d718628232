/*
 * Normalises attribution keys to one prefixed form, checks keys against a fixed list and values by
 * their bytes, and reads or updates the parallel arrays only as far as the shorter one reaches.
 */
#include "analytics/reports/AppsFlyerData.h"

#include <algorithm>

namespace analytics {

void AppsFlyerData::SetValue(std::string_view key, std::string_view value) {
    // With 3 keys and 2 values the third key is never matched, so no index runs past either array.
    const std::size_t count = std::min(Keys.size(), Values.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (Keys[i] == key) {
            Values[i] = std::string(value);
            return;
        }
    }
}

std::map<std::string, std::string> AppsFlyerData::GetValues() const {
    std::map<std::string, std::string> values;
    const std::size_t count = std::min(Keys.size(), Values.size());
    for (std::size_t i = 0; i < count; ++i) values.emplace(Keys[i], Values[i]);
    return values;
}

bool AppsFlyerData::IsAccepted(std::string_view key) {
    return std::ranges::any_of(AcceptedKeys, [key](const char* accepted) { return key == accepted; });
}

std::string AppsFlyerData::Prefixed(std::string_view key) {
    if (key.starts_with("af_")) return std::string(key);
    return "af_" + std::string(key);
}

bool AppsFlyerData::IsAcceptedValue(std::string_view value) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < value.size();) {
        const auto lead = static_cast<unsigned char>(value[i]);
        // The top bits of the lead byte give the length: 0xC3 >> 5 is 6, so 2 bytes. A stray 0x80
        // gives 0 and is refused.
        std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || i + length > value.size()) return false;
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(value[i + k]) & 0xC0) != 0x80) return false;
        }
        i += length;
        // Counts code points: 256 two-byte letters pass, though they take 512 bytes.
        if (++characters > MaxValueLength) return false;
    }
    return true;
}

}  // namespace analytics
