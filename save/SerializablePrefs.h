#pragma once
// The export record of the stored profile texts: two parallel text arrays,
// Keys (preference keys) and Values (their texts). Its bytes are the
// record's field JSON form, {"Keys":[...],"Values":[...]}, in UTF-8.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace save {

struct SerializablePrefs {
    std::vector<std::string> Keys;
    std::vector<std::string> Values;

    void AddValue(std::string_view key, std::string_view value);
    std::vector<std::uint8_t> AsBytes() const;

    // The bytes as UTF-8 field JSON; failing that, as a binary-serialised
    // SerializablePrefs of an earlier release; failing that too, an empty
    // record. A binary stream whose root is another known class gives none.
    static std::optional<SerializablePrefs> FromBytes(std::span<const std::uint8_t> bytes);
};

}  // namespace save
