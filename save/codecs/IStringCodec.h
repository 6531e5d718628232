#pragma once
// The contract of a value codec: Encode turns a value into its stored text,
// Decode reads the text back. Decode gives nothing for a type mismatch (the
// text holds a value of another type), which a read turns into the caller's
// default; any other failure throws DecodeException. Codecs hold no state:
// the culture of numbers comes with each call.

#include "save/NumberCulture.h"

#include <concepts>
#include <optional>
#include <string>
#include <string_view>

namespace save {

template <class Codec, class T>
concept IStringCodec = requires(const T& value, std::string_view text, const NumberCulture& culture) {
    { Codec::template Encode<T>(value, culture) } -> std::same_as<std::string>;
    { Codec::template Decode<T>(text, culture) } -> std::same_as<std::optional<T>>;
};

}  // namespace save
