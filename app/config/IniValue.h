#pragma once
// One raw INI value: the text after the first "=" of its line, exactly as it
// stood, or no text (a missing key). A small value type.
//
// Conversions start from the raw text:
// - TryConvertBool: trimmed and lower-cased, "true" or "false".
// - TryConvertInt: a trimmed 32-bit integer with an optional sign; no group
//   separators, decimal point or exponent. Failure gives 0.
// - TryConvertDouble: a trimmed number with optional sign, decimal point and
//   exponent ("1e3"), invariant ("." only); no group separators. Failure
//   gives NaN.
// - ToBool/ToInt/ToDouble: the converted value, or the caller's default.
// - GetString(stripQuotes, keepBlanks): no text gives "". With stripQuotes,
//   a trimmed text of at least 2 characters between double quotes gives what
//   stands between them; unless keepBlanks, the result is trimmed.
//   GetString() = GetString(true, false); GetString(keepBlanks) =
//   GetString(true, keepBlanks).
// Built from a number, a value holds its invariant text ("1.5", "-3"); from
// a boolean, "True" or "False".

#include <concepts>
#include <optional>
#include <string>
#include <string_view>

namespace app {

class IniValue {
public:
    std::optional<std::string> Value;

    // No text: the value of a missing key.
    static const IniValue Default;

    IniValue() = default;
    IniValue(std::nullopt_t) {}  // NOLINT: implicit, like a plain assignment
    IniValue(std::string text) : Value(std::move(text)) {}  // NOLINT
    IniValue(std::string_view text) : Value(std::string(text)) {}  // NOLINT
    IniValue(const char* text) {  // NOLINT
        if (text != nullptr) Value = text;
    }
    IniValue(char c) : Value(std::string(1, c)) {}  // NOLINT
    IniValue(bool value) : Value(value ? "True" : "False") {}  // NOLINT
    template <std::integral T>
        requires(!std::same_as<T, bool> && !std::same_as<T, char>)
    IniValue(T value) : Value(std::to_string(value)) {}  // NOLINT
    IniValue(double value);  // NOLINT
    IniValue(float value);   // NOLINT

    bool TryConvertBool(bool& result) const;
    bool TryConvertInt(int& result) const;
    bool TryConvertDouble(double& result) const;
    bool ToBool(bool defaultValue = false) const;
    int ToInt(int defaultValue = 0) const;
    double ToDouble(double defaultValue = 0) const;

    std::string GetString() const { return GetString(true, false); }
    std::string GetString(bool keepBlanks) const { return GetString(true, keepBlanks); }
    std::string GetString(bool stripQuotes, bool keepBlanks) const;

    // The raw text, or none.
    const std::optional<std::string>& ToString() const { return Value; }

    bool operator==(const IniValue&) const = default;
};

}  // namespace app
