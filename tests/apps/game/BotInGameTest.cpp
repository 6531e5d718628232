// The autoplay bot's strategy in the assembled game, BotController.Step once
// per frame: from the menu it opens each shipped level through the play
// button, starts it, plays it to the win (answering the level script's
// dialogues) and walks the win window back to the menu with the next level
// current; a running bonus does not keep it off the map; after a lost level
// it closes the briefing, picks the free boosters one a step and starts
// again; lives are refilled through the lives cheat, at the life storage
// window and at a briefing without a life; and a timed-out
// level is given up through the pause and exit windows, also when another
// window paused the game first.

#include "tests/apps/game/LevelRoad.h"
#include "tests/apps/game/ShippedLevels.h"

#include "app/flow/GameManager.h"
#include "app/pause/GamePauseManager.h"
#include "devtools/bot/BotController.h"
#include "devtools/bot/BotLevelFailedSignal.h"
#include "devtools/bot/GoToMenuBotBehavior.h"
#include "level/tasks/levelsettings/LevelSettingsManager.h"
#include "meta/economy/BonusSignals.h"
#include "meta/economy/IBonus.h"
#include "meta/economy/IBonusManager.h"
#include "meta/economy/IBoosterManager.h"
#include "meta/economy/lives/EnergyManager.h"
#include "platform/engine/host/Time.h"
#include "platform/log/Debug.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/Paths.h"
#include "ui/windows/level/BriefingBoosterSlot.h"
#include "ui/windows/level/BriefingWindow.h"
#include "ui/windows/level/ExitWindow.h"
#include "ui/windows/level/PauseWindow.h"
#include "ui/windows/managers/GameWindowManager.h"
#include "ui/windows/managers/GameWindowManagerMirror.h"
#include "ui/windows/managers/MenuWindowManager.h"
#include "ui/windows/managers/MenuWindowManagerMirror.h"
#include "ui/windows/managers/WindowManager.h"
#include "ui/windows/rewards/LifeStorageWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <typeinfo>
#include "platform/engine/scene/Scenes.h"
#include <functional>
#include <memory>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

using save::GameState;

class BotInGameTest : public ::testing::Test {
protected:
    void Start() {
        ASSERT_TRUE(road.Boot()) << road.BootError();
        ASSERT_TRUE(road.ToMenu());
        road.Step(60);
    }
    devtools::BotController& Bot() { return road.Project().Resolve<devtools::BotController>(); }
    GameState State() { return road.Game().GetCurrentState(); }
    // A bot step and a frame, until `done` holds or the frames ran out; each
    // new game state is appended to `states` when given.
    bool BotUntil(const std::function<bool()>& done, int maxFrames, std::vector<GameState>* states = nullptr) {
        for (int frame = 0; frame < maxFrames; ++frame) {
            if (done()) return true;
            Bot().Step();
            road.Step();
            if (states != nullptr && (states->empty() || states->back() != State())) states->push_back(State());
        }
        return done();
    }
    // One bot step and one frame.
    void BotStep() {
        Bot().Step();
        road.Step();
    }
    ui::GameWindowManager& LevelWindows() {
        return *road.Project().Resolve<ui::GameWindowManagerMirror>().GetManager();
    }
    ui::WindowManager& CommonWindows() { return road.Project().Resolve<ui::WindowManager>(); }
    devtools::GoToMenuBotBehavior& TimeOut() {
        for (devtools::IBotBehaviour* behaviour : Bot().Behaviours()) {
            if (auto* found = dynamic_cast<devtools::GoToMenuBotBehavior*>(behaviour)) return *found;
        }
        throw std::logic_error("no time-out behaviour");
    }
    // The shipped booster asset with every booster unlocked from the first level.
    void UnlockBoosters() {
        std::ifstream in(test_support::ContentDir() / "settings/BoosterManagerInstaller.json");
        std::stringstream text;
        text << in.rdbuf();
        road.Write("settings/BoosterManagerInstaller.json",
                   std::regex_replace(text.str(), std::regex(R"("UnlockLevel": (4|6|8))"), R"("UnlockLevel": 0)"));
    }
    static bool AnyLine(const test_support::LogRecorder& log, const std::string& text) {
        for (const auto& entry : log.entries) {
            if (entry.message.find(text) != std::string::npos) return true;
        }
        return false;
    }

    game_test::LevelRoad road{apps::play::RoadMode::Game};
};

TEST_F(BotInGameTest, FromTheMenuEveryShippedLevelIsStartedWonAndLeftForTheNext) {
    Start();
    ASSERT_EQ(road.Profile().GetCurrentLevel(), 0);
    // BoosterApplying passes within the frame that ends LevelLoading; PreGameplay waits no tap.
    const std::vector<GameState> road{GameState::Menu,     GameState::LevelLoading, GameState::PreGameplay,
                                      GameState::Gameplay, GameState::Victory,      GameState::Menu};
    const std::vector<int> levels = game_test::ShippedLevels();
    ASSERT_FALSE(levels.empty());
    for (std::size_t played = 0; played < levels.size(); ++played) {
        std::vector<GameState> states{State()};
        const int next = static_cast<int>(played) + 1;
        ASSERT_TRUE(BotUntil(
            [&] { return State() == GameState::Menu && this->road.Profile().GetCurrentLevel() == next; }, 60 * 60 * 5,
            &states))
            << "level " << played << " is still in state " << State();
        EXPECT_EQ(states, road) << "level " << played;
        EXPECT_EQ(this->road.Profile().GetFailLevelCount(static_cast<int>(played), save::ELevelType::Current), 0);
    }
    // The menu's behaviour sets its speed on its first step.
    BotStep();
    EXPECT_FLOAT_EQ(platform::engine::Time::timeScale(), 5.0f) << "back at the menu's speed";
}

TEST_F(BotInGameTest, ALevelEnteredFromTheMenuAtTheMenusSpeedPlaysAtTheLevelsSpeedAndAPauseStays) {
    Start();
    platform::engine::Time::SetTimeScale(1.0f);
    BotStep();
    ASSERT_EQ(State(), GameState::Menu);
    EXPECT_FLOAT_EQ(platform::engine::Time::timeScale(), 5.0f);
    ASSERT_TRUE(BotUntil([&] { return State() == GameState::Gameplay; }, 60 * 10));
    BotStep();
    EXPECT_FLOAT_EQ(platform::engine::Time::timeScale(), 50.0f) << "the menu's 5 carried into the level";
    platform::engine::Time::SetTimeScale(0.0f);
    BotStep();
    EXPECT_FLOAT_EQ(platform::engine::Time::timeScale(), 0.0f) << "a pause is left alone";
    platform::engine::Time::SetTimeScale(1.0f);
    BotStep();
    EXPECT_FLOAT_EQ(platform::engine::Time::timeScale(), 50.0f);
    EXPECT_TRUE(BotUntil([&] { return State() == GameState::Victory; }, 60 * 60));
}

TEST_F(BotInGameTest, ARunningBonusDoesNotKeepTheBotOffTheMap) {
    Start();
    ASSERT_TRUE(BotUntil([&] { return State() == GameState::Gameplay; }, 60 * 10));
    road.Project().Bus().Fire(meta::StartBonusSignal{core::BonusType::Acceleration});
    meta::IBonus* bonus = road.Project().Resolve<meta::IBonusManager>().GetBonus(core::BonusType::Acceleration);
    ASSERT_NE(bonus, nullptr);
    ASSERT_EQ(bonus->Settings().State, meta::BonusState::Enable);
    auto log = std::make_shared<test_support::LogRecorder>();
    {
        platform::log::ScopedLogHandler scope(log);
        Bot().Step();
    }
    EXPECT_TRUE(AnyLine(*log, "[Autoplay] Click on: ")) << "the step went on to tap the map";
    EXPECT_TRUE(BotUntil([&] { return State() == GameState::Victory; }, 60 * 60));
}

TEST_F(BotInGameTest, ALostLevelGoesBackToTheMenuAndStartsAgainWithTheFreeBoostersPickedOneAStep) {
    UnlockBoosters();
    Start();
    auto& boosters = road.Project().Resolve<meta::IBoosterManager>();
    for (meta::IBooster* booster : boosters.GetActiveBoosters()) boosters.IncreaseBoosterCount(booster->Type(), 1);
    ASSERT_TRUE(BotUntil([&] { return State() == GameState::Gameplay; }, 60 * 10));
    // What the fail window's close does.
    road.Game().ChangeState(GameState::GameOver,
                            {road.Project().Resolve<level::LevelSettingsManager>().GetLevelSettings()});
    bool briefingInGameOver = false;
    ASSERT_TRUE(BotUntil(
        [&] {
            briefingInGameOver |= State() == GameState::GameOver && CommonWindows().IsShowingWindow<ui::BriefingWindow>();
            return State() == GameState::Menu;
        },
        60 * 30));
    EXPECT_TRUE(briefingInGameOver) << "the briefing it closed";
    EXPECT_EQ(road.Profile().GetFailLevelCount(0, save::ELevelType::Current), 1);
    EXPECT_EQ(road.Profile().GetCurrentLevel(), 0);

    // The menu scene anew and the closed briefing's hide animation.
    ASSERT_TRUE(road.ToMenu());
    road.Step(30);
    ASSERT_FALSE(CommonWindows().IsShowingWindow<ui::BriefingWindow>());

    // The briefing again; then each free slot, one a step, before the start.
    auto& briefing = CommonWindows().GetWindow<ui::BriefingWindow>();
    auto freeSlots = [&] {
        int count = 0;
        for (const auto& slot : briefing.BoosterSlots()) {
            if (slot.Get() != nullptr && slot.Get()->State() == ui::EBriefingBoosterSlotState::NotSelected) ++count;
        }
        return count;
    };
    ASSERT_TRUE(BotUntil([&] { return briefing.IsShowing(); }, 60 * 10));
    const int free = freeSlots();
    ASSERT_GT(free, 1);
    for (int left = free - 1; left >= 0; --left) {
        BotStep();
        ASSERT_EQ(freeSlots(), left);
        ASSERT_EQ(State(), GameState::Menu);
    }
    auto stock = [&] {
        int count = 0;
        for (meta::IBooster* booster : boosters.GetActiveBoosters()) count += boosters.GetBoosterCount(booster->Type());
        return count;
    };
    const int before = stock();
    std::vector<GameState> states;
    ASSERT_TRUE(BotUntil([&] { return State() == GameState::Gameplay; }, 60 * 10, &states));
    EXPECT_NE(std::find(states.begin(), states.end(), GameState::LevelLoading), states.end());
    EXPECT_EQ(stock(), before - free) << "the picked boosters went into the level";
}

TEST_F(BotInGameTest, LivesNeverStopTheBotTheLivesCheatRefillsThem) {
    Start();
    auto& energy = road.Project().Resolve<meta::EnergyManager>();
    auto spendAll = [&] {
        for (int i = 0; i < 100 && energy.HasEnergy(); ++i) energy.SpendEnergy();
        return !energy.HasEnergy();
    };
    ASSERT_TRUE(spendAll());
    // The life storage window (the lives button's): hidden, the lives full.
    ui::MenuWindowManager& menu = *road.Project().Resolve<ui::MenuWindowManagerMirror>().GetManager();
    menu.Show<ui::LifeStorageWindow>();
    ASSERT_TRUE(menu.IsShowingWindow<ui::LifeStorageWindow>());
    BotStep();
    road.Step(30);  // its hide animation
    EXPECT_FALSE(menu.IsShowingWindow<ui::LifeStorageWindow>());
    EXPECT_TRUE(energy.IsFull());
    EXPECT_EQ(State(), GameState::Menu) << "that was the step's one action";

    // Without lives at the briefing (whose start would only show a toast).
    ASSERT_TRUE(spendAll());
    ASSERT_TRUE(BotUntil([&] { return State() == GameState::Gameplay; }, 60 * 10));
    EXPECT_GE(energy.GetCurrentEnergy(), energy.GetMaximumEnergy() - energy.EnergyPerGame()) << "full, less one game at most";
}

class BotGiveUpInGameTest : public BotInGameTest, public ::testing::WithParamInterface<bool> {};

TEST_P(BotGiveUpInGameTest, ATimedOutLevelIsPausedLeftThroughTheExitWindowReportedAndSkipped) {
    Start();
    ASSERT_TRUE(BotUntil([&] { return State() == GameState::Gameplay; }, 60 * 10));
    int failed = 0;
    auto token = road.Project().Bus().Subscribe<devtools::BotLevelFailedSignal>(
        [&](const devtools::BotLevelFailedSignal&) { ++failed; });
    auto& pause = road.Project().Resolve<app::GamePauseManager>();
    if (GetParam()) pause.SetGamePaused(true);  // as a window of the level script would
    // The wall-clock timer's notice, ten minutes after PreGameplay.
    TimeOut().OnLevelTimeElapsed(TimeOut().TimerGeneration());

    BotStep();
    EXPECT_TRUE(pause.IsPaused());
    ASSERT_TRUE(LevelWindows().IsShowingWindow<ui::PauseWindow>());
    EXPECT_EQ(failed, 0);
    BotStep();
    ASSERT_TRUE(LevelWindows().IsShowingWindow<ui::ExitWindow>());
    EXPECT_EQ(failed, 0);
    auto log = std::make_shared<test_support::LogRecorder>();
    {
        platform::log::ScopedLogHandler scope(log);
        Bot().Step();
    }
    EXPECT_EQ(failed, 1);
    EXPECT_TRUE(AnyLine(*log, "[Autoplay] Level 1 Scene 0 Failed"));
    EXPECT_EQ(road.Profile().GetCurrentLevel(), 1) << "the next level is played";
    road.Step();
    ASSERT_TRUE(road.StepUntil(GameState::Menu, 60 * 10));
    EXPECT_EQ(road.Profile().GetCurrentLevel(), 1) << "a level left is not won";
    EXPECT_EQ(failed, 1);
}

INSTANTIATE_TEST_SUITE_P(PausedBefore, BotGiveUpInGameTest, ::testing::Bool());

}  // namespace
