// The play program's command line: a level by number or by its scene file,
// or none for the player's current level.

#include "apps/play/PlayOptions.h"
#include "tests/support/Paths.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace apps::play;

// The views only borrow their text, so the strings behind them must outlive the call; the tests
// pass literals or named locals.
PlayOptions Parse(std::vector<std::string_view> arguments) { return ParsePlayOptions(arguments); }

// Turns the outcome into one string: the PlayOptionsError message, or "accepted" when parsing
// succeeds, so a missing refusal shows up as a plain text mismatch. An exception of another type
// is not caught here and fails the test.
std::string Refusal(std::vector<std::string_view> arguments) {
    try {
        Parse(arguments);
    } catch (const PlayOptionsError& error) {
        return error.what();
    }
    return "accepted";
}

TEST(PlayOptions, ANumberIsTheShippedLevel) {
    const PlayOptions options = Parse({"2"});
    EXPECT_EQ(options.level, 2);
    EXPECT_FALSE(options.scene);
    EXPECT_TRUE(Parse({"--help"}).help);
    EXPECT_FALSE(options.window);
    EXPECT_TRUE(Parse({"--window", "2"}).window);
    // Given after --window, --headless turns the window off again.
    EXPECT_FALSE(Parse({"--window", "2", "--headless"}).window);
}

TEST(PlayOptions, NoLevelIsThePlayersCurrentOneFromTheirSave) {
    const PlayOptions options = Parse({"--window"});
    EXPECT_FALSE(options.level);
    EXPECT_TRUE(options.data.empty()) << "the game's own folder";
    EXPECT_EQ(Parse({"--data", "/tmp/player"}).data, "/tmp/player");
    EXPECT_FALSE(Parse({}).level);
}

TEST(PlayOptions, APathIsALevelSceneWithItsRecordBeside) {
    test_support::TempDir folder;
    // The temporary stream closes at the end of this statement, so the file is on disk before the
    // parser looks for it.
    std::ofstream(folder.path() / "level_7.json") << "{}";
    const std::string scene = (folder.path() / "level_7.json").string();
    // The record's name follows from the scene's number: level_7.json asks for Level7Settings.json
    // in the same folder.
    EXPECT_EQ(Refusal({scene}), "the level's record " + (folder.path() / "Level7Settings.json").string() +
                                    " is missing beside its scene");

    std::ofstream(folder.path() / "Level7Settings.json") << "{}";
    const PlayOptions options = Parse({scene});
    // Both files hold only "{}", so the 7 can come only from the file name.
    EXPECT_EQ(options.level, 7);
    EXPECT_EQ(options.scene, folder.path() / "level_7.json");
    EXPECT_EQ(options.settings, folder.path() / "Level7Settings.json");
}

TEST(PlayOptions, BadArgumentsAreRefusedWithAClearMessage) {
    test_support::TempDir folder;
    // This file exists, so its refusal below is about its name and not about a missing file.
    std::ofstream(folder.path() / "town.json") << "{}";
    const std::string town = (folder.path() / "town.json").string();
    EXPECT_EQ(Refusal({"--data"}), "--data needs the player's data folder");
    EXPECT_EQ(Refusal({"--data", "/tmp/player", "1"}), "--data reads the player's current level: give no level with it");
    EXPECT_EQ(Refusal({"1", "2"}), "one level at a time, got '2' as well");
    EXPECT_EQ(Refusal({"--fast"}), "unknown option '--fast'");
    // A leading dash makes this an option, not a negative level number.
    EXPECT_EQ(Refusal({"-1"}), "unknown option '-1'");
    EXPECT_EQ(Refusal({"no/such/level_1.json"}), "no level scene file no/such/level_1.json");
    EXPECT_EQ(Refusal({town}), "a level scene file is named level_<n>.json, got 'town.json'");
    EXPECT_EQ(Refusal({"--window", "--size", "big"}),
              "--size needs WIDTHxHEIGHT in pixels (1 to 16384 each, as 540x960), got 'big'");
}

TEST(PlayOptions, TheWindowsSizeAndTheSignalReportAreTakenAsTheGameTakesThem) {
    const PlayOptions options = Parse({"--window", "--size", "360x640", "--signal-report", "2"});
    // Stops the test here if no size was parsed, as the next lines dereference it.
    ASSERT_TRUE(options.windowSize);
    EXPECT_EQ(options.windowSize->width, 360);
    EXPECT_EQ(options.windowSize->height, 640);
    EXPECT_TRUE(options.signalReport);
    // --signal-report takes no value: the "2" after it is still read as the level.
    EXPECT_EQ(options.level, 2);
    // The size may also be joined with an equals sign, and is kept without --window.
    EXPECT_EQ(Parse({"--size=100x200"}).windowSize->height, 200);
}

}  // namespace
