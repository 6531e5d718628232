#pragma once
// The texts of one language: Keys[i] has the text Values[i].
//
// On disk a language is content/texts/<code>.json, one flat JSON object of
// dotted key to text, read in file order:
//
//   {"ui.common.ok": "OK", "ui.common.countdown.days": "{0} d"}

#include <filesystem>
#include <string>
#include <vector>

namespace app {

struct LocalizationAsset {
    // "ru", "en", "fr", "de", "es", "pt-br", "ko", "ja", "it" or "zhs".
    std::string Id;
    std::vector<std::string> Keys;
    std::vector<std::string> Values;

    // Id is the file's name without ".json". platform::json::JsonError naming
    // the file when it cannot be read, is no JSON object, holds a value that
    // is not a text, or names a key twice.
    static LocalizationAsset LoadFile(const std::filesystem::path& file);
};

}  // namespace app
