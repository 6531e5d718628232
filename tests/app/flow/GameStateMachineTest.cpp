/*
 * Drives the game-state machine through its container and compares the recorded announcements,
 * live state objects and settings with what is expected. Nearly every fixture test calls Build
 * first, because Game() and the bus belong to the built container, and some then clear events so
 * that startup entries stay out of the comparison. Besides ChangeState, the inputs are pause and
 * focus changes on the host and signals fired on the bus. One test assembles its own container, as
 * it expects the build to fail, and another looks at default settings with no container.
 */
#include "app/flow/GameManager.h"
#include "level/tasks/LevelSettings.h"
#include "app/flow/GameSignals.h"
#include "online/remote/RemoteSettingsSignals.h"
#include "platform/engine/host/Application.h"
#include "platform/engine/objects/SceneObject.h"
#include "tests/app/GameFlowFixture.h"
#include "tests/app/RecordedLog.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <any>

namespace app_test {
namespace {

using save::GameState;
using ::testing::ElementsAre;

class GameStateMachineTest : public GameFlowFixture {};

TEST_F(GameStateMachineTest, StartEntersEmptyAnnouncedAsEmptyToEmpty) {
    Build();
    // The first entry names Empty as both old and new state, so listeners get the usual start and
    // changed pair even though nothing was left behind.
    EXPECT_THAT(events, ElementsAre("start:Empty>Empty", "changed:Empty>Empty"));
    EXPECT_EQ(Game().GetCurrentState(), GameState::Empty);
    EXPECT_NE(Game().GetCurrentStateEntity(), nullptr);
    EXPECT_EQ(Game().name(), "GameManager");
    EXPECT_EQ(platform::engine::Application::targetFrameRate(), 60);
}

TEST_F(GameStateMachineTest, FiveStreakFailureGivesFourSignalsInOrder) {
    Build();
    Game().ChangeState(GameState::Gameplay);
    // Without this, the two startup entries and the two from the change to Gameplay would stand
    // ahead of the four compared below.
    events.clear();
    Game().ChangeState(GameState::GameOver, {std::any(level::LevelSettings{.Level = 42})});
    Game().ChangeState(GameState::Menu);
    EXPECT_THAT(events, ElementsAre("start:Gameplay>GameOver", "changed:Gameplay>GameOver",
                                    "start:GameOver>Menu", "changed:GameOver>Menu"));
    EXPECT_EQ(Game().GetCurrentState(), GameState::Menu);
    EXPECT_EQ(Game().GetPreviousState(), GameState::GameOver);
}

TEST_F(GameStateMachineTest, StartChangeSeesOldObjectAndChangedSeesNewOne) {
    Build();
    app::GameStateEntity* before = Game().GetCurrentStateEntity();
    // Both begin as null so that a listener that is not called shows up: seenAtStart would differ
    // from the live Empty object and seenAtChanged would fail the null check.
    app::GameStateEntity* seenAtStart = nullptr;
    app::GameStateEntity* seenAtChanged = nullptr;
    auto a = container->Bus().Subscribe<app::GameStateStartChangeSignalPtr>(
        [&] { seenAtStart = Game().GetCurrentStateEntity(); });
    auto b = container->Bus().Subscribe<app::GameStateChangedSignalPtr>(
        [&] { seenAtChanged = Game().GetCurrentStateEntity(); });
    Game().ChangeState(GameState::Menu);
    // The object is swapped between the two signals. A start listener can still read the outgoing
    // state, and a changed listener can already use the new one.
    EXPECT_EQ(seenAtStart, before);
    EXPECT_EQ(seenAtChanged, Game().GetCurrentStateEntity());
    EXPECT_NE(seenAtChanged, nullptr);
}

TEST_F(GameStateMachineTest, SameStateAgainOnlyWarns) {
    Build();
    Game().ChangeState(GameState::Menu);
    app::GameStateEntity* live = Game().GetCurrentStateEntity();
    events.clear();
    RecordedLog log;
    Game().ChangeState(GameState::Menu);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(Game().GetCurrentStateEntity(), live);
    EXPECT_THAT(log.Lines(), ElementsAre("Warning: [Warning] Try to set state: Menu, but it's already setted."));
}

TEST_F(GameStateMachineTest, EachStateGetsAFreshObjectAndGameplayIsReadyAtStart) {
    Build();
    Game().ChangeState(GameState::Gameplay);
    EXPECT_TRUE(Game().GetCurrentStateEntity()->IsReady());
    Game().ChangeState(GameState::Victory);
    // Readiness belongs to the state object, so the true answer from Gameplay does not carry over
    // to Victory's object.
    EXPECT_FALSE(Game().GetCurrentStateEntity()->IsReady());
    EXPECT_EQ(Game().GetPreviousState(), GameState::Gameplay);
}

TEST_F(GameStateMachineTest, OutOfRangeStateIsRefused) {
    Build();
    EXPECT_THROW(Game().ChangeState(static_cast<GameState>(9)), core::ArgumentException);
}

TEST_F(GameStateMachineTest, ApplicationPauseRules) {
    Build();
    std::vector<bool> pauses;
    auto token = container->Bus().Subscribe<app::ApplicationPauseSignal>(
        [&](const app::ApplicationPauseSignal& s) { pauses.push_back(s.Flag); });

    host().SetPaused(true);  // in Empty: nothing at all
    host().SetPaused(false);
    EXPECT_TRUE(pauses.empty());
    EXPECT_TRUE(saveManager.saves.empty());

    Game().ChangeState(GameState::Menu);
    host().SetPaused(true);
    EXPECT_THAT(pauses, ElementsAre(true));
    EXPECT_THAT(saveManager.saves, ElementsAre(true));
    host().SetPaused(false);
    EXPECT_THAT(pauses, ElementsAre(true, false));
    // Still one entry: going into the background is announced and saved, while coming back is
    // announced without a save.
    EXPECT_THAT(saveManager.saves, ElementsAre(true));
}

TEST_F(GameStateMachineTest, FocusIsAnnouncedInEveryStateIncludingEmpty) {
    Build();
    std::vector<bool> focus;
    auto token = container->Bus().Subscribe<app::ApplicationFocusSignal>(
        [&](const app::ApplicationFocusSignal& s) { focus.push_back(s.Flag); });
    host().SetFocused(false);
    // The change between the two reports makes the false come from Empty and the true from
    // Gameplay. Unlike pause, focus is not held back in Empty.
    Game().ChangeState(GameState::Gameplay);
    host().SetFocused(true);
    EXPECT_THAT(focus, ElementsAre(false, true));
}

TEST_F(GameStateMachineTest, LevelGroupChangeSelectsThatGroupsRecords) {
    Build();
    EXPECT_EQ(Game().GetChallengeSettings().PointForGift, 5);  // group A of the content asset
    saveManager.profile.SetLevelGroup(core::GameLevelGroup::D);
    EXPECT_EQ(Game().GetChallengeSettings().PointForGift, 5);  // not before the signal
    container->Bus().Fire(online::LevelGroupChangedSignal{});
    // The value goes from 5 to 8 because the profile's group is looked up when the signal arrives.
    // Code that sets a new group has to fire the signal as well.
    EXPECT_EQ(Game().GetChallengeSettings().PointForGift, 8);
    EXPECT_TRUE(Game().GetGameSettings().IsNeedToSkip("tutorial_12"));
}

TEST(GameSettingsTest, DefaultTutorialCatalogueHas55IdsInOrder) {
    const app::GameManager::GameSettings settings;
    ASSERT_EQ(settings.Tutorials.size(), 55u);
    EXPECT_EQ(settings.Tutorials.front(), "tutorial.goal_for_food_0");
    // An entry from the middle pins the order too: an id inserted early and another removed late
    // would keep the count and both ends but shift index 33.
    EXPECT_EQ(settings.Tutorials[33], "tutorial.animatorcauldron");
    EXPECT_EQ(settings.Tutorials.back(), "tutorial.roost");
    EXPECT_FALSE(settings.IsNeedToSkip("tutorial.tree"));
}

TEST_F(GameStateMachineTest, FewerThanFiveLevelGroupRecordsFailTheBuild) {
    app::GameManagerInstallerSettings settings;
    // One list is a record short and the other is complete, so the message has to carry both
    // counts, 4 and 5.
    settings.GameSettings.resize(4);
    settings.ChallengeSettings.resize(5);
    container = std::make_unique<platform::di::DiContainer>();
    container->Bind<save::ISaveManager>().FromInstance(saveManager);
    InstallStateNeighbours(*container);
    container->Install<online::RemoteSettingsSignalsStandInInstaller>();
    container->DeclareSignal<online::LevelGroupChangedSignal>();
    container->Install<app::GameManagerInstaller>(settings);
    // A try block is used because the text of the error matters as well as the throw. If Build
    // returns normally, ADD_FAILURE reports it.
    try {
        container->Build();
        ADD_FAILURE() << "built with four game settings";
    } catch (const std::exception& error) {
        EXPECT_THAT(error.what(), ::testing::HasSubstr("one entry per level group A to E; got 4 and 5"));
    }
    // Drops the container that failed to build here in the test body, before the fixture's own
    // teardown runs.
    container.reset();
}

}  // namespace
}  // namespace app_test
