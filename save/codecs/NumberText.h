#pragma once
// Number texts in a culture: what PrimitiveStringCodec and FloatingNumberCodec
// write and read. Integers are plain digits with a leading '-'; floating
// numbers are written in their shortest form that reads back to the same
// value (fixed notation, or "1.5E+20" style beyond 15 integer digits and below
// 1E-05), with the culture's decimal separator.

#include "save/NumberCulture.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace save::number_text {

std::string FormatInteger(std::int64_t value);
std::string FormatUnsigned(std::uint64_t value);
std::string FormatDouble(double value, const NumberCulture& culture);
std::string FormatFloat(float value, const NumberCulture& culture);

// Strict parses in the culture: surrounding blanks and a leading sign allowed,
// no group separators. Nothing when the text is not such a number or is out
// of the type's range.
std::optional<std::int64_t> ParseInteger(std::string_view text, std::int64_t min, std::int64_t max);
std::optional<double> ParseDouble(std::string_view text, const NumberCulture& culture);
std::optional<float> ParseFloat(std::string_view text, const NumberCulture& culture);

// The tolerant reads of FloatingNumberCodec: parse; on failure replace every
// ",", then ".", then the Arabic separator U+066B by the culture's separator
// and parse again. A second failure throws DecodeException.
double ReadDouble(std::string_view text, const NumberCulture& culture);
float ReadFloat(std::string_view text, const NumberCulture& culture);

}  // namespace save::number_text
