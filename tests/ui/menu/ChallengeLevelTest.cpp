// The challenge level chosen for a serial number: the wrap into the range,
// the strict fifth challenge, the tutorial skips and the bounded search.
#include "core/logging/BaseLogHandler.h"
#include "core/logging/LogSystem.h"
#include "tests/app/RecordedLog.h"
#include "ui/menu/HSPlayButton.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using Range = ui::HSPlayButton::ChallengeRange;

// Each row gives a serial number with tutorial levels and level times, and the level expected from
// ChooseChallengeLevel. The first candidate is start plus serial times offset, wrapped into the
// range; a refused candidate moves on by the skip.
struct Case {
    const char* what;
    int serial;
    std::vector<int> tutorials;
    std::vector<std::pair<int, int>> times;  // level, seconds; others 120
    int expected;
};

TEST(ChallengeLevelTest, TheChoiceWrapsSkipsAndAcceptsAsTheSettingsSay) {
    // Start 10, offset 7, skip 3, range [5, 50).
    const Case cases[] = {
        {"the first challenge", 0, {}, {}, 10},
        {"wrapped past the top", 6, {}, {}, 7},
        {"strict: 90 is skipped, 101 taken", 4, {}, {{38, 90}, {41, 101}}, 41},
        {"strict: 100 is still too short", 4, {}, {{38, 100}, {41, 100}, {44, 150}}, 44},
        {"a tutorial level is skipped on any challenge", 0, {10}, {}, 13},
        {"the skip wraps around the top", 1, {17, 20, 23, 26, 29, 32, 35, 38, 41, 44, 47}, {}, 5},
    };
    for (const Case& c : cases) {
        // Fifty entries cover levels 0 to 49, the whole range below its exclusive top. The default
        // of 120 passes the strict check, which needs more than 100.
        std::vector<int> times(50, 120);
        for (auto [level, seconds] : c.times) times[level] = seconds;
        Range range{10, 7, 3, 5, 50, &times, &c.tutorials};
        // Serial 6 gives 10 + 6 * 7 = 52, less the range's 45 levels is 7. Serial 1 starts at 17
        // and skips by 3 up to 50, which wraps to 5.
        EXPECT_EQ(ui::HSPlayButton::ChooseChallengeLevel(range, c.serial), c.expected) << c.what;
    }
}

TEST(ChallengeLevelTest, AMissingTimeReadsAsNoneAndARangeWithoutAnyAcceptableLevelTakesTheFirstWithAnError) {
    app_test::RecordedLog log;
    core::BaseLogHandler handler;
    core::LogSystem logSystem(core::GameVersion{"1.0.0.0", core::GameVersionType::QA}, core::ELogType::Trace,
                              core::ELogType::Info, handler);
    std::vector<int> times = {120, 120};  // nothing for levels 2 and above
    std::vector<int> none;
    Range range{10, 7, 3, 5, 50, &times, &none};
    EXPECT_EQ(ui::HSPlayButton::ChooseChallengeLevel(range, 1), 17) << "not strict: no time needed";
    // Serial 4 starts at 10 + 4 * 7 = 38. No candidate can pass, so the search has to end by
    // itself and fall back to that first one.
    EXPECT_EQ(ui::HSPlayButton::ChooseChallengeLevel(range, 4), 38) << "strict and no level has a time";
    EXPECT_TRUE(std::any_of(log.Lines().begin(), log.Lines().end(), [](const std::string& line) {
        return line.find("[HSPlayButton] no acceptable challenge level for serial number 4, taking 38") !=
               std::string::npos;
    }));
}

}  // namespace
