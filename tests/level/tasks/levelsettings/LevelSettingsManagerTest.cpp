// Choosing the level from the profile, the remote overlay, reloads on the game
// flow's signals and the update promises.

#include "app/flow/GameSignals.h"
#include "app/flow/IGameStateSource.h"
#include "level/tasks/levelsettings/ILevelSettingsProvider.h"
#include "level/tasks/levelsettings/LevelSettingsInitializedSignal.h"
#include "level/tasks/levelsettings/LevelSettingsManager.h"
#include "level/tasks/levelsettings/LevelSettingsManagerInstaller.h"
#include "level/tasks/levelsettings/LevelSettingsProviderFromResources.h"
#include "level/tasks/levelsettings/LevelSettingsSignals.h"
#include "online/packs/LoadedLevelPackSignal.h"
#include "online/remote/IABTestManager.h"
#include "tests/support/FakeRemoteSettingsManager.h"
#include "online/remote/RemoteSettingsSignals.h"
#include "platform/di/DiContainer.h"
#include "platform/log/Debug.h"
#include "tests/support/ProfileSaveManager.h"
#include "tests/support/HostFixture.h"
#include "tests/support/LogRecorder.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace tasks_test {
namespace {

using core::GameLevelGroup;
using save::ELevelType;
using save::GameState;

// Answers from records held per (kind, level, group); with `deferred` set it
// keeps the callbacks until Answer.
class RecordProvider final : public level::ILevelSettingsProvider {
public:
    void GetLevelSettings(int level, GameLevelGroup group, Callback callback) override {
        Ask("main", level, group, std::move(callback));
    }
    void GetStrikeLevelSettings(int level, GameLevelGroup group, Callback callback) override {
        Ask("strike", level, group, std::move(callback));
    }
    void GetHalloweenLevelSettings(int level, GameLevelGroup group, Callback callback) override {
        Ask("halloween", level, group, std::move(callback));
    }
    // Answers the requests held so far. The list is moved out before the callbacks run, so a
    // callback that asks again adds to a fresh list and waits for the next Answer.
    void Answer() {
        auto pending = std::move(waiting);
        waiting.clear();
        for (auto& call : pending) call();
    }

    // Callbacks receive pointers into this map. Adding other keys does not move an entry, but
    // clear() or erasing it ends the pointer's life.
    std::map<std::tuple<std::string, int, GameLevelGroup>, level::LevelSettings> records;
    // Filled when a request is made, not when it is answered, so it also shows requests that are
    // still deferred.
    std::vector<std::tuple<std::string, int, GameLevelGroup>> asked;
    std::vector<std::function<void()>> waiting;
    // Read at the moment of asking: switching it on in mid-test leaves earlier answers as they
    // were, and switching it off does not release the calls already waiting.
    bool deferred = false;
    LoadReport report;
    const LoadReport& LastLoad() const override { return report; }

private:
    // Shared by the three level lines. The key is copied into the call, but the lookup runs only
    // when the call does, so a record added between asking and Answer is still found.
    void Ask(const std::string& kind, int level, GameLevelGroup group, Callback callback) {
        asked.emplace_back(kind, level, group);
        auto call = [this, key = std::make_tuple(kind, level, group), callback] {
            const auto it = records.find(key);
            // The report is written before the callback, so LastLoad read inside it speaks of this
            // very request. The file name uses the level number alone: ("main", 5, A) gives
            // packs/levels/Level5Settings.json, and so would any other line or group at level 5.
            report = {"packs/levels/Level" + std::to_string(std::get<1>(key)) + "Settings.json",
                      it == records.end() ? "not in this test's records" : ""};
            // A missing record is answered with nullptr. A found one is passed as a pointer to the
            // stored record, so a receiver that changed it in place would change this map.
            callback(it == records.end() ? nullptr : &it->second);
        };
        if (deferred) waiting.push_back(call);
        else call();
    }
};

class FixedState final : public app::IGameStateSource {
public:
    GameState GetCurrentState() const override { return state; }
    GameState state = GameState::Menu;
};

// A valid record with one full time, one goal and one starting resource. Fields not named here
// keep their defaults, which the overlay test relies on for Hard and FailCount.
level::LevelSettings Record(int level, std::vector<int> fullTime = {60}) {
    level::LevelSettings settings;
    settings.Level = level;
    settings.FullTime = std::move(fullTime);
    settings.GoalDefinitions = {"type=count\nresource=Wood\ncount=5"};
    settings.ResourcesOnStart = {{3, level::EResourceType::Wood}};
    return settings;
}

class LevelSettingsManagerTest : public test_support::HostFixture {
protected:
    // Each collaborator is bound as an instance owned by the fixture, so a test can change
    // profile, state, remote entries or records at any moment and the next load sees it.
    LevelSettingsManagerTest() {
        container.DeclareSignal<level::LevelSettingsInitializedSignal>();
        container.DeclareSignal<level::LevelSettingsUpdatedSignal>();
        container.DeclareSignal<app::GameStateChangedSignalPtr>();
        container.DeclareSignal<online::LoadedLevelPackSignal>();
        container.DeclareSignal<online::LevelGroupChangedSignal>();
        container.Bind<level::ILevelSettingsProvider>().FromInstance(provider);
        container.Bind<save::ISaveManager>().FromInstance(saves);
        container.Bind<app::IGameStateSource>().FromInstance(state);
        container.Bind<online::IABTestManager>().FromInstance(abTests);
        container.Bind<online::IRemoteSettingsManager>().FromInstance(remote);
        container.Install<level::LevelSettingsManagerInstaller>();
    }
    // The body runs before any member is destroyed. Left to the members' own order, heard and
    // announced, declared after the container, would be gone before it.
    ~LevelSettingsManagerTest() override { container.Dispose(); }

    // Subscribes before Build, because the first load runs during Build and, with an immediate
    // provider, is announced there; a later subscription would miss it. Profile and records for
    // that first load must be set before this call.
    void Start() {
        heard = container.Bus().Subscribe<level::LevelSettingsInitializedSignal>(
            [this](const level::LevelSettingsInitializedSignal& s) { announced.push_back(s.LevelSettings); });
        container.Build();
    }
    level::LevelSettingsManager& Manager() { return container.Resolve<level::LevelSettingsManager>(); }
    save::ISaveStorage& Profile() { return saves.profile; }
    // Fires the signal with the new state first and the old one second, and only then moves the
    // state source on, so the source still gives the old state when the signal is sent.
    void ChangeState(GameState to) {
        container.Bus().Fire(std::make_shared<app::GameStateChangedSignal>(app::GameStateChangedSignal{to, state.state}));
        state.state = to;
    }

    RecordProvider provider;
    test_support::ProfileSaveManager saves;
    FixedState state;
    online::LocalABTestManager abTests;
    test_support::FakeRemoteSettingsManager remote;
    platform::di::DiContainer container;
    platform::signals::SubscriptionToken heard;
    // Copies of the settings, one for each announcement, so later reloads do not alter what an
    // earlier one said.
    std::vector<level::LevelSettings> announced;
};

// The level type picks the line and the number. Previous is one below the current level, 20 - 1 =
// 19. Strike is asked with group A although the profile says C, and Halloween goes from group B to
// A when its test runs.
TEST_F(LevelSettingsManagerTest, LevelLineChoosesLevelKindAndGroup) {
    struct Case {
        ELevelType type;
        bool halloweenTestEnabled;
        std::tuple<std::string, int, GameLevelGroup> asked;
    };
    const std::vector<Case> cases = {
        {ELevelType::Current, false, {"main", 20, GameLevelGroup::C}},
        {ELevelType::Previous, false, {"main", 19, GameLevelGroup::C}},
        {ELevelType::Random, false, {"main", 7, GameLevelGroup::C}},
        {ELevelType::Strike5, false, {"strike", 3, GameLevelGroup::A}},
        {ELevelType::Halloween, false, {"halloween", 4, GameLevelGroup::B}},
        {ELevelType::Halloween, true, {"halloween", 4, GameLevelGroup::A}},
    };
    // Each line has its own number, so a level taken from the wrong line cannot pass by chance.
    Profile().SetCurrentLevel(20);
    Profile().SetRandomLevel(7);
    Profile().SetStrikeLevel(3);
    Profile().SetHalloweenLevel(4);
    Profile().SetLevelGroup(GameLevelGroup::C);
    Start();
    for (const auto& c : cases) {
        Profile().SetTypeLevel(c.type);
        abTests.SetRunningTest("HalloweenBalance", c.halloweenTestEnabled);
        // Drops the request of Start and of the case before, so that exactly one request is
        // counted for one update signal. There are no records here: the provider answers nullptr,
        // and only the question matters.
        provider.asked.clear();
        container.Bus().Fire(level::LevelSettingsUpdatedSignal{});
        ASSERT_EQ(provider.asked.size(), 1u);
        EXPECT_EQ(provider.asked.front(), c.asked) << static_cast<int>(c.type);
    }
}

TEST_F(LevelSettingsManagerTest, RemoteBalanceReplacesOnlyInACopyAndKeepsGoalsWhenRemoteListIsEmpty) {
    Profile().SetCurrentLevel(5);
    // Two failures on level 5 of the current line; they should turn up as FailCount in the loaded
    // settings, although neither the record nor the remote entry holds them.
    Profile().SetFailLevelCount(5, 2, ELevelType::Current);
    provider.records[{"main", 5, GameLevelGroup::A}] = Record(5);
    // The entry sets times, difficulty and resources but no goals, so one overlay shows both
    // replaced and kept fields.
    test_support::FakeRemoteSettingsManager::LevelEntry entry;
    entry.FullTime = std::vector<int>{90, 120};
    entry.Difficulty = 2;
    entry.ResourcesOnStart = {{8, level::EResourceType::Food}};
    remote.SetEntry(ELevelType::Current, 5, entry);
    Start();

    ASSERT_TRUE(Manager().IsInitialized());
    const auto& loaded = Manager().GetLevelSettings();
    // The remote list takes the place of the record's {60} as a whole and is not appended to it.
    // The same holds for the resources below, where one Food stack stands and the Wood is gone.
    EXPECT_EQ(loaded.FullTime, (std::vector<int>{90, 120}));
    EXPECT_EQ(loaded.Hard, 2);
    EXPECT_EQ(loaded.FailCount, 2);
    ASSERT_EQ(loaded.GoalDefinitions.size(), 1u);  // empty remote goal list
    ASSERT_EQ(loaded.ResourcesOnStart.size(), 1u);
    EXPECT_EQ(loaded.ResourcesOnStart[0].ResourceType, level::EResourceType::Food);
    // One announcement, made after the overlay: a listener does not first see the plain record.
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0].FullTime, loaded.FullTime);
    // The designer record the provider holds is untouched.
    const auto& asset = provider.records[{"main", 5, GameLevelGroup::A}];
    // The provider hands out a pointer to this very record, so an overlay written in place would
    // show here as {90, 120}.
    EXPECT_EQ(asset.FullTime, (std::vector<int>{60}));
    EXPECT_EQ(asset.Hard, 0);
    EXPECT_EQ(asset.FailCount, 0);
    EXPECT_EQ(asset.ResourcesOnStart[0].ResourceType, level::EResourceType::Wood);
}

TEST_F(LevelSettingsManagerTest, RecordOfAnotherLevelIsUsedWithAnErrorNamingItsFileOnce) {
    auto log = std::make_shared<test_support::LogRecorder>();
    platform::log::ScopedLogHandler scope(log);
    Profile().SetCurrentLevel(5);
    // A record that says level 6 is filed under level 5. It is used all the same: the settings
    // report 6, while the manager's current level stays the profile's 5.
    provider.records[{"main", 5, GameLevelGroup::A}] = Record(6);
    Start();
    EXPECT_EQ(Manager().GetLevelSettings().Level, 6);
    EXPECT_EQ(Manager().GetCurrentLevel(), 5);
    // The reloads of the menu and the level loading read the same file again.
    ChangeState(GameState::LevelLoading);
    container.Bus().Fire(level::LevelSettingsUpdatedSignal{});
    // Three loads, from Start, the state change and the update signal, each announced; yet the log
    // holds one line, because the error is said once for a file.
    EXPECT_EQ(announced.size(), 3u);
    ASSERT_EQ(log->entries.size(), 1u);
    EXPECT_EQ(log->entries[0].message,
              "[Error] [LevelSettingsManager] packs/levels/Level5Settings.json: Current level number 5 not equal to "
              "level at LevelSettings 6, check balance!");
}

// Designer numbers out of their ranges: the record is not taken, each field
// is named with its file, and the next sound load clears the faults.
TEST_F(LevelSettingsManagerTest, NumbersOutOfRangeRefuseTheRecordNamingEachField) {
    auto log = std::make_shared<test_support::LogRecorder>();
    platform::log::ScopedLogHandler scope(log);
    Profile().SetCurrentLevel(5);
    // Only index 0 is out of range; the valid 60 beside it must raise no fault.
    level::LevelSettings broken = Record(5, {-1, 60});
    broken.Hard = 11;
    broken.ChallengeTime = 1'000'001;
    // Each stack has one bad half: the first a count of -1 with a valid type, the second a valid
    // count with a type that does not exist. That gives one fault for each stack, naming a
    // different field.
    broken.ResourcesOnStart = {{-1, level::EResourceType::Wood}, {1, static_cast<level::EResourceType>(999)}};
    broken.VisibleResourceTypes = {level::EResourceType::Food, static_cast<level::EResourceType>(-3)};
    broken.StarCapacity = {1, 2'000'000};
    provider.records[{"main", 5, GameLevelGroup::A}] = broken;
    std::vector<std::string> heardFaults;
    // Subscribed before Start, since the refusal happens in the first load.
    auto failed = container.Bus().Subscribe<level::LevelSettingsLoadFailedSignal>(
        [&](const level::LevelSettingsLoadFailedSignal& s) { heardFaults = s.Faults; });
    Start();

    const std::string file = "packs/levels/Level5Settings.json: ";
    // Compared as a whole, so the order counts too: it is the order in which the manager reports
    // the fields, not the order they were set above. The list also shows that checking goes on
    // after the first fault.
    const std::vector<std::string> faults = {
        file + "FullTime[0] = -1: a time in seconds is 0 to 1000000",
        file + "ChallengeTime = 1000001: a time in seconds is 0 to 1000000",
        file + "ResourcesOnStart[0].ResourceCount = -1: a resource count is 0 to 1000000",
        file + "ResourcesOnStart[1].ResourceType = 999: no such resource type",
        file + "VisibleResourceTypes[1] = -3: no such resource type",
        file + "Hard = 11: the difficulty is -10 to 10",
        file + "StarCapacity[1] = 2000000: a star capacity is 0 to 1000000",
    };
    // A refused record ends the load completely: nothing is taken, nothing is still loading and
    // nothing is announced.
    EXPECT_FALSE(Manager().IsInitialized());
    EXPECT_FALSE(Manager().IsLoading());
    EXPECT_TRUE(announced.empty());
    EXPECT_EQ(Manager().GetLoadFaults(), faults);
    EXPECT_EQ(heardFaults, faults);
    EXPECT_TRUE(log->entries.empty()) << "the level's content check says them";

    provider.records[{"main", 5, GameLevelGroup::A}] = Record(5);
    container.Bus().Fire(level::LevelSettingsUpdatedSignal{});
    EXPECT_TRUE(Manager().IsInitialized());
    EXPECT_TRUE(Manager().GetLoadFaults().empty());
    EXPECT_EQ(Manager().GetLevelSettingsFile(), "packs/levels/Level5Settings.json");
}

// The requests add up as the test goes: one answered in Start, one from the group change and one
// from level loading, both held until Answer, which makes three announcements.
TEST_F(LevelSettingsManagerTest, MenuAndLevelLoadingDropTheRecordOtherReloadsKeepIt) {
    Profile().SetCurrentLevel(5);
    provider.records[{"main", 5, GameLevelGroup::A}] = Record(5);
    Start();
    // Set after Start, so the first record is in place and the reloads that follow stay open long
    // enough to look at the manager between asking and answer.
    provider.deferred = true;

    container.Bus().Fire(online::LevelGroupChangedSignal{});
    EXPECT_TRUE(Manager().IsInitialized());
    ChangeState(GameState::LevelLoading);
    EXPECT_FALSE(Manager().IsInitialized());
    // With the record dropped, both getters throw, so callers have to ask IsInitialized first or
    // wait for the announcement.
    EXPECT_THROW(Manager().GetLevelSettings(), std::logic_error);
    EXPECT_THROW(Manager().GetCurrentLevel(), std::logic_error);
    provider.Answer();
    EXPECT_TRUE(Manager().IsInitialized());
    EXPECT_EQ(announced.size(), 3u);  // the first load and both overlapping ones

    ChangeState(GameState::Gameplay);
    EXPECT_EQ(provider.waiting.size(), 0u);
    // A pack that arrives counts only in the menu.
    container.Bus().Fire(online::LoadedLevelPackSignal{});
    EXPECT_EQ(provider.waiting.size(), 0u);
    ChangeState(GameState::Menu);
    container.Bus().Fire(online::LoadedLevelPackSignal{});
    // One request from entering the menu and one from the pack. ChangeState has set the state
    // source to Menu by then, unlike the pack signal above, which came during Gameplay.
    EXPECT_EQ(provider.waiting.size(), 2u);
}

TEST_F(LevelSettingsManagerTest, EveryPendingUpdatePromiseSettles) {
    Profile().SetCurrentLevel(5);
    // Set before Start, so the load of Initialize is held as well and must be answered before the
    // updates begin.
    provider.deferred = true;
    Start();
    provider.Answer();  // the load of Initialize finds nothing
    int resolved = 0;
    std::vector<std::string> rejected;
    // Counts a promise that resolves and keeps the text of one that is rejected; the exception is
    // thrown again only to read its message.
    auto watch = [&](platform::promise::Promise<void> p) {
        p.Then([&] { ++resolved; }).Catch([&](std::exception_ptr e) {
            try {
                std::rethrow_exception(e);
            } catch (const std::exception& ex) {
                rejected.push_back(ex.what());
            }
        });
    };
    // The earlier promise is not dropped when a second update replaces it.
    watch(Manager().UpdateLevelSettings());
    watch(Manager().UpdateLevelSettings());
    // Added after both updates have asked. The provider looks records up at Answer, so both calls
    // find it.
    provider.records[{"main", 5, GameLevelGroup::A}] = Record(5);
    provider.Answer();
    Step();
    EXPECT_EQ(resolved, 2);

    provider.records.clear();
    watch(Manager().UpdateLevelSettings());
    provider.Answer();
    Step();
    // Exactly one rejection: the two promises that resolved earlier are not settled a second time.
    EXPECT_EQ(rejected, (std::vector<std::string>{"No level settings founded"}));
    EXPECT_TRUE(Manager().IsInitialized());  // the earlier record stays
    // The fault joins the provider's report as file, colon and reason.
    EXPECT_EQ(Manager().GetLoadFaults(),
              (std::vector<std::string>{"packs/levels/Level5Settings.json: not in this test's records"}));
}

TEST(LevelSettingsProviderFromResourcesTest, EveryOperationIsNotImplemented) {
    level::LevelSettingsProviderFromResources provider;
    // Takes the place of a callback; the exception comes straight from the call, so it is not
    // needed for an answer.
    auto none = [](const level::LevelSettings*) {};
    EXPECT_THROW(provider.GetLevelSettings(1, GameLevelGroup::A, none), level::NotImplementedException);
    EXPECT_THROW(provider.GetStrikeLevelSettings(1, GameLevelGroup::A, none), level::NotImplementedException);
    EXPECT_THROW(provider.GetHalloweenLevelSettings(1, GameLevelGroup::A, none), level::NotImplementedException);
}

}  // namespace
}  // namespace tasks_test
