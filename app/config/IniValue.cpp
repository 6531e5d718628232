/*
 * Converts between raw INI text and bool, int, double and string. The TryConvert methods trim the
 * text, parse it and report success; the To methods call them and put the caller's default in
 * place of a failed result. The raw text is not changed by a conversion.
 */
#include "app/config/IniValue.h"

#include "app/config/IniText.h"
#include "save/NumberCulture.h"
#include "save/codecs/NumberText.h"

#include <cstdint>
#include <limits>

namespace app {

const IniValue IniValue::Default{};

// The invariant culture keeps the decimal point a ".", as TryConvertDouble expects when it reads
// the text back.
IniValue::IniValue(double value) : Value(save::number_text::FormatDouble(value, save::NumberCulture::Invariant())) {}

IniValue::IniValue(float value) : Value(save::number_text::FormatFloat(value, save::NumberCulture::Invariant())) {}

bool IniValue::TryConvertBool(bool& result) const {
    result = false;
    if (!Value) return false;
    const std::string_view text = ini_text::Trim(*Value);
    // Folds only A to Z, so the result does not depend on the locale; word must be given in lower
    // case.
    auto equalsLower = [text](std::string_view word) {
        if (text.size() != word.size()) return false;
        for (std::size_t i = 0; i < text.size(); ++i) {
            char c = text[i];
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            if (c != word[i]) return false;
        }
        return true;
    };
    if (equalsLower("true")) {
        result = true;
        return true;
    }
    // The result is already false here, so the return value alone tells "false" from text that is
    // no boolean.
    return equalsLower("false");
}

bool IniValue::TryConvertInt(int& result) const {
    result = 0;
    if (!Value) return false;
    const auto parsed = save::number_text::ParseInteger(ini_text::Trim(*Value), std::numeric_limits<std::int32_t>::min(),
                                                        std::numeric_limits<std::int32_t>::max());
    if (!parsed) return false;
    result = static_cast<int>(*parsed);
    return true;
}

bool IniValue::TryConvertDouble(double& result) const {
    result = 0;
    if (!Value) return false;
    const auto parsed = save::number_text::ParseDouble(ini_text::Trim(*Value), save::NumberCulture::Invariant());
    if (!parsed) {
        // Only text that fails to parse gives NaN; a value without text has already returned with
        // 0.
        result = std::numeric_limits<double>::quiet_NaN();
        return false;
    }
    result = *parsed;
    return true;
}

bool IniValue::ToBool(bool defaultValue) const {
    bool result = false;
    return TryConvertBool(result) ? result : defaultValue;
}

int IniValue::ToInt(int defaultValue) const {
    int result = 0;
    return TryConvertInt(result) ? result : defaultValue;
}

double IniValue::ToDouble(double defaultValue) const {
    double result = 0;
    return TryConvertDouble(result) ? result : defaultValue;
}

// Strips first and trims last: for the text "\" a \"" the default call gives "a", and keepBlanks
// gives " a ".
std::string IniValue::GetString(bool stripQuotes, bool keepBlanks) const {
    if (!Value) return {};
    std::string_view text = *Value;
    if (stripQuotes) {
        const std::string_view trimmed = ini_text::Trim(text);
        // At least two characters are needed, or a lone quote would count as both the opening and
        // the closing one.
        if (trimmed.size() >= 2 && trimmed.front() == '"' && trimmed.back() == '"') {
            text = trimmed.substr(1, trimmed.size() - 2);
        }
    }
    if (!keepBlanks) text = ini_text::Trim(text);
    return std::string(text);
}

}  // namespace app
