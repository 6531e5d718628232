// The time-assist step at a level's first start, the resource assist and the
// attempt records.

#include "level/tasks/difficulty/DifficultyManager.h"
#include "level/tasks/difficulty/DifficultyManagerInstaller.h"
#include "level/tasks/difficulty/LevelDifficultyDataJson.h"
#include "platform/di/DiContainer.h"
#include "tests/support/ProfileSaveManager.h"
#include "tests/support/HostFixture.h"

#include <gtest/gtest.h>

#include <limits>
#include <utility>
#include <vector>

namespace tasks_test {
namespace {

using level::DifficultyManager;

class DifficultyManagerTest : public test_support::HostFixture {
protected:
    DifficultyManagerTest() {
        container.Bind<save::ISaveManager>().FromInstance(saves);
        container.Install<level::DifficultyManagerInstaller>();
        container.Build();
        initialized = container.Bus().Subscribe<level::DifficultyInitializedForLevelSignal>(
            [this](const level::DifficultyInitializedForLevelSignal& s) { heard.emplace_back(s.Level, s.TimeAssist); });
    }
    ~DifficultyManagerTest() override { container.Dispose(); }
    DifficultyManager& Manager() { return container.Resolve<DifficultyManager>(); }
    void Boosts(int level, int count) { Manager().OnLevelPassed(level, count, false, 50, 60); }

    test_support::ProfileSaveManager saves;
    platform::di::DiContainer container;
    platform::signals::SubscriptionToken initialized;
    std::vector<std::pair<int, int>> heard;
};

TEST(DifficultyRulesTest, TimeWithAssistClampsTheStep) {
    const std::vector<int> times{100, 120, 140};
    EXPECT_EQ(DifficultyManager::GetTimeWithAssist(times, -1), 100);
    EXPECT_EQ(DifficultyManager::GetTimeWithAssist(times, 1), 120);
    EXPECT_EQ(DifficultyManager::GetTimeWithAssist(times, 7), 140);
    EXPECT_EQ(DifficultyManager::GetTimeWithAssist(std::vector<int>{}, 1), 0);
}

TEST_F(DifficultyManagerTest, AssistStepIsChosenOnceFromTheBoostsOfEarlierLevels) {
    Manager().EnsureDifficultySettingsInitialized(3);
    EXPECT_EQ(Manager().GetTimeAssist(3), 1);  // early levels get the start value

    Boosts(10, 1);
    Manager().EnsureDifficultySettingsInitialized(20);  // 1 boost of 2 needed
    EXPECT_EQ(Manager().GetTimeAssist(20), 0);
    Boosts(21, 1);
    Manager().EnsureDifficultySettingsInitialized(22);  // within 5 levels of the change: inherits
    EXPECT_EQ(Manager().GetTimeAssist(22), 1);          // level 21 holds the default step 1
    Manager().EnsureDifficultySettingsInitialized(25);  // 2 boosts over the 20 levels before
    EXPECT_EQ(Manager().GetTimeAssist(25), 1);
    EXPECT_EQ(saves.profile.GetLastDifficultyChangedLevel(), 25);
    Manager().EnsureDifficultySettingsInitialized(25);
    EXPECT_EQ(heard, (std::vector<std::pair<int, int>>{{3, 1}, {20, 0}, {22, 1}, {25, 1}}));
    EXPECT_EQ(Manager().GetNeedBoostUsed(121), 3);
    EXPECT_EQ(Manager().GetNeedBoostUsed(0), 2);
}

TEST_F(DifficultyManagerTest, FailuresRaiseTheResourceAssist) {
    Manager().EnsureDifficultySettingsInitialized(4);
    Manager().OnLevelFailed(4, 0);
    Manager().OnLevelFailed(4, 2);
    const auto data = Manager().GetLevelDifficultyData(4);
    ASSERT_EQ(data.Records.size(), 2u);
    EXPECT_EQ(data.Records[1].LevelTime, std::numeric_limits<int>::max());
    EXPECT_TRUE(data.Records[1].IsBoostUsed());
    EXPECT_EQ(data.TimeAssistLevel, 1);  // kept under the same step
    level::LevelSettings settings;
    settings.Level = 4;
    settings.PredictedFailCount = 1;
    EXPECT_EQ(Manager().GetResourceAssistLevel(settings), 2);
    saves.profile.SetTypeLevel(save::ELevelType::Random);
    EXPECT_EQ(Manager().GetResourceAssistLevel(settings), 0);
    EXPECT_EQ(saves.saves, (std::vector<bool>{false, false}));
}

}  // namespace
}  // namespace tasks_test
