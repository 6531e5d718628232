// The bonus panel on the shipped canvas and slot templates, over a test
// bonus manager of chosen bonuses and a real game manager: which levels get which slots,
// the slot states and their views, taps, the running timer, the rebuilds
// and the level's end.

#include "app/flow/GameSignals.h"
#include "app/input/InputSignals.h"
#include "core/logging/BaseLogHandler.h"
#include "core/logging/LogSystem.h"
#include "level/tasks/LevelSettings.h"
#include "level/tasks/cancel/ICancelAviability.h"
#include "level/workers/worker/WorkerSignals.h"
#include "level/tasks/sublevels/SubLevelChangedSignal.h"
#include "level/tasks/levelsettings/LevelSettingsManager.h"
#include "level/tasks/resources/ResourceChangedSignal.h"
#include "level/tasks/resources/ResourceManagerInstaller.h"
#include "level/tasks/tasks/TaskSignals.h"
#include "level/tasks/timer/TimerSignals.h"
#include "level/workers/paths/PathChangedSignal.h"
#include "meta/economy/bonuses/BonusAviabilityHandler.h"
#include "tests/support/FakeBonusManager.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/animation/ParticleSystem.h"
#include "platform/ui/UiComponents.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "save/SaveSignals.h"
#include "tests/app/GameFlowFixture.h"
#include "ui/framework/canvases/UIGameCanvasInstaller.h"
#include "ui/hud/panels/BonusPanel.h"
#include "ui/hud/panels/BonusPanelItem.h"
#include "ui/hud/panels/BonusPanelSignals.h"
#include "ui/hud/HudComponents.h"
#include "ui/windows/installers/GameWindowManagerInstaller.h"
#include "ui/windows/managers/WindowManager.h"
#include "ui/windows/level/BonusBoosterWindow.h"
#include "tests/support/RecordingWindow.h"

#include <gtest/gtest.h>

#include <functional>

#include <any>
#include <optional>
#include <string>
#include <vector>

namespace ui_test {
namespace {

using core::BonusType;
using save::GameState;
using State = ui::BonusPanelItemState;

// Runs the real bonus panel in a level container that is a child of the game's container, so that
// signals, button presses and changes of game state reach it as they do in play. Play() sets the
// profile, builds the game, declares the signals, binds the doubles and only then hands over the
// level's settings. After that a test fires signals on the level's bus or presses slots, and reads
// back slot states, views and bonus counts. The cancel check is a flag shared with the fixture: a
// test flips it and then fires a signal before it looks at the slot again.
class FixedCancelAviability final : public level::ICancelAviability {
public:
    bool IsAviability() override { return available; }
    bool available = false;
};

// The first group holds the stock, which the tests later read as CountBonus; the second holds the
// unlock level and the running time. The icon name is built from the type, so Acceleration gives
// "bonus_Acceleration_briefing", which the icon check compares with. A time is passed only by the
// tests that start a timed bonus.
meta::BonusSettings Bonus(BonusType type, int stock, int unlockLevel, float time = 0) {
    return {{stock, type, meta::BonusState::Disable},
            {unlockLevel, time, 1, type, {}, {"bonus_" + core::EnumToString(type) + "_briefing"}}};
}

class BonusPanelTest : public app_test::GameFlowFixture {
protected:
    // Component types are registered before any canvas is made, because templates name their
    // components by type.
    BonusPanelTest() {
        platform::ui::RegisterComponents(host().Components());
        ui::RegisterHudComponents(host().Components());
        logSystem.emplace(core::GameVersion{"1.0.0.0", core::GameVersionType::QA}, core::ELogType::Trace,
                          core::ELogType::Info, logHandler);
    }

    // A level of this index (the profile's current level) offering these bonuses.
    void Play(int level, std::vector<meta::BonusSettings> bonuses, save::ELevelType type = save::ELevelType::Current) {
        // The profile is set before anything is built, so whatever reads the current level while
        // the containers come up sees this one.
        saveManager.profile.SetCurrentLevel(level);
        saveManager.profile.SetTypeLevel(type);
        Build([&](platform::di::DiContainer& c) { c.Bind<core::LogSystem>().FromInstance(*logSystem); });
        // The bonus offer is a double that records what a locked bonus opens it with.
        test_support::RecordingWindowIn(container->Resolve<ui::WindowManager>(), container->Bus(), ui::BonusBoosterWindow::ClassName);
        // The level gets a container of its own with the game's container as parent, so TearDown
        // can dispose of the level by itself, before the game.
        levelContainer = std::make_unique<platform::di::DiContainer>(container.get());
        platform::di::DiContainer& c = *levelContainer;
        c.Install<ui::GameWindowManagerInstaller>();
        // These go through Declare() because an earlier install may have declared some of them on
        // the bus already.
        Declare<level::TimeManagerInitializedSignal>(c);
        Declare<level::AdditionalTimeAddedSignal>(c);
        Declare<level::ThirtySecondTimeoutSignal>(c);
        Declare<level::ThirtySecondTimeRestoreSignal>(c);
        Declare<level::PathChangedSignal>(c);
        Declare<level::ResourceChangedSignal>(c);
        Declare<level::WorkerBusySignal>(c);
        Declare<level::WorkerFreeSignal>(c);
        Declare<level::SubLevelChangedSignal>(c);
        Declare<save::SaveReloadSignal>(c);
        Declare<app::WorkerDropedSignal>(c);
        Declare<app::InputUIBlockedSignal>(c);
        Declare<app::InputUIUnblockedSignal>(c);
        // Bound by instance to the fixture's member, so a test that flips cancel.available changes
        // the answer the level's code gets.
        c.Bind<level::ICancelAviability>().FromInstance(cancel);
        c.Install<level::ResourceManagerInstaller>();
        test_support::InstallFakeBonusManager(c, {std::move(bonuses)});
        // NonLazy has the handler created during Build; no test resolves it by hand.
        c.BindInterfacesAndSelfTo<meta::BonusAviabilityHandler>().AsSingle().NonLazy();
        c.Bind<level::LevelSettingsManager>().AsSingle();
        c.Install<ui::UIGameCanvasInstaller>();
        c.Build();
        // Both calls follow Build, so the panel already exists when the record for this level
        // arrives and can make its slots from it.
        levelContainer->Resolve<level::LevelSettingsManager>().UpdateLevelSettings();
        levelContainer->Resolve<level::LevelSettingsManager>().SetLevelSettings(Record(level));
    }
    // Only the level number is set; the other fields keep their defaults.
    static level::LevelSettings Record(int level) {
        level::LevelSettings record;
        record.Level = level;
        return record;
    }
    template <class TSignal>
    static void Declare(platform::di::DiContainer& c) {
        // Declares the signal only if the bus does not have it yet, so the list in Play() need not
        // track what the installers declare.
        if (!c.Bus().IsDeclared<TSignal>()) c.DeclareSignal<TSignal>();
    }

    ui::BonusPanel& Panel() { return levelContainer->Resolve<ui::BonusPanel>(); }
    // The type must be among the bonuses given to Play(), as the result is dereferenced at once.
    meta::IBonus& BonusOf(BonusType type) { return *levelContainer->Resolve<test_support::FakeBonusManager>().GetBonus(type); }
    // For bonuses that must have a slot. Where a slot may rightly be missing, ask
    // Panel().GetItem() and check for null, as the unlock-level test does.
    ui::BonusPanelItem& Slot(BonusType type) {
        ui::BonusPanelItem* item = Panel().GetItem(type);
        EXPECT_NE(item, nullptr);
        return *item;
    }
    // The signal type is the argument's own type, so passing a shared_ptr fires the pointer signal
    // and not the struct it points to.
    void Fire(auto signal) { levelContainer->Bus().Fire(std::move(signal)); }
    static platform::engine::SceneObject& Child(ui::BonusPanelItem& item, const char* path) {
        return *item.gameObject().Find(path);
    }
    static std::string Count(ui::BonusPanelItem& item) {
        return Child(item, "Count/Text").GetComponent<platform::ui::Text>()->text();
    }
    // Lock, buy, count and timer views.
    static std::vector<bool> Views(ui::BonusPanelItem& item) {
        return {Child(item, "Lock").activeSelf(), Child(item, "Buy").activeSelf(), Child(item, "Count").activeSelf(),
                Child(item, "Timer").activeSelf()};
    }
    // Through the toolkit button, as a finger would.
    void Tap(ui::BonusPanelItem& item) { item.gameObject().GetComponent<platform::ui::Button>()->Press(); }
    // The types come in the panel's own order, so comparing this list checks the order of the
    // slots as well as which ones exist.
    std::vector<BonusType> SlotTypes() {
        std::vector<BonusType> types;
        for (ui::BonusPanelItem* item : Panel().Items()) types.push_back(item->Bonus()->Settings().Type);
        return types;
    }

    // The level goes first because its container has the game's container as parent. The reset
    // leaves the pointer null, so a second call, as after a test that tears down by itself, skips
    // the level part.
    void TearDown() override {
        if (levelContainer) levelContainer->Dispose();
        levelContainer.reset();
        GameFlowFixture::TearDown();
    }

    // Declared before logSystem, so it is destroyed after the log system that was given it.
    core::BaseLogHandler logHandler;
    std::optional<core::LogSystem> logSystem;
    FixedCancelAviability cancel;
    std::unique_ptr<platform::di::DiContainer> levelContainer;
};

TEST_F(BonusPanelTest, ABonusGetsNoSlotBeforeItsLevelAHiddenOneOnItAndAVisibleOneAfter) {
    struct Case {
        int level;
        bool slot;
        bool visible;
    };
    // The bonus unlocks at 7: level 6 is below it and gets no slot, 7 equals it and gets a hidden
    // slot, 8 is past it and gets a visible one.
    for (const Case& c : std::vector<Case>{{6, false, false}, {7, true, false}, {8, true, true}}) {
        SCOPED_TRACE(c.level);
        Play(c.level, {Bonus(BonusType::Acceleration, 3, 7)});
        ui::BonusPanelItem* item = Panel().GetItem(BonusType::Acceleration);
        ASSERT_EQ(item != nullptr, c.slot);
        if (item == nullptr) continue;
        EXPECT_EQ(item->Visible(), c.visible);
        // On level 8 the slot is visible already, so this also checks that revealing it twice does
        // no harm.
        Fire(ui::ToggleBonusSlotSignal{BonusType::Acceleration, true});
        EXPECT_TRUE(item->Visible()) << "the level's script reveals it";
        TearDown();
    }
}

TEST_F(BonusPanelTest, AnEventLevelShowsEveryBonusLockedUntilTheMainLineUnlocksIt) {
    // On the main line a bonus that unlocks at 7 would get no slot on level 2. Here it gets one,
    // but Locked, while SuperWorker, unlocked at 1, is Ready.
    Play(2, {Bonus(BonusType::Acceleration, 3, 7), Bonus(BonusType::SuperWorker, 3, 1)}, save::ELevelType::Strike5);
    Game().ChangeState(GameState::Gameplay);
    EXPECT_EQ(SlotTypes(), (std::vector<BonusType>{BonusType::Acceleration, BonusType::SuperWorker}));
    EXPECT_EQ(Slot(BonusType::Acceleration).State(), State::Locked);
    EXPECT_EQ(Slot(BonusType::SuperWorker).State(), State::Ready);
}

TEST_F(BonusPanelTest, EachStateShowsItsViewAndStockAndAnUnavailableBonusIsLocked) {
    // Level 9 is past each unlock level, so only stock and availability decide the state: 0 gives
    // Empty, 3 shows as "3", 150 is over 99 and shows as "99+", and CancelTask has 5 but is Locked
    // while the flag is false.
    Play(9, {Bonus(BonusType::Acceleration, 0, 0), Bonus(BonusType::SuperWorker, 3, 0),
             Bonus(BonusType::QuickResources, 150, 0), Bonus(BonusType::CancelTask, 5, 0)});
    Game().ChangeState(GameState::Gameplay);
    ui::BonusPanelItem& empty = Slot(BonusType::Acceleration);
    EXPECT_EQ(empty.State(), State::Empty);
    EXPECT_EQ(Views(empty), (std::vector<bool>{false, true, false, false}));
    EXPECT_EQ(Slot(BonusType::SuperWorker).State(), State::Ready);
    EXPECT_EQ(Count(Slot(BonusType::SuperWorker)), "3");
    EXPECT_EQ(Views(Slot(BonusType::SuperWorker)), (std::vector<bool>{false, false, true, false}));
    EXPECT_EQ(Count(Slot(BonusType::QuickResources)), "99+");
    ui::BonusPanelItem& cancelSlot = Slot(BonusType::CancelTask);
    EXPECT_EQ(cancelSlot.State(), State::Locked) << "nothing to cancel: locked with stock";
    EXPECT_EQ(Views(cancelSlot), (std::vector<bool>{true, false, false, false}));
    cancel.available = true;
    // Flipping the flag tells the slot nothing by itself; this signal makes it check again.
    Fire(meta::UpdateBonusSignal{BonusType::CancelTask});
    EXPECT_EQ(cancelSlot.State(), State::Ready);
    EXPECT_EQ(empty.gameObject().Find("Icon")->GetComponent<platform::ui::Image>()->sprite(),
              "bonus_Acceleration_briefing");

    Tap(empty);
    auto& windows = container->Resolve<ui::WindowManager>();
    ASSERT_TRUE(windows.IsShowingWindow<ui::BonusBoosterWindow>());
    // The helper used in Play() is called again to reach the recording window and read what the
    // tap opened it with.
    const auto& args = test_support::RecordingWindowIn(windows, container->Bus(), ui::BonusBoosterWindow::ClassName).Args();
    ASSERT_EQ(args.size(), 1u);
    // any_cast throws unless the argument holds exactly this type, so the window must be opened
    // with WindowParams itself.
    const auto params = std::any_cast<ui::BonusBoosterWindow::WindowParams>(args[0]);
    EXPECT_TRUE(params.IsBonus);
    EXPECT_EQ(params.WindowState, ui::BonusBoosterWindow::EWindowState::Buy);
    EXPECT_EQ(params.BonusType, BonusType::Acceleration);
}

TEST_F(BonusPanelTest, TheLevelsChangesCheckTheAvailabilityAgain) {
    Play(9, {Bonus(BonusType::CancelTask, 5, 0)});
    Game().ChangeState(GameState::Gameplay);
    ui::BonusPanelItem& slot = Slot(BonusType::CancelTask);
    ASSERT_EQ(slot.State(), State::Locked);
    const std::vector<std::function<void()>> changes = {
        [this] { Fire(level::ResourceChangedSignal{}); }, [this] { Fire(level::PathChangedSignal{}); },
        [this] { Fire(level::WorkerBusySignal{}); },      [this] { Fire(level::WorkerFreeSignal{}); },
        [this] { Fire(level::SubLevelChangedSignal{}); },
    };
    for (std::size_t i = 0; i < changes.size(); ++i) {
        SCOPED_TRACE(i);
        // The flag starts false and flips in each round, so the expected states run Ready, Locked,
        // Ready, Locked, Ready. Each differs from the one before, so a signal that the slot does
        // not act on fails its own round.
        cancel.available = !cancel.available;
        changes[i]();
        EXPECT_EQ(slot.State(), cancel.available ? State::Ready : State::Locked);
    }
}

TEST_F(BonusPanelTest, ATapOnAReadySlotBeforePlayStartsTheLevelThenTheTimedBonus) {
    Play(9, {Bonus(BonusType::Acceleration, 3, 0, 14)});
    Game().ChangeState(GameState::PreGameplay);
    Fire(meta::UpdateBonusSignal{BonusType::Acceleration});  // as the boosters' end would
    ui::BonusPanelItem& slot = Slot(BonusType::Acceleration);
    ASSERT_EQ(slot.State(), State::Ready);
    // One tap does two things: it moves the game from PreGameplay to Gameplay and uses one of the
    // bonus, taking the stock from 3 to 2.
    Tap(slot);
    EXPECT_EQ(Game().GetCurrentState(), GameState::Gameplay);
    EXPECT_EQ(slot.State(), State::Active);
    EXPECT_EQ(BonusOf(BonusType::Acceleration).Settings().CountBonus, 2);
    EXPECT_TRUE(Child(slot, "Timer").activeSelf());
    EXPECT_TRUE(Child(slot, "Sparkles").GetComponent<platform::engine::ParticleSystem>()->isPlaying());
    Tap(slot);
    EXPECT_EQ(BonusOf(BonusType::Acceleration).Settings().CountBonus, 2) << "a running slot ignores taps";

    // Seconds left round half to even: 13.5 shows 14, 12.5 shows 12.
    StepSeconds(0.5f, 0.25f);
    // A frame of zero length lets the slot show the new time without using any: 14 - 0.5 stays
    // exactly 13.5. Steps of 0.25 are exact in binary, so 13.5 and 12.5 are true halves and really
    // test the rounding.
    Step(1, 0);
    EXPECT_FLOAT_EQ(BonusOf(BonusType::Acceleration).GetLastTime(), 13.5f);
    EXPECT_EQ(Count(slot), "14");
    StepSeconds(1.0f, 0.25f);
    Step(1, 0);
    EXPECT_EQ(Count(slot), "12");
    // The timer image fills with the share already used: 14 - 12.5 = 1.5 seconds of 14, about
    // 0.107.
    const float used = Child(slot, "Timer").GetComponent<platform::ui::Image>()->fillAmount();
    EXPECT_NEAR(used, 1.5f / 14, 1e-5);

    // 12.5 seconds are left, so 13 carries the bonus past its end. The count text then goes back
    // from seconds to the stock of 2.
    StepSeconds(13.0f, 0.25f);
    EXPECT_FALSE(BonusOf(BonusType::Acceleration).IsActive()) << "its time ran out";
    EXPECT_EQ(slot.State(), State::Ready);
    EXPECT_EQ(Count(slot), "2");
    EXPECT_FALSE(Child(slot, "Timer").activeSelf());
}

TEST_F(BonusPanelTest, SettingsArrivingAgainAddNoSecondSlotAndASaveReloadRebuildsInOrder) {
    Play(9, {Bonus(BonusType::SuperWorker, 1, 0), Bonus(BonusType::Acceleration, 1, 0)});
    // Play() has already delivered this record once; this delivery and the direct SpawnItems()
    // call are both repeats.
    levelContainer->Resolve<level::LevelSettingsManager>().SetLevelSettings(Record(9));
    Panel().SpawnItems();
    EXPECT_EQ(SlotTypes(), (std::vector<BonusType>{BonusType::SuperWorker, BonusType::Acceleration}));
    // The pointer is kept across the reload: slots go back to a pool instead of being destroyed,
    // so it can be checked again afterwards.
    ui::BonusPanelItem* first = Panel().Items()[0];
    Fire(save::SaveReloadSignal{});
    EXPECT_EQ(SlotTypes(), (std::vector<BonusType>{BonusType::SuperWorker, BonusType::Acceleration}));
    EXPECT_EQ(Panel().Items().size(), 2u);
    EXPECT_TRUE(first->gameObject().activeSelf()) << "a slot back from the pool serves again";
}

TEST_F(BonusPanelTest, LeavingTheLevelStopsEveryBonusOnceAndEmptiesThePanelForGood) {
    Play(9, {Bonus(BonusType::Acceleration, 3, 0, 30), Bonus(BonusType::SuperWorker, 3, 0)});
    Game().ChangeState(GameState::Gameplay);
    // One bonus runs and the other stays idle, so the list below shows that both get a stop.
    Tap(Slot(BonusType::Acceleration));
    std::vector<BonusType> stopped;
    auto token = levelContainer->Bus().Subscribe<meta::StopBonusSignal>(
        [&](const meta::StopBonusSignal& signal) { stopped.push_back(signal.BonusType); });
    // Taken before the level is left, because the panel is empty afterwards and could not find it.
    ui::BonusPanelItem& slot = Slot(BonusType::Acceleration);
    // The signal names the new state first and the old one second. It is fired by hand, without
    // changing the state of the game manager.
    Fire(std::make_shared<app::GameStateStartChangeSignal>(
        app::GameStateStartChangeSignal{GameState::Menu, GameState::Gameplay}));
    EXPECT_EQ(stopped, (std::vector<BonusType>{BonusType::Acceleration, BonusType::SuperWorker}));
    EXPECT_TRUE(Panel().Items().empty());
    EXPECT_FALSE(slot.gameObject().activeSelf());
    EXPECT_EQ(slot.State(), State::Ready) << "a returned slot is Ready";
    // In the rebuild test this same signal brings the slots back; here it must not.
    Fire(save::SaveReloadSignal{});
    EXPECT_TRUE(Panel().Items().empty()) << "no longer listening";
}

TEST_F(BonusPanelTest, TapsAfterTheWinOrOnALockedSlotChangeNothing) {
    Play(9, {Bonus(BonusType::Acceleration, 3, 0), Bonus(BonusType::CancelTask, 3, 0)});
    Game().ChangeState(GameState::Gameplay);
    // CancelTask has stock but is Locked, because the flag is still false.
    Tap(Slot(BonusType::CancelTask));
    EXPECT_EQ(BonusOf(BonusType::CancelTask).Settings().CountBonus, 3);
    Game().ChangeState(GameState::Victory);
    ui::BonusPanelItem& slot = Slot(BonusType::Acceleration);
    // Set to Ready by hand, so that the finished game, and not the slot's state, is what makes the
    // tap do nothing.
    slot.SetState(State::Ready);
    Tap(slot);
    EXPECT_EQ(slot.State(), State::Ready);
    EXPECT_EQ(BonusOf(BonusType::Acceleration).Settings().CountBonus, 3);
}

}  // namespace
}  // namespace ui_test
