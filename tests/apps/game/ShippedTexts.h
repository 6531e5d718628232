#pragma once
// The language files the game ships (content/texts/*.json), for the tests
// that hold a set of text keys against every one of them.

#include "tests/support/Paths.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

namespace game_test {

inline nlohmann::json ReadShippedJson(const std::filesystem::path& path) {
    return nlohmann::json::parse(std::ifstream(path, std::ios::binary));
}

// Sorted by file name.
inline std::vector<std::filesystem::path> ShippedLanguageFiles() {
    std::vector<std::filesystem::path> languages;
    for (const auto& entry : std::filesystem::directory_iterator(test_support::ContentDir() / "texts")) {
        if (entry.path().extension() == ".json") languages.push_back(entry.path());
    }
    std::sort(languages.begin(), languages.end());
    return languages;
}

}  // namespace game_test
