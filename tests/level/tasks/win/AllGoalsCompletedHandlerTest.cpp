// The win sequence through frames: its waits in order, the workers sent off,
// the coin reward by level line, difficulty and hard gem, the records, and
// that it runs once per level.

#include "devtools/DevModeChangedSignal.h"
#include "fx/audio/AudioSignals.h"
#include "level/tasks/completed/LevelCompletedInstaller.h"
#include "level/tasks/goals/GoalSignals.h"
#include "level/tasks/levelsettings/LevelSettingsSignals.h"
#include "level/tasks/timer/TimerSignals.h"
#include "level/tasks/win/AllGoalsCompletedHandler.h"
#include "level/tasks/win/IWinScene.h"
#include "meta/economy/IEconomicSystem.h"
#include "meta/rewards/AchievementEventSignal.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/routines/RoutineRunner.h"
#include "save/NeighbourSignals.h"
#include "save/SaveSignals.h"
#include "tests/support/ProfileSaveManager.h"
#include "tests/support/HostFixture.h"
#include "tests/support/StubWorker.h"
#include "story/comics/ComicsBubbleWindow.h"
#include "tests/support/TestWindows.h"
#include "ui/windows/level/WinWindow.h"
#include "tests/support/RecordingWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <optional>
#include <string>
#include <vector>

namespace tasks_test {
namespace {

using platform::engine::SceneObject;

// Both a scene component and an IWorker, so it can live on a real object while the sequence sees a
// plain worker. Its fields keep the last exit order it was given.
class ExitWorker : public platform::engine::Behaviour, public test_support::StubWorker {
public:
    SceneObject& GetGameObject() const override { return gameObject(); }
    void StartExitSequence(SceneObject* target, float delay) override {
        // A repeated call overwrites target and delay, so the counter is what shows that a worker
        // was sent off twice.
        exitTarget = target;
        exitDelay = delay;
        ++exits;
    }
    SceneObject* exitTarget = nullptr;
    float exitDelay = 0.0f;
    int exits = 0;
    // Read through FakeScene::IsBetweenSubLevel. A test may flip it between frames to hold or
    // release the sequence.
    bool betweenSubLevels = false;
};

// Answers the handler's questions from public fields, so a test can change a condition while the
// sequence is waiting and see which step it held back.
class FakeScene : public level::IWinScene {
public:
    save::GameState GetCurrentState() const override { return state; }
    void ChangeState(save::GameState value) override { state = value; }
    std::vector<int> GetCustomLevels() const override { return customLevels; }
    int GetCurrentLevel() const override { return level; }
    int GetHard() const override { return hard; }
    int GetRestTime() const override { return restTime; }
    float GetFullTime() const override { return fullTime; }
    bool IsStar() const override { return star; }
    // The iterator pair converts each ExitWorker* to an IWorker*. The vector is built anew on each
    // call, but the workers in it are the shared ones.
    std::vector<level::IWorker*> GetAllWorkersOnAllSubLevel() const override { return {workers.begin(), workers.end()}; }
    std::vector<level::IWorker*> GetAllWorkers(level::ESubLevelType) const override { return {workers.begin(), workers.end()}; }
    bool IsBetweenSubLevel(const level::IWorker& worker) const override {
        // The downcast holds because AddWorker fills the list with ExitWorker objects. Another
        // kind of worker here would make it undefined behaviour.
        return static_cast<const ExitWorker&>(worker).betweenSubLevels;
    }
    level::ESubLevelType GetCurrentSubLevel() const override { return level::ESubLevelType::Main; }
    SceneObject* GetHomeObject(level::EWorkerType, level::ESubLevelType) const override { return home; }
    SceneObject* GetExitTarget() const override { return exit; }
    bool IsFlyingGoalsInProgress() const override { return flying; }
    std::string GetActiveSceneName() const override { return sceneName; }
    void PlayWinEffect(const platform::engine::Vector3& position, float lifeTime) override {
        // Positions pile up in call order while the lifetime is overwritten, so effectLife tells
        // about the last effect only.
        effects.push_back(position);
        effectLife = lifeTime;
    }

    save::GameState state = save::GameState::Gameplay;
    std::vector<int> customLevels;
    int level = 12;
    int hard = 2;
    int restTime = 50;
    float fullTime = 120.0f;
    bool star = true;
    std::vector<ExitWorker*> workers;
    SceneObject* home = nullptr;
    SceneObject* exit = nullptr;
    bool flying = false;
    std::string sceneName = "Level";
    std::vector<platform::engine::Vector3> effects;
    float effectLife = 0.0f;
};

class FixedEconomy : public meta::IEconomicSystem {
public:
    const meta::Economy& CurrentEconomy() const override { return economy; }
    // The lambda runs at once to build the table. Its 40 coins are the base of the expected
    // rewards: 40, 80 and 120 are one, two and three times this value.
    meta::Economy economy = [] {
        meta::Economy table;
        table.CoinSettings.CoinsPerLevel = 40;
        return table;
    }();
};

class WinSequenceTest : public test_support::HostFixture {
protected:
    // Disposed while the level's objects live, before the scene goes.
    void TearDown() override {
        // The handler is empty when a test never called Start. It goes before the container
        // because it was built with the container's bus and its LevelCompletedManager.
        if (handler) handler->Dispose();
        container.Dispose();
        HostFixture::TearDown();
    }

    // Builds the level in dependency order: window and profile, signals, bindings, the test's own
    // listeners, then the handler. scene.level is copied into the profile here, so a test that
    // wants another level must set it before this call.
    void Start(save::ELevelType type = save::ELevelType::Current) {
        test_support::RecordingWindowIn(windows.level, windows.Bus(), ui::WinWindow::ClassName);  // no win window is made here
        saves.profile.SetTypeLevel(type);
        saves.profile.SetCurrentLevel(scene.level);
        // The signals are declared before the container is built and before the subscriptions
        // below use them.
        container.DeclareSignal<devtools::DevModeChangedSignal>();
        container.DeclareSignal<save::SaveReloadSignal>();
        container.DeclareSignal<save::ResetProgressSignal>();
        container.DeclareSignal<level::LevelSettingsUpdatedSignal>();
        container.DeclareSignal<level::AllGoalsCompletedSignal>();
        container.DeclareSignal<level::LevelTimerStopSignal>();
        container.DeclareSignal<fx::UIAudioPlaySignalMusicCrowdingOut>();
        container.DeclareSignal<meta::AchievementEventSignal>();
        container.DeclareSignal<save::AnalyticsLevelProgressSignal>();
        container.DeclareSignal<level::LevelProgressSignalPtr>();
        container.Bind<save::ISaveManager>().FromInstance(saves);
        container.Install<level::LevelCompletedInstaller>();
        container.Build();
        auto& bus = container.Bus();
        // The signal is logged to the same list as the audio, so one comparison checks both the
        // content and the order between the two kinds.
        tokens.push_back(bus.Subscribe<level::LevelTimerStopSignal>(
            [this](const level::LevelTimerStopSignal& s) { heard.push_back(s.IsStop ? "stop" : "resume"); }));
        tokens.push_back(bus.Subscribe<fx::UIAudioPlaySignalMusicCrowdingOut>(
            [this](const fx::UIAudioPlaySignalMusicCrowdingOut& s) {
                // Clip 7 with ReturnMusic false becomes "audio 7 keep".
                heard.push_back("audio " + std::to_string(static_cast<int>(s.AudioClip)) +
                                (s.ReturnMusic ? " return" : " keep"));
            }));
        tokens.push_back(bus.Subscribe<meta::AchievementEventSignal>([this](const meta::AchievementEventSignal& s) {
            achievements.push_back(static_cast<int>(s.EventType));
            // Just event 0 has its parameters kept. In the main line test they hold the number of
            // the finished level, "12".
            if (static_cast<int>(s.EventType) == 0) levelParam = s.Param;
        }));
        tokens.push_back(bus.Subscribe<level::LevelProgressSignalPtr>(
            [this](const level::LevelProgressSignalPtr& s) { progress.push_back(s->LevelNumber); }));
        tokens.push_back(bus.Subscribe<save::AnalyticsLevelProgressSignal>(
            [this](const save::AnalyticsLevelProgressSignal& s) { analytics.push_back(s.Level); }));
        // The runner sits on its own scene object, so the host's frames advance the handler's
        // routine when a test steps.
        runner = &SceneObject::Create("async").AddComponent<platform::routines::RoutineRunner>();
        // Made in place only now, since it needs the built container's bus and the resolved
        // manager.
        handler.emplace(bus, scene, windows.common, windows.level, *runner, economy,
                        container.Resolve<level::LevelCompletedManager>(), saves);
        // Comes after the subscriptions above, so nothing the handler fires from here on escapes
        // the lists.
        handler->Initialize();
    }
    // The scene owns the component. The list and the returned reference just point at it, so
    // neither may be used after teardown.
    ExitWorker& AddWorker() {
        auto& worker = SceneObject::Create("worker").AddComponent<ExitWorker>();
        scene.workers.push_back(&worker);
        return worker;
    }
    // Fires without stepping a frame, so a check made right after it sees just what the handler
    // does synchronously.
    void Win() { container.Bus().Fire(level::AllGoalsCompletedSignal{}); }
    // Gives nothing until the win window is showing with arguments, which lets a test ask at any
    // moment whether the sequence has got that far. The any_cast throws if the window was opened
    // with another parameter type.
    std::optional<ui::WinWindow::WindowParams> WinParams() {
        auto& window = test_support::RecordingWindowIn(windows.level, windows.Bus(), ui::WinWindow::ClassName);
        if (!window.IsShowing() || window.Args().empty()) return std::nullopt;
        return std::any_cast<ui::WinWindow::WindowParams>(window.Args().front());
    }
    level::LevelCompletedManager& Completed() { return container.Resolve<level::LevelCompletedManager>(); }

    // Declared ahead of the handler and the tokens, so it is destroyed after them.
    platform::di::DiContainer container;
    test_support::ProfileSaveManager saves;
    FakeScene scene;
    FixedEconomy economy;
    test_support::StandaloneWindows windows;
    platform::routines::RoutineRunner* runner = nullptr;
    // Empty until Start, which also lets a test see whether the level was already started.
    std::optional<level::AllGoalsCompletedHandler> handler;
    std::vector<platform::signals::SubscriptionToken> tokens;
    std::vector<std::string> heard;
    std::vector<int> achievements;
    std::vector<std::string> levelParam;
    std::vector<int> progress;
    std::vector<int> analytics;
};

// Three conditions are set to block from the outset: an open comics window, a worker between
// sub-levels and flying goal icons. The test lifts them one at a time and checks that each wait
// holds back what follows it.
TEST_F(WinSequenceTest, MainLineWinWaitsInOrderThenPaysRecordsAndMovesOn) {
    auto& home = SceneObject::Create("home");
    scene.home = &home;
    ExitWorker& walker = AddWorker();
    walker.betweenSubLevels = true;
    windows.level.Show(test_support::RecordingWindowIn(windows.level, windows.Bus(), story::ComicsBubbleWindow::ClassName));  // no bubble template here
    scene.flying = true;
    scene.restTime = 100;
    Start();

    Win();
    EXPECT_EQ(heard, std::vector<std::string>{"stop"}) << "the timer stops at once";
    Step(30);
    EXPECT_EQ(scene.state, save::GameState::Gameplay) << "comics still open";
    // The state is still Gameplay at this point, so a check of the state alone would let this
    // second signal start another sequence.
    Win();  // a count goal completing again while the routine waits
    windows.level.Hide<story::ComicsBubbleWindow>();
    // Two frames are enough for the routine to notice the closed window and go on to the state
    // change and the audio.
    Step(2);
    EXPECT_EQ(scene.state, save::GameState::Victory);
    EXPECT_EQ(heard, (std::vector<std::string>{"stop", "audio 7 keep"}));

    // Long enough that a wait based on time alone would have ended. Only the flag on the worker
    // may release the exits.
    StepSeconds(2.0f);
    EXPECT_EQ(walker.exits, 0) << "a worker between sub-levels holds everyone";
    walker.betweenSubLevels = false;
    Step(2);
    EXPECT_EQ(walker.exits, 1);
    // Level 12 is not in customLevels here, so the target is the home object and the delay 3
    // seconds, against the exit and 0.5 seconds for a custom level.
    EXPECT_EQ(walker.exitTarget, &home);
    EXPECT_FLOAT_EQ(walker.exitDelay, 3.0f);

    StepSeconds(2.0f);
    // The workers have already been sent off, so flying goals are the one condition left that
    // delays the window.
    EXPECT_FALSE(WinParams()) << "the goal icons are still flying";
    scene.flying = false;
    Step(2);
    auto params = WinParams();
    ASSERT_TRUE(params);
    EXPECT_EQ(params->CurrentLevel, 12);
    EXPECT_EQ(params->Hard, 2);
    // Difficulty 2 pays three times the base: 40 * 3 = 120.
    EXPECT_EQ(params->Reward, 120);
    EXPECT_TRUE(Completed().IsLevelGetHardGem(12));
    EXPECT_TRUE(Completed().IsLevelGetStar(12));
    // The gem and star are recorded for level 12, then the profile moves to 13. The progress and
    // analytics signals carry the new number, while the achievement parameter below keeps the
    // finished one.
    EXPECT_EQ(saves.profile.GetCurrentLevel(), 13);
    EXPECT_EQ(progress, std::vector<int>{13});
    EXPECT_EQ(analytics, std::vector<int>{13});
    // One entry means one save for the whole win, made with a false flag.
    EXPECT_EQ(saves.saves, std::vector<bool>{false});
    EXPECT_EQ(achievements, (std::vector<int>{25, 0, 27}));
    EXPECT_EQ(levelParam, std::vector<std::string>{"12"});

    // The effects are spread over the frames after the window opens, so they are counted only
    // after three more seconds.
    StepSeconds(3.0f);
    ASSERT_EQ(scene.effects.size(), 5u);
    EXPECT_FLOAT_EQ(scene.effects[1].x, -8.2f);
    EXPECT_FLOAT_EQ(scene.effects[4].z, -1000.0f);
    EXPECT_FLOAT_EQ(scene.effectLife, 8.0f);
    // Covers the second Win fired during the comics wait: another run would have added its own
    // stop.
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "stop"), 1) << "the sequence ran once";

    Win();  // and not again in Victory
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "stop"), 1);
}

// One row of the reward table. The first fields set up the win, and those from reward on are what
// must come out of it.
struct RewardCase {
    const char* name;
    save::ELevelType type;
    int hard;
    // When set, level 12 has a record before the win, so `recorded` is not checked for that row.
    bool hadHardGem;
    int reward;
    // Differs from hard for an easy level: difficulty -1 is shown as 0.
    int shownHard;
    bool recorded;
    int currentLevel;
    int lowDifficulty;
};

class WinRewardTest : public WinSequenceTest, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(WinRewardTest, RewardAndRecordsFollowLevelLineDifficultyAndHardGem) {
    const RewardCase& c = GetParam();
    scene.hard = c.hard;
    Start(c.type);
    // Must follow Start, which builds the container that Completed resolves from, and precede Win,
    // so the gem is already there when the reward is worked out.
    if (c.hadHardGem) Completed().LevelCompleted(12, false, true);
    Win();
    // With no comics, workers or flying goals set up, there is nothing to release by hand and time
    // alone brings the window.
    StepSeconds(3.0f);
    auto params = WinParams();
    ASSERT_TRUE(params);
    EXPECT_EQ(params->Reward, c.reward);
    EXPECT_EQ(params->Hard, c.shownHard);
    // An earlier gem already created the record, so its presence would say nothing about this win.
    if (!c.hadHardGem) {
        EXPECT_EQ(Completed().GetLevelInfo(12).has_value(), c.recorded);
    }
    EXPECT_EQ(saves.profile.GetCurrentLevel(), c.currentLevel);
    EXPECT_EQ(saves.profile.GetLowDifficultyLevelsCount(), c.lowDifficulty);
    // Event 1 belongs to the Random line, while 28 and 27 follow difficulties 1 and 2 on whatever
    // line they are played.
    EXPECT_EQ(std::count(achievements.begin(), achievements.end(), 1), c.type == save::ELevelType::Random ? 1 : 0);
    EXPECT_EQ(std::count(achievements.begin(), achievements.end(), 28), c.hard == 1 ? 1 : 0);
    EXPECT_EQ(std::count(achievements.begin(), achievements.end(), 27), c.hard == 2 ? 1 : 0);
    EXPECT_EQ(progress.empty(), c.type != save::ELevelType::Current);
}

// All rows play level 12 with a base of 40. Halloween at difficulty 1 pays 40 * 2 = 80 yet leaves
// no record, Random leaves a record but pays nothing, and Current at -1 pays 40, moves to 13 and
// counts one low difficulty level. The lambda names each test after its row, so the names must be
// unique and hold only characters gtest accepts.
INSTANTIATE_TEST_SUITE_P(
    Lines, WinRewardTest,
    ::testing::Values(RewardCase{"PreviousReplayWithGem", save::ELevelType::Previous, 2, true, 0, 2, false, 12, 0},
                      RewardCase{"Challenge", save::ELevelType::Random, 0, false, 0, 0, true, 12, 0},
                      RewardCase{"FiveStreak", save::ELevelType::Strike5, 1, false, 0, 1, false, 12, 0},
                      RewardCase{"SeasonalPays", save::ELevelType::Halloween, 1, false, 80, 1, false, 12, 0},
                      RewardCase{"EasyMainLine", save::ELevelType::Current, -1, false, 40, 0, true, 13, 1}),
    [](const ::testing::TestParamInfo<RewardCase>& info) { return std::string(info.param.name); });

TEST_F(WinSequenceTest, CustomLevelWorkersLeaveByTheExit) {
    auto& exit = SceneObject::Create("Finish");
    scene.exit = &exit;
    // Listing the current level makes it a custom one. The home object stays null, so a wrong
    // choice of target would show at once.
    scene.customLevels = {12};
    ExitWorker& worker = AddWorker();
    Start();
    Win();
    StepSeconds(1.0f);
    EXPECT_EQ(worker.exitTarget, &exit);
    EXPECT_FLOAT_EQ(worker.exitDelay, 0.5f);
}

TEST_F(WinSequenceTest, OutsideGameplayNothingHappens) {
    for (save::GameState state : {save::GameState::PreGameplay, save::GameState::GameOver, save::GameState::Menu}) {
        scene.state = state;
        // Start runs in the first pass only, since the container and its signals are set up once.
        // The later passes change just the scene's state under the same handler.
        if (!handler) Start();
        Win();
        StepSeconds(3.0f);
        // The list is not cleared between passes, so a signal let through in any state fails the
        // test.
        EXPECT_TRUE(heard.empty());
        EXPECT_FALSE(WinParams());
        EXPECT_EQ(scene.state, state);
    }
}

TEST_F(WinSequenceTest, DisposingTheLevelStopsAWaitingSequence) {
    windows.level.Show(test_support::RecordingWindowIn(windows.level, windows.Bus(), story::ComicsBubbleWindow::ClassName));  // no bubble template here
    Start();
    Win();
    // TearDown disposes the handler again, so Dispose has to bear a second call.
    handler->Dispose();
    // Removes the one thing the routine was waiting for. If it were still alive, the following
    // three seconds would carry it on to Victory.
    windows.level.Hide<story::ComicsBubbleWindow>();
    StepSeconds(3.0f);
    EXPECT_EQ(scene.state, save::GameState::Gameplay);
    EXPECT_FALSE(WinParams());
    EXPECT_TRUE(saves.saves.empty());
}

}  // namespace
}  // namespace tasks_test
