// The building icon through a level with a stock, paths and the real
// availability handler: which icon shows in which look, and what hides it.

#include "level/interactables/components/stateicon/BuildingStateIcon.h"
#include "level/interactables/components/stateicon/BuildingStateIconInstaller.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/log/Debug.h"
#include "tests/level/interactables/handlers/HandlersFixture.h"
#include "tests/support/LogRecorder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace handlers_test {
namespace {

using level::BuildingStateIcon;
using level::EResourceType;
using level::ResourceStack;
using platform::engine::SpriteRenderer;

// Follows the icon above a building while stock, building state, tasks, frost and the hammer bonus
// change. Reachable sets up the path, the level and the home, Building then adds the farm with its
// four renderers, and ChangeGameState announces the path so that the icon may appear. From there
// the tests push wood or fire signals and compare Shown with one of the constants, of which at
// most one flag is true. A reason to hide wins over the look, but the look is still kept up to
// date and appears when the reason is gone.
class BuildingStateIconTest : public HandlersFixture {
protected:
    // A building at x 4 of a line from its workers' home: a spot costing 2
    // wood, an upgrade costing 3, and a last state without cost.
    level::StateController& Building(bool withRenderers = true) {
        // The renderers are given to the installer, not to the icon itself. The icon pointer and
        // the renderer pointers are filled in the callback, so they are null until this has been
        // called.
        return Compose<level::InteractableInstaller, level::StateController>(
            "Farm", {4, 0, 0},
            {WithBalance<ProbeState>(Costing({ResourceStack(2, EResourceType::Wood)})),
             WithBalance<ProbeState>(Costing({ResourceStack(3, EResourceType::Wood)})),
             WithBalance<ProbeState>(Costing({}))},
            [this, withRenderers](level::StateController&, SceneObject& root) {
                auto& installer = root.AddComponent<level::BuildingStateIconInstaller>();
                icon = &root.AddComponent<BuildingStateIcon>();
                auto add = [&root](const char* name) {
                    auto& child = SceneObject::Create(name);
                    child.transform().SetParent(&root.transform());
                    // The icons sit one unit above the building, which gives the bounce a rest
                    // height other than zero.
                    child.transform().SetLocalPosition({0, 1, 0});
                    return &child.AddComponent<SpriteRenderer>();
                };
                possibleBuild = add("possibleBuild");
                unpossibleBuild = add("unpossibleBuild");
                possibleUpdate = add("possibleUpdate");
                unpossibleUpdate = add("unpossibleUpdate");
                installer.PossibleBuild = possibleBuild;
                installer.UnpossibleBuild = unpossibleBuild;
                installer.PossibleUpdate = possibleUpdate;
                // Leaving out one of the four renderers is enough to set up the case of a missing
                // one; the object itself still exists and can be checked.
                if (withRenderers) installer.UnpossibleUpdate = unpossibleUpdate;
            });
    }
    // The shown objects among possible build, unpossible build, possible update, unpossible update.
    std::vector<bool> Shown() const {
        return {possibleBuild->gameObject().activeSelf(), unpossibleBuild->gameObject().activeSelf(),
                possibleUpdate->gameObject().activeSelf(), unpossibleUpdate->gameObject().activeSelf()};
    }
    // The tests tell tasks apart by their target; the other arguments are the same for each task.
    std::shared_ptr<level::Task> TaskFor(level::ITaskTarget& target) {
        return std::make_shared<level::Task>(target, level::ResourceStacks{}, 0.0f, level::ETaskPriority::Low, false,
                                             level::ETaskType::Sync);
    }
    // A line of six points leaves room for a second building at x 5. The path is not announced
    // here: the icon stays hidden until the game state changes.
    void Reachable() {
        Line(6);
        BuildHandlersLevel();
        Home({0, 0, 0});
    }

    // The flags of these constants follow the order used by Shown, so at most one icon is expected
    // at a time.
    static inline const std::vector<bool> kNone{false, false, false, false};
    static inline const std::vector<bool> kBuild{true, false, false, false};
    static inline const std::vector<bool> kBuildShort{false, true, false, false};
    static inline const std::vector<bool> kUpdate{false, false, true, false};
    static inline const std::vector<bool> kUpdateShort{false, false, false, true};

    BuildingStateIcon* icon = nullptr;
    SpriteRenderer* possibleBuild = nullptr;
    SpriteRenderer* unpossibleBuild = nullptr;
    SpriteRenderer* possibleUpdate = nullptr;
    SpriteRenderer* unpossibleUpdate = nullptr;
};

TEST_F(BuildingStateIconTest, EachStateShowsItsIconInTheLookOfTheStockAgainstItsCost) {
    Reachable();
    gameState.state = save::GameState::LevelLoading;
    auto& farm = Building();
    EXPECT_EQ(icon->GetState(), BuildingStateIcon::EState::Spot);
    EXPECT_EQ(Shown(), kNone);  // no path announced yet

    // With an empty stock the cost of 2 is not covered, so the short look appears; pushing 2 wood
    // covers it exactly, and equal is enough.
    ChangeGameState(save::GameState::PreGameplay);
    EXPECT_EQ(Shown(), kBuildShort);
    Stock().Push({ResourceStack(2, EResourceType::Wood)});
    EXPECT_EQ(Shown(), kBuild);

    farm.NextState();  // the upgrade costs 3: the stock of 2 no longer covers it
    EXPECT_EQ(icon->GetState(), BuildingStateIcon::EState::Medium);
    EXPECT_EQ(Shown(), kUpdateShort);
    // The stock becomes 2 + 1 = 3, exactly the price of the upgrade, so the look turns to
    // possible.
    Stock().Push({ResourceStack(1, EResourceType::Wood)});
    EXPECT_EQ(Shown(), kUpdate);
    // A few frames in, the flash is under way; 0.6 s later it must have faded back to 0.
    Step(12);  // turning possible flashes the update icon
    EXPECT_GT(possibleUpdate->material().GetFloat("_Flash"), 0.0f);
    StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(possibleUpdate->material().GetFloat("_Flash"), 0.0f);

    farm.NextState();  // nothing to pay: last
    EXPECT_EQ(icon->GetState(), BuildingStateIcon::EState::Last);
    EXPECT_EQ(Shown(), kNone);
    // The last state has no cost to compare with, so even a growing stock must not bring an icon
    // back.
    Stock().Push({ResourceStack(5, EResourceType::Wood)});
    EXPECT_EQ(Shown(), kNone);
}

TEST_F(BuildingStateIconTest, ATaskForTheBuildingHidesItsIconUntilRemovedThenTheLatestLookReturns) {
    Reachable();
    auto& farm = Building();
    // A second building, so that tasks exist which do not concern the farm.
    auto& other = MakeInteractable<level::StateController>("Well", {5, 0, 0}, {State<ProbeState>()});
    ChangeGameState(save::GameState::PreGameplay);
    ASSERT_EQ(Shown(), kBuildShort);

    auto otherTask = TaskFor(other);
    LevelBus().Fire(level::TaskCreatedSignal{otherTask});
    EXPECT_EQ(Shown(), kBuildShort);

    auto task = TaskFor(farm);
    LevelBus().Fire(level::TaskCreatedSignal{task});
    EXPECT_EQ(Shown(), kNone);
    // The stock now covers the cost while the icon is hidden, so the look changes unseen. The
    // cancelled hammer would be another occasion to show the icon, and the running task has to
    // outweigh it.
    Stock().Push({ResourceStack(2, EResourceType::Wood)});
    LevelBus().Fire(meta::CancelBonusSignal{core::BonusType::MultifunctionalHammer});
    EXPECT_EQ(Shown(), kNone);
    // Removing the task of another building must not release the farm's icon.
    LevelBus().Fire(level::TaskRemovedSignal{otherTask});
    EXPECT_EQ(Shown(), kNone);
    LevelBus().Fire(level::TaskRemovedSignal{task});
    // The possible look returns, not the short one that was visible before the task, so the wood
    // pushed in between was taken into account.
    EXPECT_EQ(Shown(), kBuild);
}

TEST_F(BuildingStateIconTest, OnlyItsOwnWaypointFreezesItAndAThawRecomputesTheState) {
    Reachable();
    auto& farm = Building();
    ChangeGameState(save::GameState::PreGameplay);
    Stock().Push({ResourceStack(3, EResourceType::Wood)});
    ASSERT_EQ(Shown(), kBuild);

    // Neither another waypoint nor a null one matches the farm's own, so both signals leave the
    // icon alone.
    LevelBus().Fire(level::FrozenStateChangedSignal{wayPointList[1], true});
    LevelBus().Fire(level::FrozenStateChangedSignal{nullptr, true});
    EXPECT_EQ(Shown(), kBuild);
    LevelBus().Fire(level::FrozenStateChangedSignal{farm.GetWayPoint(), true});
    EXPECT_EQ(Shown(), kNone);
    Stock().Push({ResourceStack(1, EResourceType::Wood)});
    EXPECT_EQ(Shown(), kNone);

    // Moved on while frozen: still hidden; the thaw reads the state again.
    farm.SetState(1);
    EXPECT_EQ(Shown(), kNone);
    LevelBus().Fire(level::FrozenStateChangedSignal{farm.GetWayPoint(), false});
    // The check waits one frame after the thaw. By then the stock is 3 + 1 = 4 against an upgrade
    // cost of 3, so the possible update icon is due.
    Step();
    EXPECT_EQ(icon->GetState(), BuildingStateIcon::EState::Medium);
    EXPECT_EQ(Shown(), kUpdate);
}

TEST_F(BuildingStateIconTest, TheAimingHammerHidesTheBuildIconOnlyOnceTheBuildingIsReachable) {
    Reachable();
    gameState.state = save::GameState::LevelLoading;
    Building();
    const auto hammer = core::BonusType::MultifunctionalHammer;
    // Without a path the start is remembered but hides nothing, so the icon still appears when the
    // path is announced. The later update of the same bonus is what hides it.
    LevelBus().Fire(meta::StartBonusSignal{hammer});  // no path yet: only marked started
    ChangeGameState(save::GameState::PreGameplay);
    EXPECT_EQ(Shown(), kBuildShort);
    LevelBus().Fire(meta::UpdateBonusSignal{core::BonusType::FireworksStrikeBonus});
    EXPECT_EQ(Shown(), kBuildShort);
    LevelBus().Fire(meta::UpdateBonusSignal{hammer});
    EXPECT_EQ(Shown(), kNone);

    // Ending a different bonus must not bring the icon back while the hammer is still aiming.
    LevelBus().Fire(meta::StopBonusSignal{core::BonusType::Acceleration});
    LevelBus().Fire(meta::CancelBonusSignal{core::BonusType::Acceleration});
    EXPECT_EQ(Shown(), kNone);
    // Cancelling and, further down, stopping are two separate ways to end the aiming, and each has
    // to return the icon.
    LevelBus().Fire(meta::CancelBonusSignal{hammer});
    EXPECT_EQ(Shown(), kBuildShort);

    LevelBus().Fire(meta::StartBonusSignal{hammer});  // reachable now: hidden at once
    EXPECT_EQ(Shown(), kNone);
    LevelBus().Fire(meta::StopBonusSignal{hammer});
    EXPECT_EQ(Shown(), kBuildShort);
}

TEST_F(BuildingStateIconTest, TheShownBuildIconPopsThenBouncesAndShowingItAgainRestartsTheBounce) {
    Reachable();
    auto& farm = Building();
    ChangeGameState(save::GameState::PreGameplay);
    auto& t = possibleBuild->transform();
    // Read before the icon is shown, while no bounce has moved it, so it can serve as the rest
    // height.
    const float restY = t.position().y;
    Stock().Push({ResourceStack(2, EResourceType::Wood)});
    ASSERT_EQ(Shown(), kBuild);

    // Halfway through the pop of 1 s the scale is near its peak of 2.
    StepSeconds(0.5f);
    EXPECT_NEAR(t.localScale().x, 2.0f, 0.1f);  // the pop
    // Together with the 0.5 s above this makes 1.3 s, more than the longest pop and pause of 1.25
    // s.
    StepSeconds(0.8f);                            // pop over (1 s plus a pause of at most 0.25 s)
    EXPECT_NEAR(t.localScale().x, 1.0f, 1e-4f);
    float highest = restY;
    // The pause varies, so the phase of the bounce is not known at this point. Taking the maximum
    // over many frames finds the peak of 0.12 above rest without depending on it.
    for (int i = 0; i < 60; ++i) {
        Step();
        highest = std::max(highest, t.position().y);
    }
    EXPECT_NEAR(highest, restY + 0.12f, 0.01f);  // the bounce loop, 0.5 s a move

    // Shown again mid-bounce: the loop stops (back at rest) and a new pop begins.
    farm.GetSignalBus().Fire(level::ResourcesAviabilityChangedSignal{true});
    // No frame is stepped after the signal, so the old bounce must be reset while the signal is
    // being handled. Otherwise the new pop would start from a displaced height.
    EXPECT_FLOAT_EQ(t.position().y, restY);
    StepSeconds(0.5f);
    EXPECT_NEAR(t.localScale().x, 2.0f, 0.1f);
}

TEST_F(BuildingStateIconTest, AMissingIconRendererIsReportedWithTheScenePathAndNothingShows) {
    Reachable();
    // The recorder is installed before the building is made, so a report is caught whether it
    // comes during creation or later.
    auto log = std::make_shared<test_support::LogRecorder>();
    platform::log::ScopedLogHandler scope(log);
    Building(/*withRenderers=*/false);
    ChangeGameState(save::GameState::PreGameplay);
    Stock().Push({ResourceStack(2, EResourceType::Wood)});
    // One and the same message must carry both the component's tag and the object's path.
    EXPECT_THAT(log->entries, ::testing::Contains(::testing::Field(
                                  &test_support::LogEntry::message,
                                  ::testing::AllOf(::testing::HasSubstr("[BuildingStateIcon]"),
                                                   ::testing::HasSubstr("/Farm")))));
    // The four objects were created active, so four true flags mean that the icon neither hid nor
    // chose among them, although three of the renderers were supplied.
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, true, true}));  // untouched
}

}  // namespace
}  // namespace handlers_test
