// The level timer: thresholds, the signals of a countdown, the no-limit rule,
// the saved time of a restarted level and the time that is added back.

#include "app/flow/GameSignals.h"
#include "app/flow/IGameStateSource.h"
#include "devtools/DevModeCommandSignal.h"
#include "tests/support/AudioRig.h"
#include "tests/support/FakeAudioLoader.h"
#include "level/tasks/difficulty/DifficultyManagerInstaller.h"
#include "level/tasks/levelsettings/LevelSettingsInitializedSignal.h"
#include "level/tasks/levelsettings/LevelSettingsManager.h"
#include "level/tasks/resources/ResourceChangedSignal.h"
#include "level/tasks/resources/ResourceManager.h"
#include "level/tasks/resources/ResourceManagerInstaller.h"
#include "level/tasks/timer/LeveltimeSettingsJson.h"
#include "level/tasks/timer/TimeManager.h"
#include "level/tasks/timer/TimeManagerInstaller.h"
#include "level/tasks/timer/TimerSignals.h"
#include "meta/rewards/AchievementEventSignal.h"
#include "meta/rewards/challenge/IChallengeManager.h"
#include "tests/support/LogRecorder.h"
#include "platform/log/Debug.h"
#include "platform/di/DiContainer.h"
#include "tests/support/ProfileSaveManager.h"
#include "tests/support/HostFixture.h"
#include "tests/support/TestWindows.h"
#include "ui/windows/level/FailWindow.h"
#include "ui/windows/level/PauseWindow.h"
#include "tests/support/RecordingWindow.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace tasks_test {
namespace {

using level::EResourceType;

// The timer asks for the state, so changing the field takes effect in the following frames without
// a signal. Tests that need the change announced fire the signal themselves.
class FixedGameState final : public app::IGameStateSource {
public:
    save::GameState GetCurrentState() const override { return state; }
    save::GameState state = save::GameState::Gameplay;
};

// Start builds one level in the container, Step then moves time in frames of one second, and heard
// collects the names of the timer's signals in order. The container is a plain member and is not
// renewed, so each test starts a single level. Further bindings have to be made before Start,
// which ends with Build.
class TimeManagerTest : public test_support::HostFixture {
protected:
    // Runs while the listeners' targets and the bound fakes are still alive.
    ~TimeManagerTest() override { container.Dispose(); }

    // A hidden time of -1 puts the time-out one second below zero: the level goes on for one more
    // frame after the time reaches 0.
    level::TimeManager& Start(std::vector<int> fullTime, float hiddenTime = -1.0f, bool devModeAllowed = false) {
        container.DeclareSignal<level::ResourceChangedSignal>();
        container.DeclareSignal<level::LevelSettingsInitializedSignal>();
        container.DeclareSignal<meta::AchievementEventSignal>();
        container.DeclareSignal<app::GameStateChangedSignalPtr>();
        container.Bind<fx::AudioManager>().FromInstance(audio.Manager());
        container.Bind<fx::IAudioLoader>().FromInstance(loader);
        container.Bind<save::ISaveManager>().FromInstance(saves);
        container.Bind<app::IGameStateSource>().FromInstance(state);
        container.Bind<ui::WindowManager>().FromInstance(commonWindows);
        // The two window managers are bound under separate types, so a test can tell which one
        // opened a window.
        container.Bind<ui::GameWindowManager>().FromInstance(windows);
        test_support::RecordingWindowIn<ui::FailWindow>(windows, standalone.Bus());  // no fail window template here
        container.Bind<level::LevelSettingsManager>().AsSingle();
        container.Install<level::ResourceManagerInstaller>();
        level::TimeRestoreSettings restore;
        restore.HiddenTime = hiddenTime;
        restore.ResourceTimePairs = {{EResourceType::Wood, 3.0f}};
        // Declared whether or not developer mode is allowed, so that a test can fire the command
        // even when the timer is not meant to react.
        container.DeclareSignal<devtools::DevModeCommandSignal>();
        installer.emplace(restore);
        // Has to be set before the installer is handed to the container in the next line.
        installer->Settings().IsDevModeAllowed = devModeAllowed;
        container.Install(*installer);
        level::LevelSettings settings;
        settings.FullTime = std::move(fullTime);
        container.Resolve<level::LevelSettingsManager>().SetLevelSettings(settings);
        // The listeners are added before Build, so a signal fired during start-up would show up in
        // heard too.
        Listen<level::GoldTimeoutSignal>("gold");
        // The thirty-second signal is logged as silver, the star it belongs to.
        Listen<level::ThirtySecondTimeoutSignal>("silver");
        Listen<level::TimeoutSignal>("timeout");
        Listen<level::GoldTimeRestoreSignal>("gold restore");
        Listen<level::ThirtySecondTimeRestoreSignal>("silver restore");
        Listen<level::BronzeTimeRestoreSignal>("bronze restore");
        container.Build();
        return container.Resolve<level::TimeManager>();
    }
    // Logs the name alone and ignores the payload, so the checks are about which signals came and
    // in what order.
    template <class S>
    void Listen(std::string name) {
        tokens.push_back(container.Bus().Subscribe<S>([this, name] { heard.push_back(name); }));
    }

    test_support::ProfileSaveManager saves;
    FixedGameState state;
    test_support::StandaloneWindows standalone;
    ui::WindowManager& commonWindows = standalone.common;
    // The level scene's window manager.
    ui::GameWindowManager& windows = standalone.level;
    test_support::AudioRig audio;
    test_support::FakeAudioLoader loader;
    // Empty until Start, which creates it from the restore settings.
    std::optional<level::TimeManagerInstaller> installer;
    platform::di::DiContainer container;
    std::vector<platform::signals::SubscriptionToken> tokens;
    // Nothing clears this list, so a later check in a test has to repeat the names heard earlier
    // or look at the last one.
    std::vector<std::string> heard;
};

// The serials 5, 10 and 15 lose 10 s, not the 15 passed in: 110 becomes 100, 105 becomes 95 and
// 100 becomes 90. Their neighbours 3, 7 and 11 show the same factors without the cut.
TEST(TimeManagerRulesTest, ChallengeTimeWithoutScript) {
    struct Case {
        int serial;
        float expected;
    };
    for (const Case& c : std::vector<Case>{{3, 110.0f}, {5, 100.0f}, {7, 105.0f}, {10, 95.0f}, {15, 90.0f}, {11, 100.0f}}) {
        EXPECT_FLOAT_EQ(level::TimeManager::ChallengeFullTime(100, c.serial, 15.0f), c.expected) << c.serial;
    }
}

// The challenge script as the timer asks it: a fixed answer, and what it was asked.
class ScriptedChallengeTime final : public meta::IChallengeManager {
public:
    meta::ChallengeTimeResult GetChallengeTime(float defaultTime, int levelNumber) override {
        // Recorded before answering, so a test can check which time and serial the timer passed
        // in.
        asked.push_back({defaultTime, levelNumber});
        return answer;
    }
    meta::ChallengeTimeResult answer;
    std::vector<std::pair<float, int>> asked;
};

// A scripted answer, the full time it must lead to and whether the fallback to the default rule
// must be logged.
struct ChallengeTimeCase {
    meta::ChallengeTimeResult answer;
    float fullTime;
    bool defaultLogged;
};

class ChallengeTimerTest : public TimeManagerTest, public ::testing::WithParamInterface<ChallengeTimeCase> {};

// A successful answer is used unchanged, while a failed one sends the timer to the default rule
// and leaves a log line.
TEST_P(ChallengeTimerTest, ChallengeLevelsTakeTheScriptedTimeOrTheDefaultRule) {
    const ChallengeTimeCase& c = GetParam();
    auto log = std::make_shared<test_support::LogRecorder>();
    // Installed before Start, so that messages written while the level is being built are recorded
    // as well.
    platform::log::ScopedLogHandler scope{log};
    ScriptedChallengeTime script;
    script.answer = c.answer;
    saves.profile.SetTypeLevel(save::ELevelType::Random);
    for (int i = 0; i < 5; ++i) saves.profile.IncreaseChallengeLevelSerialNumber("1.0");
    saves.profile.IncreaseChallengeLevelSerialNumber("");  // another version's count is not read
    container.Bind<meta::IChallengeManager>().FromInstance(script);
    container.BindInstance(core::GameVersion{"1.0.0.1"});
    auto& timer = Start({240});
    // Start set no challenge time, so the settings are replaced on the running level and the timer
    // must take them over. The result is based on the challenge time of 100 and not on the full
    // time of 240.
    level::LevelSettings settings;
    settings.FullTime = {240};
    settings.ChallengeTime = 100;
    container.Resolve<level::LevelSettingsManager>().SetLevelSettings(settings);
    EXPECT_FLOAT_EQ(timer.GetFullTime(), c.fullTime);
    ASSERT_FALSE(script.asked.empty());
    // The last question is the one that counts, since building the level may already have asked
    // with the first settings.
    EXPECT_EQ(script.asked.back(), (std::pair<float, int>{100.0f, 5}));
    bool logged = false;
    for (const auto& entry : log->entries) {
        logged |= entry.message.find("[ChallengeManager] ChallengeTime set by default") != std::string::npos;
    }
    EXPECT_EQ(logged, c.defaultLogged);
}

INSTANTIATE_TEST_SUITE_P(Answers, ChallengeTimerTest,
                         ::testing::Values(ChallengeTimeCase{{true, 77.5f}, 77.5f, false},
                                           // The designer time answered stays as it is: no rule on top.
                                           ChallengeTimeCase{{true, 100.0f}, 100.0f, false},
                                           // Serial 5: x1.1, less min(15, 10).
                                           ChallengeTimeCase{{false, 0.0f}, 100.0f, true}));

// With plenty of time the silver threshold is 30 s and gold lies one second above it, so the gold
// warning comes one frame earlier.
TEST_F(TimeManagerTest, ThresholdsFollowTheFullTime) {
    auto& timer = Start({120});
    EXPECT_FLOAT_EQ(timer.GetSilverTime(), 30.0f);
    EXPECT_FLOAT_EQ(timer.GetGoldTime(), 31.0f);
}

TEST_F(TimeManagerTest, ShortAndEmptyLevelTimes) {
    // An empty time list gives 0 with thresholds at -1; the start does not fail.
    auto& timer = Start({});
    EXPECT_TRUE(timer.IsInitialized());
    EXPECT_FLOAT_EQ(timer.GetGoldTime(), -1.0f);
    // New settings on a running timer recompute its thresholds. For a short level they stop one
    // second below the full time: 20 gives 19 for both, just as 0 gives -1 above.
    container.Resolve<level::LevelSettingsManager>().SetLevelSettings(level::LevelSettings{0, {20}});
    EXPECT_FLOAT_EQ(timer.GetSilverTime(), 19.0f);
    EXPECT_FLOAT_EQ(timer.GetGoldTime(), 19.0f);
}

// Frames are judged by the time they begin with. From 33 the first three begin at 33, 32 and 31,
// none of them below the gold threshold of 31.
TEST_F(TimeManagerTest, CountdownWarnsOnTheTimeBeforeTheFrameAndTimesOutOnTheHiddenThreshold) {
    auto& timer = Start({33});
    Step(3, 1.0f);  // 33 -> 30
    EXPECT_TRUE(heard.empty());
    Step(1, 1.0f);  // before 30: below gold only
    EXPECT_EQ(heard, (std::vector<std::string>{"gold"}));
    Step(1, 1.0f);  // before 29: below silver
    EXPECT_EQ(heard, (std::vector<std::string>{"gold", "silver"}));
    // The time is 28 here, with the gold and silver thresholds passed.
    EXPECT_EQ(timer.GetStars(), 1);
    // 28 more frames land exactly on the hidden threshold (-1): time is up there.
    Step(29, 1.0f);
    EXPECT_FLOAT_EQ(timer.GetTime(), -1.0f);
    EXPECT_EQ(heard, (std::vector<std::string>{"gold", "silver", "timeout"}));
    // After the time-out the timer stands still: the time does not sink further, and the rest time
    // is shown as 0 instead of -1.
    Step(5, 1.0f);
    EXPECT_FLOAT_EQ(timer.GetTime(), -1.0f);
    EXPECT_EQ(timer.GetRestTime(), 0);

    // Added time lifts the time from 0 (not from -1) and re-arms what it passes.
    timer.IncreaseTime(5.0f);
    EXPECT_FLOAT_EQ(timer.GetTime(), 5.0f);
    EXPECT_EQ(heard.back(), "bronze restore");
    // 5 + 30 = 35 passes both thresholds at once, and gold is announced before silver. It also
    // exceeds the full time of 33, so this overload does not cap.
    timer.IncreaseTime(30.0f);
    EXPECT_EQ(heard, (std::vector<std::string>{"gold", "silver", "timeout", "bronze restore", "gold restore",
                                               "silver restore"}));
    // The user time is the full time plus all that was added: 33 + 5 + 30 = 68.
    EXPECT_EQ(timer.GetUserTime(), 68);
}

// The warning loop starts in the first frame that begins below the silver
// threshold and gives way to the time-up clip; a clip still loading plays
// nothing, and Victory stops the loop.
TEST_F(TimeManagerTest, WarningLoopBelowSilverThenTheTimeUpClip) {
    // Looping clips get a suffix, so the same clip played once would not compare as equal.
    auto playing = [this] {
        std::vector<std::string> clips;
        for (const auto& sound : audio.Playing()) clips.push_back(sound.Clip + (sound.IsLoop ? " loop" : ""));
        return clips;
    };
    auto& timer = Start({32});
    Step(2, 1.0f);  // 32 -> 30: every frame began at or above 30
    EXPECT_TRUE(playing().empty());
    Step(1, 1.0f);  // began at 30: not below
    EXPECT_TRUE(playing().empty());
    Step(1, 1.0f);
    EXPECT_EQ(playing(), (std::vector<std::string>{"Other/red_time loop"}));
    // The loop is started once and not again in each frame, so one sound is still playing after 28
    // more frames.
    Step(28, 1.0f);  // 28 -> 0
    EXPECT_EQ(playing().size(), 1u);
    Step(1, 1.0f);  // 0 -> -1: time up
    EXPECT_EQ(playing(), (std::vector<std::string>{"Other/end_time"}));

    // Time is running again but still below silver, so the loop returns. The time-up clip is still
    // in the list, which is why the check looks at the last entry.
    timer.IncreaseTime(5.0f);
    Step(1, 1.0f);
    EXPECT_EQ(playing().back(), "Other/red_time loop");
    // The signal alone ends the loop, as the state source still says Gameplay. The time-up clip is
    // left playing.
    container.Bus().Fire(std::make_shared<app::GameStateChangedSignal>(
        app::GameStateChangedSignal{save::GameState::Victory, save::GameState::Gameplay}));
    EXPECT_EQ(playing(), (std::vector<std::string>{"Other/end_time"}));
}

TEST_F(TimeManagerTest, ClipsThatHaveNotArrivedPlayNothing) {
    // The loader keeps its callbacks back, so no clip arrives. Twelve frames from 10 s pass both
    // the silver threshold and the time-out, where a sound would otherwise be due.
    loader.HoldCallbacks = true;
    Start({10});
    Step(12, 1.0f);
    EXPECT_EQ(audio.PlayCount(), 0);
}

// The game state and the stop signal are separate gates, and both must be open for the time to
// run. The four frames spent behind a closed gate do not count in the real time either, which ends
// at 2.
TEST_F(TimeManagerTest, TimerRunsOnlyInGameplayAndWhileNotStopped) {
    auto& timer = Start({60});
    state.state = save::GameState::PreGameplay;
    Step(2, 1.0f);
    EXPECT_FLOAT_EQ(timer.GetTime(), 60.0f);
    state.state = save::GameState::Gameplay;
    container.Bus().Fire(level::LevelTimerStopSignal{true});
    Step(2, 1.0f);
    EXPECT_FLOAT_EQ(timer.GetTime(), 60.0f);
    container.Bus().Fire(level::LevelTimerStopSignal{false});
    Step(2, 1.0f);
    EXPECT_FLOAT_EQ(timer.GetTime(), 58.0f);
    EXPECT_DOUBLE_EQ(timer.GetLevelRealTime(), 2.0);
}

// The edge value 5000 already stops the countdown, but the rest time is still shown as it is. One
// second more, 5001, switches the display to the maximum value.
TEST_F(TimeManagerTest, FiveThousandSecondsOrMoreIsNoLimit) {
    auto& timer = Start({5000});
    Step(3, 1.0f);
    EXPECT_FLOAT_EQ(timer.GetTime(), 5000.0f);
    EXPECT_EQ(timer.GetRestTime(), 5000);  // 9999 only above 5000
    timer.IncreaseTime(1.0f);
    EXPECT_EQ(timer.GetRestTime(), level::TimeManager::StaticTimeMaxValue);
    EXPECT_EQ(timer.GetStarCountWithResources(), 0);
}

TEST_F(TimeManagerTest, RestartedLevelKeepsTheLongerSavedTime) {
    // Saved before Start, because the timer takes up the stored time while the level is being set
    // up. With 200 stored against 100 in the settings the longer one wins, and it stays stored.
    saves.profile.SetLastLeveltimeSettings(level::LeveltimeSettings{0, 200.0f});
    auto& timer = Start({100});
    EXPECT_FLOAT_EQ(timer.GetFullTime(), 200.0f);
    const auto saved = saves.profile.GetLastLeveltimeSettings<level::LeveltimeSettings>();
    EXPECT_EQ(saved.Level, 0);
    EXPECT_FLOAT_EQ(saved.Time, 200.0f);
}

// Two wood at 3 s each add 6: 12.5 + 6 = 18.5 is shown as 18, and 12.5 alone as 12. Rounding
// halves up would give 19 and 13.
TEST_F(TimeManagerTest, StockIsPricedInSecondsHalvesToEven) {
    auto& timer = Start({100});
    container.Resolve<level::ResourceManager>().Push({{2, EResourceType::Wood}});
    timer.SetTime(12.5f);
    EXPECT_EQ(timer.GetRestTimeWithResources(), 18);
    EXPECT_EQ(timer.GetRestTime(), 12);
    timer.IncreaseTime(EResourceType::Wood);  // above the full time: capped
    // From 99 one wood would lead to 102, so the cap at the full time of 100 shows. The overload
    // that takes seconds has no such cap.
    timer.SetTime(99.0f);
    timer.IncreaseTime(EResourceType::Wood);
    EXPECT_FLOAT_EQ(timer.GetTime(), 100.0f);
}

TEST_F(TimeManagerTest, EachTimeOutInGameplayOpensTheFailWindowWithItsCount) {
    auto& timer = Start({3});
    // Reads the try count from the window's first argument, or gives 0 when the window is not
    // open.
    auto tries = [this] {
        auto& window = test_support::RecordingWindowIn<ui::FailWindow>(windows, standalone.Bus());
        return window.IsShowing() ? std::any_cast<ui::FailWindow::WindowParams>(window.Args().at(0)).TryCount : 0;
    };
    Step(4, 1.0f);  // 3 -> -1
    EXPECT_EQ(tries(), 1);
    EXPECT_FALSE(commonWindows.IsShowingWindow<ui::FailWindow>()) << "the level's window manager shows it";
    // Hidden by hand so that the next count proves a new opening and not the old window still
    // showing.
    windows.Hide<ui::FailWindow>();
    // The added time counts from 0, so three frames lead from 2 to -1 and to a second time-out.
    timer.IncreaseTime(2.0f);
    Step(3, 1.0f);
    EXPECT_EQ(tries(), 2);
    windows.Hide<ui::FailWindow>();
    // The time-out signal is fired by hand in a finished level, and the window must stay closed.
    state.state = save::GameState::Victory;
    container.Bus().Fire(level::TimeoutSignal{});
    EXPECT_EQ(tries(), 0);
}

TEST_F(TimeManagerTest, FullTimeIsTheEntryAtTheLevelsAssistStep) {
    // Installed ahead of Start because the timer needs the assist step when it picks from the
    // list: step 1 is the second entry, 130.
    container.Install<level::DifficultyManagerInstaller>();
    auto& timer = Start({100, 130});  // level 0 is an early level: step 1
    EXPECT_FLOAT_EQ(timer.GetFullTime(), 130.0f);
}

// The command does not end the level itself. It cuts the time to 1 s and closes the pause window,
// and the ordinary countdown then runs into the time-out.
TEST_F(TimeManagerTest, DeveloperLoseRunsTheTimeOutAndClosesThePauseWindow) {
    auto& timer = Start({60}, -1.0f, true);
    windows.Show(test_support::RecordingWindowIn(windows, standalone.Bus(), ui::PauseWindow::ClassName));
    container.Bus().Fire(devtools::DevModeCommandSignal{devtools::DevModeCommandSignal::ECommand::Lost, {}});
    EXPECT_FLOAT_EQ(timer.GetTime(), 1.0f);
    EXPECT_FALSE(windows.IsShowingWindow<ui::PauseWindow>());
    Step(3, 1.0f);  // 1 -> -2: the timer's own tick times out
    EXPECT_EQ(heard.back(), "timeout");
}

// The same command and window as above, but without the installer's flag: the time and the pause
// window both stay as they were.
TEST_F(TimeManagerTest, DeveloperLoseIsNotBoundByDefault) {
    auto& timer = Start({60});
    windows.Show(test_support::RecordingWindowIn(windows, standalone.Bus(), ui::PauseWindow::ClassName));
    container.Bus().Fire(devtools::DevModeCommandSignal{devtools::DevModeCommandSignal::ECommand::Lost, {}});
    EXPECT_FLOAT_EQ(timer.GetTime(), 60.0f);
    EXPECT_TRUE(windows.IsShowingWindow<ui::PauseWindow>());
}

}  // namespace
}  // namespace tasks_test
