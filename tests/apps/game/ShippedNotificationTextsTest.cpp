// The texts of the live events' notifications: the event files the content
// server serves name the title and text keys of their pushes, and a key
// missing from a language would reach the player's notification raw.

#include "tests/apps/game/ShippedTexts.h"
#include "tests/support/Paths.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Every "title_id" and "text_id" of a "push_data" list anywhere in the
// document, with the file it came from.
void PushTextsCollect(const nlohmann::json& node, const std::string& file, std::map<std::string, std::string>& keys) {
    if (node.is_object()) {
        for (auto it = node.begin(); it != node.end(); ++it) {
            if (it.key() == "push_data" && it->is_array()) {
                for (const auto& push : *it) {
                    for (const char* field : {"title_id", "text_id"}) {
                        if (push.contains(field) && push[field].is_string()) keys.emplace(push[field], file);
                    }
                }
            } else {
                PushTextsCollect(*it, file, keys);
            }
        }
    } else if (node.is_array()) {
        for (const auto& item : node) PushTextsCollect(item, file, keys);
    }
}

TEST(ShippedNotificationTextsTest, EveryServedPushKeyHasATextInEveryShippedLanguage) {
    std::map<std::string, std::string> keys;
    for (const auto& entry : fs::recursive_directory_iterator(test_support::ContentDir() / "remote")) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") {
            PushTextsCollect(game_test::ReadShippedJson(entry.path()), entry.path().lexically_relative(test_support::ContentDir()).string(), keys);
        }
    }
    // The strike-five and collect events each plan a start and a return push.
    for (const char* key : {"push.event.strike5.return.title", "push.event.strike5.return.text",
                            "push.event.collect.return.title", "push.event.collect.return.text"}) {
        EXPECT_TRUE(keys.contains(key)) << key << " is not served";
    }

    const std::vector<fs::path> languages = game_test::ShippedLanguageFiles();
    ASSERT_GE(languages.size(), 2u) << "English and Russian ship";
    for (const fs::path& language : languages) {
        SCOPED_TRACE(language.filename().string());
        const nlohmann::json texts = game_test::ReadShippedJson(language);
        for (const auto& [key, file] : keys) {
            if (!texts.contains(key)) {
                ADD_FAILURE() << key << " (" << file << ") has no text";
                continue;
            }
            EXPECT_TRUE(texts[key].is_string() && !texts[key].get<std::string>().empty()) << key;
        }
    }
}

}  // namespace
