// The challenge level choice: the offsets and the skip inside the range, the
// tutorial levels and the fifth-challenge rule, and designer data that
// leaves no answer (an empty range, a cycling skip, missing challenge
// times), which falls back to a level of the range with an error line
// instead of looping for ever or reading past the time list.
#include "tests/app/RecordedLog.h"
#include "ui/menu/buttons/ChallengeLevelChoice.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

namespace ui_test {
namespace {

// Runs the level choice on plain data, without a menu or a host. The fixture gives it twenty
// levels of 150 each and keeps the tutorial and time lists itself; the choice holds only pointers
// to them, so a test changes the lists in place and the next Choose sees it. Sound data must give
// exact levels and an empty log, while broken data must still give a level and, where a case names
// one, an error line.
class ChallengeLevelChoiceTest : public ::testing::Test {
protected:
    ChallengeLevelChoiceTest() {
        times = std::vector<int>(20, 150);
        choice.StartLevel = 4;
        choice.NextLevelOffset = 3;
        choice.NextLevelSkip = 1;
        choice.MinLevel = 2;
        choice.MaxLevel = 20;
        choice.MaxLevelOffset = 5;  // the range is [2, 15)
        choice.TutorialLevels = &tutorials;
        choice.ChallengeLevelTime = &times;
    }
    bool Logged(const std::string& part) const {
        for (const std::string& line : log.Lines()) {
            if (line.find(part) != std::string::npos) return true;
        }
        return false;
    }

    app_test::RecordedLog log;
    std::vector<int> tutorials;
    std::vector<int> times;
    ui::ChallengeLevelChoice choice;
};

TEST_F(ChallengeLevelChoiceTest, TheLoopWrapsIntoTheHalfOpenRange) {
    struct Case {
        long long value;
        int wrapped;
    };
    // The range [2, 15) is 13 wide, so 15 gives 15 - 13 = 2, 1 gives 14, -11 gives 2 and 28 gives
    // 28 - 26 = 2. The last value does not fit an int; its expected result is the function's own,
    // so for it only the two range checks below count.
    for (const Case& c : {Case{2, 2}, Case{14, 14}, Case{15, 2}, Case{16, 3}, Case{1, 14}, Case{-11, 2},
                          Case{28, 2}, Case{static_cast<long long>(INT_MAX) * 3, ui::ChallengeLevelChoice::Loop(static_cast<long long>(INT_MAX) * 3, 2, 15)}}) {
        const int wrapped = ui::ChallengeLevelChoice::Loop(c.value, 2, 15);
        EXPECT_EQ(wrapped, c.wrapped) << c.value;
        EXPECT_GE(wrapped, 2);
        EXPECT_LT(wrapped, 15);
    }
}

TEST_F(ChallengeLevelChoiceTest, OffsetsSkipTutorialsAndEveryFifthChallengeNeedsATimeAbove100) {
    tutorials = {7};
    times[3] = 100;
    times[4] = 101;
    times[14] = 50;
    struct Case {
        const char* what;
        int serial;
        int level;
    };
    // The serial counts from 0 and the candidate is 4 + 3 * serial, wrapped: serial 6 gives 22,
    // which wraps to 9. A fifth challenge is one where serial + 1 divides by 5. Serial 4 gives 16,
    // wrapped to 3, whose time of exactly 100 is not enough. Serial 64 gives 196, wrapped to 14,
    // and the skip to 15 wraps to 2.
    const Case cases[] = {
        {"the first: the start level", 0, 4},
        {"the second moves on by the offset onto a tutorial: skipped", 1, 8},
        {"three offsets on", 3, 13},
        {"wrapped past the top", 6, 9},
        {"the fifth lands on 3 (time 100): skipped to 4 (101)", 4, 4},
        {"the sixty-fifth lands on 14 (time 50): wrapped on to 2", 64, 2},
        {"not a fifth: a time of 100 is no matter", 5, 6},
    };
    for (const Case& c : cases) EXPECT_EQ(choice.Choose(c.serial), c.level) << c.what;
    EXPECT_TRUE(log.Lines().empty()) << "sound data logs nothing";
}

TEST_F(ChallengeLevelChoiceTest, DataWithoutAnAnswerFallsBackInsideTheRangeWithAnErrorLine) {
    struct Case {
        const char* what;
        // Receives the choice and the two lists it points to, in the order tutorials, times.
        std::function<void(ui::ChallengeLevelChoice&, std::vector<int>&, std::vector<int>&)> breakIt;
        int serial;
        int level;
        const char* logged;
    };
    // In the cycling case the range is [2, 14), 12 wide, so steps of 2 from 4 visit only 6, 8, 10,
    // 12, 2 and 4 again, all tutorials; the search then passes 2 and takes 3. In the short-list
    // case only index 13 holds a time above 100, so the fifth challenge ends there.
    const Case cases[] = {
        {"an empty range: the start level, kept in the main line",
         [](auto& c, auto&, auto&) { c.MinLevel = 15; }, 0, 4, "empty challenge range"},
        {"a range below zero width", [](auto& c, auto&, auto&) { c.MaxLevelOffset = 40; c.StartLevel = 30; }, 0, 19,
         "empty challenge range"},
        {"a skip of 0 on a tutorial: the first passing level of the range",
         [](auto& c, auto& tutorials, auto&) { c.NextLevelSkip = 0; tutorials = {2, 4}; }, 0, 3, "no challenge level passes"},
        {"a skip cycling over tutorials only: the first passing one",
         [](auto& c, auto& tutorials, auto&) { c.NextLevelSkip = 2; c.MaxLevel = 19; tutorials = {4, 6, 8, 10, 12, 2, 5}; }, 0, 3, ""},
        {"a fifth challenge and no times at all: the start level wrapped",
         [](auto&, auto&, auto& times) { times.clear(); }, 4, 4, "no challenge level passes"},
        {"a fifth challenge and a short time list: one with a time",
         [](auto&, auto&, auto& times) { times = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 200}; }, 4, 13, ""},
        {"every level a tutorial: the start level wrapped",
         [](auto&, auto& tutorials, auto&) { for (int level = 0; level < 20; ++level) tutorials.push_back(level); }, 1, 4,
         "no challenge level passes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui::ChallengeLevelChoice broken = choice;
        std::vector<int> brokenTutorials;
        std::vector<int> brokenTimes = times;
        // The copied choice still points to the fixture's lists. Both pointers are moved to the
        // local ones before breakIt runs, so no case spoils the data of the next.
        broken.TutorialLevels = &brokenTutorials;
        broken.ChallengeLevelTime = &brokenTimes;
        c.breakIt(broken, brokenTutorials, brokenTimes);
        // Cleared for each case, so an error line from an earlier one cannot satisfy the check
        // below.
        log.Clear();
        EXPECT_EQ(broken.Choose(c.serial), c.level);
        // An empty text means that the case makes no demand on the log.
        if (c.logged[0] != '\0') {
            EXPECT_TRUE(Logged(c.logged));
        }
    }
}

}  // namespace
}  // namespace ui_test
