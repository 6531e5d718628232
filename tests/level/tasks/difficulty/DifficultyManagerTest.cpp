// The time-assist step at a level's first start, the resource assist, the
// attempt records, and the two cheats offered where developer mode is allowed.

#include "devtools/devmode/CheatSystem.h"
#include "devtools/devmode/CheatSystemInstaller.h"
#include "level/tasks/difficulty/DifficultyManager.h"
#include "level/tasks/difficulty/DifficultyManagerInstaller.h"
#include "level/tasks/difficulty/LevelDifficultyDataJson.h"
#include "platform/di/DiContainer.h"
#include "tests/support/ProfileSaveManager.h"
#include "tests/support/HostFixture.h"

#include <gtest/gtest.h>

#include <any>
#include <limits>
#include <utility>
#include <vector>

namespace tasks_test {
namespace {

using level::DifficultyManager;

// Checks how the difficulty manager picks a time-assist step for a level, records attempts and
// turns failures into resource assist. EnsureDifficultySettingsInitialized settles the step and
// announces it, OnLevelPassed and OnLevelFailed add the records that later decisions read, and the
// profile holds the results. The container is built in the constructor, so each test can use the
// manager at once. The cheats have a fixture of their own, because their container depends on
// whether developer mode is allowed.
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
    // Adds a passed attempt in which only the level and the number of boosts vary; the other
    // arguments stay fixed.
    void Boosts(int level, int count) { Manager().OnLevelPassed(level, count, false, 50, 60); }

    test_support::ProfileSaveManager saves;
    platform::di::DiContainer container;
    platform::signals::SubscriptionToken initialized;
    std::vector<std::pair<int, int>> heard;
};

// The function is static and works on its arguments alone, so no container is needed.
TEST(DifficultyRulesTest, TimeWithAssistClampsTheStep) {
    const std::vector<int> times{100, 120, 140};
    // Steps outside the list move to its nearest end: -1 reads index 0 and 7 reads index 2. An
    // empty list has no end to move to and gives 0.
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
    // The change at level 20 is now 5 levels back, so the step is decided afresh. Levels 10 and 21
    // both lie within the 20 levels before 25, and their 2 boosts meet the 2 needed.
    Manager().EnsureDifficultySettingsInitialized(25);  // 2 boosts over the 20 levels before
    EXPECT_EQ(Manager().GetTimeAssist(25), 1);
    EXPECT_EQ(saves.profile.GetLastDifficultyChangedLevel(), 25);
    // A repeated call for the same level must announce nothing, which is why 25 appears only once
    // in the list below.
    Manager().EnsureDifficultySettingsInitialized(25);
    EXPECT_EQ(heard, (std::vector<std::pair<int, int>>{{3, 1}, {20, 0}, {22, 1}, {25, 1}}));
    // The number of boosts needed grows with the level: 2 at the start, 3 by level 121.
    EXPECT_EQ(Manager().GetNeedBoostUsed(121), 3);
    EXPECT_EQ(Manager().GetNeedBoostUsed(0), 2);
}

TEST_F(DifficultyManagerTest, FailuresRaiseTheResourceAssist) {
    Manager().EnsureDifficultySettingsInitialized(4);
    Manager().OnLevelFailed(4, 0);
    Manager().OnLevelFailed(4, 2);
    const auto data = Manager().GetLevelDifficultyData(4);
    ASSERT_EQ(data.Records.size(), 2u);
    // A failed attempt has no finishing time, so the largest int is stored in its place.
    EXPECT_EQ(data.Records[1].LevelTime, std::numeric_limits<int>::max());
    EXPECT_TRUE(data.Records[1].IsBoostUsed());
    EXPECT_EQ(data.TimeAssistLevel, 1);  // kept under the same step
    level::LevelSettings settings;
    settings.Level = 4;
    settings.PredictedFailCount = 1;
    EXPECT_EQ(Manager().GetResourceAssistLevel(settings), 2);
    // The settings and the two failures are unchanged; the level type alone brings the assist down
    // to 0.
    saves.profile.SetTypeLevel(save::ELevelType::Random);
    EXPECT_EQ(Manager().GetResourceAssistLevel(settings), 0);
    // Two saves in the whole test, both with the flag false; asking for the data or the assist
    // adds none.
    EXPECT_EQ(saves.saves, (std::vector<bool>{false, false}));
}

class DifficultyCheatsTest : public test_support::HostFixture {
protected:
    ~DifficultyCheatsTest() override { container.Dispose(); }
    // Called once at the start of a test, since the flag has to be known before the installer
    // runs.
    void Build(bool devModeAllowed) {
        level::DifficultyManagerInstallerSettings settings;
        settings.IsDevModeAllowed = devModeAllowed;
        container.Bind<save::ISaveManager>().FromInstance(saves);
        container.Install<devtools::CheatSystemInstaller>();
        container.Install<level::DifficultyManagerInstaller>(settings);
        container.Build();
    }
    std::vector<devtools::Cheat> Cheats() { return container.Resolve<devtools::CheatSystem>().GetCheats(); }
    // Runs the cheat's first action. The value must hold exactly the type the action expects,
    // because std::any does not convert.
    static void Run(const devtools::Cheat& cheat, std::any value) { cheat.Actions.at(0)(value); }

    test_support::ProfileSaveManager saves;
    platform::di::DiContainer container;
};

TEST_F(DifficultyCheatsTest, WithoutDeveloperModeNoCheatIsOffered) {
    Build(false);
    EXPECT_TRUE(Cheats().empty());
}

TEST_F(DifficultyCheatsTest, CheatsSetTheStepAndTheFailuresOfTheCurrentLevel) {
    Build(true);
    saves.profile.SetCurrentLevel(30);
    const auto cheats = Cheats();  // in id order
    ASSERT_EQ(cheats.size(), 2u);
    EXPECT_EQ(cheats[0].Id, "difficulty_switch");
    EXPECT_EQ(cheats[0].Arguments.size(), 2u);
    EXPECT_EQ(cheats[1].Id, "fail_count_switch");
    EXPECT_EQ(cheats[1].LocalKitId, "ui.windows.dev_menu.cheat.fail_count.switch");
    EXPECT_EQ(cheats[1].Arguments.size(), 10u);

    // The cheat takes no level; it acts on the profile's current one, here 30.
    Run(cheats[0], 0);
    EXPECT_EQ(container.Resolve<DifficultyManager>().GetTimeAssist(30), 0);
    Run(cheats[1], 3);
    EXPECT_EQ(saves.profile.GetFailLevelCount(30, save::ELevelType::Current), 3);
    const auto data = container.Resolve<DifficultyManager>().GetLevelDifficultyData(30);
    EXPECT_EQ(data.TimeAssistLevel, 0) << "the step is kept";
    // One more than the count in the profile: choosing 3 gives 3 there and 4 here.
    EXPECT_EQ(data.GetFailCount(), 4);
    // The action expects an int, so a string ends in an exception instead of being parsed.
    EXPECT_THROW(Run(cheats[1], std::string("three")), std::bad_any_cast);

    // Disposing of the manager has to withdraw its cheats, or the menu would still offer actions
    // that belong to it.
    container.Resolve<DifficultyManager>().Dispose();
    EXPECT_TRUE(Cheats().empty());
}

}  // namespace
}  // namespace tasks_test
