// The completed-level record: upgrades, the count, the profile round trip,
// reset and the developer-mode rule.

#include "devtools/DevModeChangedSignal.h"
#include "level/tasks/completed/LevelCompletedInstaller.h"
#include "level/tasks/completed/LevelCompletedManager.h"
#include "level/tasks/completed/LevelCompletedManagerJson.h"
#include "level/tasks/levelsettings/LevelSettingsSignals.h"
#include "platform/di/DiContainer.h"
#include "save/SaveSignals.h"
#include "tests/support/ProfileSaveManager.h"
#include "tests/support/HostFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace tasks_test {
namespace {

using Info = level::LevelCompletedManager::LevelInfo;

// Runs the completed-level manager in a container of its own, on top of the fixture's save
// manager. The tests act on it through LevelCompleted or through signals on the bus, then look at
// the list kept in the profile, the manager's answers and the levels announced by
// LevelSettingsUpdatedSignal. Start builds the container, so it comes before the first use of the
// manager, and a record meant to be loaded at startup has to be in the profile before that.
class LevelCompletedManagerTest : public test_support::HostFixture {
protected:
    LevelCompletedManagerTest() {
        container.DeclareSignal<devtools::DevModeChangedSignal>();
        container.DeclareSignal<save::SaveReloadSignal>();
        container.DeclareSignal<save::ResetProgressSignal>();
        container.DeclareSignal<level::LevelSettingsUpdatedSignal>();
        container.Bind<save::ISaveManager>().FromInstance(saves);
        container.Install<level::LevelCompletedInstaller>();
    }
    ~LevelCompletedManagerTest() override { container.Dispose(); }
    level::LevelCompletedManager& Start() {
        // Subscribed before Build, so an announcement made while the container is being built
        // would be recorded too.
        updates = container.Bus().Subscribe<level::LevelSettingsUpdatedSignal>(
            [this](const level::LevelSettingsUpdatedSignal& s) { updated.push_back(s.Level); });
        container.Build();
        return container.Resolve<level::LevelCompletedManager>();
    }
    // Reads the profile and not the manager, to prove that changes are written through.
    std::vector<Info> Stored() {
        return saves.profile.GetLevelCompletedSettings<level::LevelCompletedManager::Settings>().CompletedLevel;
    }

    test_support::ProfileSaveManager saves;
    platform::di::DiContainer container;
    platform::signals::SubscriptionToken updates;
    std::vector<int> updated;
};

TEST_F(LevelCompletedManagerTest, FlagsOnceEarnedStayAndTheListStaysSorted) {
    auto& completed = Start();
    completed.LevelCompleted(7, true, false);
    completed.LevelCompleted(5, false, true);
    completed.LevelCompleted(5, true, false);
    completed.LevelCompleted(1, false, false);
    // The entries read hard gem, star, level, while LevelCompleted takes star before hard gem.
    // Level 5 gains its star in the second call and keeps the gem from the first, although that
    // call passes false for it.
    EXPECT_EQ(Stored(), (std::vector<Info>{{false, false, 1}, {true, true, 5}, {false, true, 7}}));
    // The count follows the highest level, not the number of entries: levels start at 0, so 7
    // gives 8 with only three entries stored.
    EXPECT_EQ(completed.GetLevelCompletedCount(), 8);
    EXPECT_TRUE(completed.IsLevelGetHardGem(5));
    EXPECT_FALSE(completed.IsLevelGetStar(1));
    EXPECT_FALSE(completed.GetLevelInfo(2).has_value());
}

TEST_F(LevelCompletedManagerTest, ReloadAndResetProgress) {
    level::LevelCompletedManager::Settings stored;
    stored.CompletedLevel = {{false, true, 3}};
    saves.profile.SetLevelCompletedSettings(stored);
    auto& completed = Start();
    EXPECT_TRUE(completed.IsLevelGetStar(3));

    stored.CompletedLevel = {{false, false, 9}};
    saves.profile.SetLevelCompletedSettings(stored);
    // Makes the manager read the profile again: level 9 replaces level 3, and the count becomes 9
    // + 1 = 10.
    container.Bus().Fire(save::SaveReloadSignal{});
    EXPECT_EQ(completed.GetLevelCompletedCount(), 10);

    container.Bus().Fire(save::ResetProgressSignal{});
    EXPECT_TRUE(Stored().empty());
    EXPECT_EQ(saves.saves, (std::vector<bool>{false}));
    // A completion after the reset shows that the manager's own list was emptied as well;
    // otherwise level 9 would be written back beside level 1.
    completed.LevelCompleted(1, false, false);
    EXPECT_EQ(Stored(), (std::vector<Info>{{false, false, 1}}));
}

TEST_F(LevelCompletedManagerTest, DevModeOffTakesBackSkippedLevels) {
    auto& completed = Start();
    // Levels 0 to 11 give a count of 12, which is the limit for the current level below.
    for (int level = 0; level < 12; ++level) completed.LevelCompleted(level, false, false);
    saves.profile.SetCurrentLevel(10);
    container.Bus().Fire(devtools::DevModeChangedSignal{false});
    EXPECT_TRUE(updated.empty());
    saves.profile.SetCurrentLevel(30);
    container.Bus().Fire(devtools::DevModeChangedSignal{true});
    EXPECT_TRUE(updated.empty());
    // Level 30 lies beyond the 12 completed levels, so it falls back to 12, the first one not
    // completed, and that level is announced once. Level 10 was under the limit and stayed silent.
    container.Bus().Fire(devtools::DevModeChangedSignal{false});
    EXPECT_EQ(saves.profile.GetCurrentLevel(), 12);
    EXPECT_EQ(updated, (std::vector<int>{12}));
}

}  // namespace
}  // namespace tasks_test
