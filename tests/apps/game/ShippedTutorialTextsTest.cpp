// The texts of the menu's tutorials: the tutorial window shows the text its
// id names, so an id missing from a language reaches the player raw.

#include "tests/apps/game/ShippedTexts.h"
#include "tests/support/Paths.h"

#include "ui/menu/chests/UiDailyRewardChest.h"
#include "ui/menu/rewards/HSDailyRewardButton.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

TEST(ShippedTutorialTextsTest, EveryMenuTutorialTheWidgetsPointWithHasATextInEveryShippedLanguage) {
    // The widgets that open the menu's tutorial window, with the ids they give it.
    const std::vector<std::string> ids = {ui::HSDailyRewardButton::kTutorialId, ui::UiDailyRewardChest::kTutorialId};

    const std::vector<fs::path> languages = game_test::ShippedLanguageFiles();
    ASSERT_GE(languages.size(), 2u) << "English and Russian ship";
    for (const fs::path& language : languages) {
        SCOPED_TRACE(language.filename().string());
        const nlohmann::json texts = game_test::ReadShippedJson(language);
        for (const std::string& id : ids) {
            ASSERT_TRUE(texts.contains(id)) << id << " has no text";
            ASSERT_TRUE(texts[id].is_string()) << id;
            const std::string text = texts[id].get<std::string>();
            EXPECT_FALSE(text.empty()) << id;
            EXPECT_NE(text, id) << id << " reads as its own key";
        }
    }
}

}  // namespace
