#pragma once
// The level numbers of the scenes in the shipped packs ("level_<n>.json"), in order.

#include "tests/support/Paths.h"

#include <algorithm>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

namespace game_test {

inline std::vector<int> ShippedLevels() {
    std::vector<int> levels;
    const std::regex name(R"(level_(\d+)\.json)");
    for (const auto& entry : std::filesystem::directory_iterator(test_support::ContentDir() / "packs" / "levels")) {
        std::smatch match;
        const std::string file = entry.path().filename().string();
        if (std::regex_match(file, match, name)) levels.push_back(std::stoi(match[1].str()));
    }
    std::sort(levels.begin(), levels.end());
    return levels;
}

}  // namespace game_test
