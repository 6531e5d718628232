// Counting facts into the saved record, the announcements at the crossing,
// and the save reload.
#include "tests/meta/rewards/achievements/AchievementRig.h"
#include "tests/support/LogRecorder.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

using meta::EAchievementEventType;
using test_support::Achievement;

// Holds one rig per test. GoogleTest builds a new fixture for every test, so counts, recorded
// announcements and the profile carry nothing over. Make sets up the system under test and has to
// run before the first fact is fired.
class AchievementSystemTest : public ::testing::Test {
protected:
    test_support::AchievementRig rig;
};

TEST_F(AchievementSystemTest, CountsPastTheTargetAndAnnouncesTheCrossingOnce) {
    rig.Make({Achievement(EAchievementEventType::BoosterUsed, "b3", 3)});
    // Three facts of 2 against a target of 3 give 2, 4 and 6. The target is jumped over, never hit
    // exactly, so the crossing shows only by comparing the count before and after a fact: 2 to 4
    // crosses, 4 to 6 does not.
    for (int i = 0; i < 3; ++i) rig.Fire(EAchievementEventType::BoosterUsed, 2);
    EXPECT_EQ(rig.Counts(), (std::vector<int>{2, 4, 6}));
    EXPECT_EQ(rig.unlocked, (std::vector<std::string>{"b3"})) << "unlocked on the second fact only";
    EXPECT_EQ(rig.progress[0].MaxCount, 3);
    EXPECT_EQ(rig.progress[0].SocialId, "g_b3");
    // Has to be checked before the pause signal below, which writes the record without waiting for
    // a tick.
    EXPECT_FALSE(rig.saves.profile.Has("ach_data")) << "a burst of facts is encoded once, at the late tick";
    rig.bus.Fire(core::ApplicationPauseSignal{true});
    EXPECT_EQ(rig.saves.profile.GetAchievementsData<meta::AchievementSaveData>().GetCount("b3"), 6)
        << "at once when the app goes to the background";

    rig.Fire(EAchievementEventType::BoosterUsed, 0);
    EXPECT_EQ(rig.progress.back().Count, 6) << "a count of 0 announces the unchanged count";
    EXPECT_EQ(rig.unlocked.size(), 1u);
}

TEST_F(AchievementSystemTest, ParametersMatchExactlyWhenChecked) {
    // The trailing arguments of "level5" are its parameter list and the switch that turns the
    // check on. "levels" leaves both at their defaults and so takes any parameters.
    rig.Make({Achievement(EAchievementEventType::LevelComplete, "level5", 1, {"5"}, true),
              Achievement(EAchievementEventType::LevelComplete, "levels", 100),
              Achievement(EAchievementEventType::BonusUsed, "other", 1)});
    struct Case {
        std::vector<std::string> param;
        int level5;
    } cases[] = {{{"5", "x"}, 0}, {{"05"}, 0}, {{}, 0}, {{"5"}, 1}};
    // Only the last fact carries exactly {"5"}; an extra parameter, a leading zero and an empty
    // list do not match. That leaves "level5" at 1 and "levels" at 4.
    for (const Case& c : cases) rig.Fire(EAchievementEventType::LevelComplete, 1, c.param);
    EXPECT_EQ(rig.system->GetAchievementProgress("level5"), (std::pair<int, int>{1, 1}));
    EXPECT_EQ(rig.system->GetAchievementProgress("levels"), (std::pair<int, int>{4, 100})) << "every fact of its kind";
    EXPECT_EQ(rig.system->GetAchievementProgress("other").first, 0);
    // An id that is not configured answers 0 of 1 instead of failing.
    EXPECT_EQ(rig.system->GetAchievementProgress("nobody"), (std::pair<int, int>{0, 1}));

    // Cleared so that an empty list afterwards proves this one fact announced nothing.
    rig.progress.clear();
    rig.Fire(EAchievementEventType::TaskCreated, 5);
    EXPECT_TRUE(rig.progress.empty()) << "a kind without achievements";
}

TEST_F(AchievementSystemTest, SaveReloadReadsTheNewProfileAndAnnouncesEveryUnlockAgain) {
    rig.Make({Achievement(EAchievementEventType::BoosterUsed, "a", 2), Achievement(EAchievementEventType::BonusUsed, "b", 5),
              Achievement(EAchievementEventType::BonusUsed, "c", 1, {}, false, false)});
    meta::AchievementSaveData other;
    // Against the targets 2, 5 and 1, "a" with 3 and "c" with 1 have been reached, "b" with 4 is
    // one short, and "gone" has no achievement.
    other.AchievementIds = {"gone", "b", "a", "c"};
    other.AchievementCounts = {9, 4, 3, 1};
    // Written behind the system's back: it was made on an empty profile and takes over these
    // counts only when the reload signal arrives.
    rig.saves.profile.SetAchievementsData(other);
    rig.bus.Fire(save::SaveReloadSignal{});
    ASSERT_EQ(rig.unlocked, (std::vector<std::string>{"a", "c"})) << "saved order; unknown and short ids skipped";
    EXPECT_EQ(rig.progress[0].Count, 3);
    EXPECT_EQ(rig.progress[1].Reliable, false);
    EXPECT_EQ(rig.system->GetAchievementProgress("b").first, 4);
}

TEST_F(AchievementSystemTest, ADamagedSavedRecordIsMendedOnRead) {
    meta::AchievementSaveData damaged;
    // Four ids against three counts are first cut to a=1, b=2, a=7, which loses "c"; then the
    // second "a" is dropped, leaving a=1 and b=2.
    damaged.AchievementIds = {"a", "b", "a", "c"};
    damaged.AchievementCounts = {1, 2, 7};
    rig.saves.profile.SetAchievementsData(damaged);
    // The recorder must be in place before Make, because the record is read and the warning logged
    // during that call.
    auto log = std::make_shared<test_support::LogRecorder>();
    platform::log::ScopedLogHandler scope(log);
    auto& system = rig.Make({Achievement(EAchievementEventType::BoosterUsed, "a", 9),
                             Achievement(EAchievementEventType::BoosterUsed, "c", 9)});
    std::vector<std::string> warnings;
    for (const auto& entry : log->entries) {
        if (entry.type == platform::log::LogType::Warning) warnings.push_back(entry.message);
    }
    EXPECT_EQ(warnings, (std::vector<std::string>{
                            "[Warning] [ACHIEVEMENTS] Saved counts mended: 4 ids against 3 counts, cut to the shorter; "
                            "1 repeated ids dropped, their first entries kept"}));
    // "b" stays in the record although no achievement uses it; mending looks at the shape of the
    // lists, not at the configuration.
    EXPECT_EQ(system.SaveData().AchievementIds, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(system.SaveData().AchievementCounts, (std::vector<std::int32_t>{1, 2}));
    rig.Fire(EAchievementEventType::BoosterUsed, 1);
    EXPECT_EQ(system.GetAchievementProgress("a").first, 2) << "the first entry of a repeated id";
    EXPECT_EQ(system.GetAchievementProgress("c").first, 1) << "an id cut away starts again";
}

TEST_F(AchievementSystemTest, SavedCountsStayInsideTheIntegerRange) {
    auto& system = rig.Make({Achievement(EAchievementEventType::CoinRewardReceived, "coins", 10000)});
    const int max = std::numeric_limits<int>::max();
    rig.Fire(EAchievementEventType::CoinRewardReceived, max);
    // The count already stands at the largest int, so a plain addition would overflow, which is
    // undefined for signed integers. The sum is held at the maximum instead.
    rig.Fire(EAchievementEventType::CoinRewardReceived, 500);
    EXPECT_EQ(system.GetAchievementProgress("coins").first, max);
    EXPECT_EQ(rig.progress.back().Count, max);
    // Counts down from the held maximum; the 500 cut off before is not remembered.
    rig.Fire(EAchievementEventType::CoinRewardReceived, -5);
    EXPECT_EQ(rig.Saved().GetCount("coins"), max - 5) << "a negative amount lowers it";
}

}  // namespace
