#pragma once
// An exact decimal number for prices: kept as its canonical decimal text
// ("-12.50" stays "-12.50"), so no binary rounding ever touches it.

#include <cstdint>
#include <string>
#include <string_view>

namespace core {

class Decimal {
public:
    Decimal() : _text("0") {}
    // `units` scaled down by 10^scale: Decimal(499, 2) is 4.99.
    Decimal(std::int64_t units, int scale);
    // An optional "-", digits, optionally "." and more digits; anything else
    // throws ArgumentException naming the text.
    static Decimal Parse(std::string_view text);

    const std::string& ToString() const { return _text; }
    friend bool operator==(const Decimal&, const Decimal&) = default;

private:
    explicit Decimal(std::string text) : _text(std::move(text)) {}
    std::string _text;
};

}  // namespace core
