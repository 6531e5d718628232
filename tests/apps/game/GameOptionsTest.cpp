// The command line: values, defaults and the errors a user sees.

#include "apps/game/GameOptions.h"
#include "tests/support/Paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace apps::game;

// Positional fields: the first is the XDG data home, left unset here, the second the home folder.
// An absolute home is enough to derive a data folder, so cases that give no --data still parse.
const GameEnvironment kHomeOnly{std::nullopt, "/home/player"};

// The arguments start with the first option; the program's own name is not among them.
GameOptions Parse(std::vector<std::string_view> arguments, const GameEnvironment& environment = kHomeOnly) {
    return ParseGameOptions(arguments, environment);
}

TEST(GameOptions, DefaultsRunInRealTimeWithoutLimits) {
    GameOptions options = Parse({});
    EXPECT_FALSE(options.help);
    EXPECT_FALSE(options.fixedStep);
    // Frames and seconds are optional values: unset means no limit, which is not the same as a
    // limit of zero.
    EXPECT_FALSE(options.frames);
    EXPECT_FALSE(options.seconds);
    EXPECT_EQ(options.dataPath, "/home/player/.local/share/game");
    EXPECT_EQ(options.contentPath, DefaultContentPath());
}

TEST(GameOptions, ReadsEveryOption) {
    // Mixes both spellings on purpose: the value as the next argument, and the value after '='.
    GameOptions options =
        Parse({"--fixed-step", "--frames", "120", "--seconds=2.5", "--data", "/tmp/d", "--content=/tmp/c"});
    EXPECT_TRUE(options.fixedStep);
    EXPECT_EQ(options.frames, 120);
    EXPECT_EQ(options.seconds, 2.5);
    EXPECT_EQ(options.dataPath, "/tmp/d");
    EXPECT_EQ(options.contentPath, "/tmp/c");

    EXPECT_EQ(Parse({"--frames", "5", "--frames", "7"}).frames, 7);  // the last one counts
    // An unset optional never equals 0, so this holds only if zero was stored as a real limit.
    EXPECT_EQ(Parse({"--frames", "0"}).frames, 0);

    EXPECT_FALSE(Parse({}).windowSize) << "fitted to the display";
    const auto size = Parse({"--size", "540x960"}).windowSize;
    // Stops the test here if no size was read, since the next lines dereference it.
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, 540);
    EXPECT_EQ(size->height, 960);
    // Both ends of the allowed range are accepted, 1 and 16384. The refusals just outside, 0 and
    // 16385, are in the BadArguments table.
    EXPECT_EQ(Parse({"--size=1x16384"}).windowSize->height, 16384);
    EXPECT_FALSE(Parse({}).signalReport);
    EXPECT_TRUE(Parse({"--signal-report"}).signalReport);
}

TEST(GameOptions, TheWindowOpensWhereADisplayIsUnlessTold) {
    EXPECT_EQ(Parse({}).display, DisplayChoice::Auto);
    EXPECT_EQ(Parse({"--window"}).display, DisplayChoice::Window);
    EXPECT_EQ(Parse({"--window", "--headless"}).display, DisplayChoice::Headless);  // the last one counts
    struct Case {
        DisplayChoice choice;
        bool display;
        bool window;
    };
    // Auto follows the display. The two explicit choices are paired with the display state that
    // contradicts them, so a row passes only if the choice wins: Window without a display still
    // gives true.
    const Case cases[] = {
        {DisplayChoice::Auto, true, true},      {DisplayChoice::Auto, false, false},
        {DisplayChoice::Window, false, true},   {DisplayChoice::Headless, true, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShowsWindow(c.choice, c.display), c.window) << int(c.choice) << " display " << c.display;
}

TEST(GameOptions, HelpNeedsNoDataFolder) {
    // The empty environment has no home to derive a data folder from, and parsing would throw
    // without the help flag (see NoDataHomeNeedsAnExplicitFolder).
    EXPECT_TRUE(Parse({"--help"}, GameEnvironment{}).help);
    EXPECT_TRUE(Parse({"-h", "--frames", "3"}, GameEnvironment{}).help);
    EXPECT_NE(UsageText().find("--fixed-step"), std::string::npos);
}

// One row of the table. The name becomes the end of the test's name, so it must be unique in the
// table and hold only letters, digits and underscores.
struct DataHomeCase {
    const char* name;
    GameEnvironment environment;
    const char* expected;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// struct. Without it a failure would show the row's raw bytes.
void PrintTo(const DataHomeCase& c, std::ostream* os) { *os << c.name; }

class DataHome : public ::testing::TestWithParam<DataHomeCase> {};

TEST_P(DataHome, NamesTheGamesFolder) {
    EXPECT_EQ(DefaultDataPath(GetParam().environment), GetParam().expected);
}

// An XDG data home counts only when it is an absolute path, and then "game" is appended:
// /data/home gives /data/home/game. Unset, empty and relative values all fall back to
// .local/share/game under the home folder.
INSTANTIATE_TEST_SUITE_P(
    Defaults, DataHome,
    ::testing::Values(DataHomeCase{"XdgDataHome", {"/data/home", "/home/player"}, "/data/home/game"},
                      DataHomeCase{"RelativeXdgIsIgnored", {"relative/dir", "/home/player"},
                                   "/home/player/.local/share/game"},
                      DataHomeCase{"EmptyXdgIsIgnored", {"", "/home/player"}, "/home/player/.local/share/game"},
                      DataHomeCase{"HomeOnly", {std::nullopt, "/home/player"}, "/home/player/.local/share/game"}),
    [](const ::testing::TestParamInfo<DataHomeCase>& info) { return std::string(info.param.name); });

TEST(GameOptions, NoDataHomeNeedsAnExplicitFolder) {
    EXPECT_THROW(Parse({}, GameEnvironment{}), GameOptionsError);
    // A relative home is as good as none: it is refused, not resolved against the working
    // directory.
    EXPECT_THROW(Parse({}, GameEnvironment{std::nullopt, "relative"}), GameOptionsError);
    EXPECT_EQ(Parse({"--data", "/tmp/d"}, GameEnvironment{}).dataPath, "/tmp/d");
}

struct BadArgumentCase {
    const char* name;
    std::vector<std::string_view> arguments;
    const char* message;
};
void PrintTo(const BadArgumentCase& c, std::ostream* os) { *os << c.name; }

class BadArguments : public ::testing::TestWithParam<BadArgumentCase> {};

// Each row must throw GameOptionsError; an exception of another type is not caught here and
// GoogleTest reports it as a failure.
TEST_P(BadArguments, AreRefusedWithAClearMessage) {
    try {
        Parse(GetParam().arguments);
        // Reached only when parsing did not throw; the row then fails instead of passing silently.
        FAIL() << "accepted";
    } catch (const GameOptionsError& error) {
        // Made a string so that the texts are compared, not two pointers. The whole message must
        // match, so any change of wording needs a change in the table.
        EXPECT_EQ(std::string(error.what()), GetParam().message);
    }
}

// A following argument such as --fixed-step is not taken as a value, so --data reports a missing
// one. A single dash is different: -3 is taken as the value of --frames and then refused as a
// number. Unknown options are named without their value, so --speed=2 is reported as '--speed'.
INSTANTIATE_TEST_SUITE_P(
    Errors, BadArguments,
    ::testing::Values(
        BadArgumentCase{"UnknownOption", {"--fast"}, "unknown option '--fast'"},
        BadArgumentCase{"UnknownOptionWithValue", {"--speed=2"}, "unknown option '--speed'"},
        BadArgumentCase{"Positional", {"level1"}, "unexpected argument 'level1'"},
        BadArgumentCase{"MissingValue", {"--frames"}, "--frames needs a value"},
        BadArgumentCase{"OptionInPlaceOfValue", {"--data", "--fixed-step"}, "--data needs a value"},
        BadArgumentCase{"OptionInPlaceOfFolder", {"--content", "--frames", "3"}, "--content needs a value"},
        BadArgumentCase{"NotANumber", {"--frames", "ten"}, "--frames needs a whole number of frames (0 or more), got 'ten'"},
        BadArgumentCase{"NegativeFrames", {"--frames", "-3"},
                        "--frames needs a whole number of frames (0 or more), got '-3'"},
        BadArgumentCase{"FractionalFrames", {"--frames=1.5"},
                        "--frames needs a whole number of frames (0 or more), got '1.5'"},
        BadArgumentCase{"BadSeconds", {"--seconds", "1s"}, "--seconds needs a number of seconds (0 or more), got '1s'"},
        BadArgumentCase{"InfiniteSeconds", {"--seconds", "inf"},
                        "--seconds needs a number of seconds (0 or more), got 'inf'"},
        BadArgumentCase{"EmptyFolder", {"--data="}, "--data needs a folder, got an empty value"},
        BadArgumentCase{"FlagWithValue", {"--fixed-step=yes"}, "--fixed-step takes no value"},
        BadArgumentCase{"WindowWithValue", {"--headless=1"}, "--headless takes no value"},
        BadArgumentCase{"SizeWithoutHeight", {"--size", "540"},
                        "--size needs WIDTHxHEIGHT in pixels (1 to 16384 each, as 540x960), got '540'"},
        BadArgumentCase{"SizeOfNothing", {"--size", "0x960"},
                        "--size needs WIDTHxHEIGHT in pixels (1 to 16384 each, as 540x960), got '0x960'"},
        BadArgumentCase{"SizeTooLarge", {"--size=540x16385"},
                        "--size needs WIDTHxHEIGHT in pixels (1 to 16384 each, as 540x960), got '540x16385'"},
        BadArgumentCase{"SizeWithUnits", {"--size=540x960px"},
                        "--size needs WIDTHxHEIGHT in pixels (1 to 16384 each, as 540x960), got '540x960px'"}),
    [](const ::testing::TestParamInfo<BadArgumentCase>& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// The default content folder is found from the program, wherever its tree
// is, not from the path of the machine that built it.
TEST(GameOptions, TheDefaultContentFolderGoesWithTheProgram) {
    namespace fs = std::filesystem;
    // Both sides are normalised, so symbolic links or ".." parts on the way to the same folder
    // make no difference.
    EXPECT_EQ(fs::weakly_canonical(apps::game::DefaultContentPath(GAME_BINARY)),
              fs::weakly_canonical(test_support::ContentDir()));
    // A program path outside this tree, in the same layout below its root; weakly_canonical style
    // lookups must not need it to exist.
    const fs::path moved = apps::game::DefaultContentPath("/srv/copy/build/apps/game/game");
    EXPECT_TRUE(moved.is_absolute()) << moved;
    // Searching backwards from position 0 can match only at the start, so a result of 0 would mean
    // the path still lies in this tree's content folder.
    EXPECT_NE(moved.string().rfind(fs::weakly_canonical(test_support::ContentDir()).string(), 0), 0u) << moved;
}

}  // namespace
