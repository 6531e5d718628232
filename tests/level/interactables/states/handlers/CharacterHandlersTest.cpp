/*
 * Checks how a start-then-idle character, a ship passenger, the boat that seats passengers and a
 * handler that hides objects react to play calls, game state changes and task signals. Each test
 * builds the level first, then creates its objects in code and advances frames with Step until the
 * clips in question have run out. Racoon and Passenger attach the handlers to skeletons with known
 * clip lengths, so the frame counts follow from those durations. Both draw on one counter, which
 * keeps their object names distinct within a test.
 */
#include "level/interactables/states/handlers/HideOnStartInteractHandler.h"
#include "level/interactables/states/handlers/SkeletonAnimationRacoonInTrash.h"
#include "level/interactables/states/handlers/SkeletonAnimationShipBoatHandler.h"
#include "level/interactables/states/handlers/SkeletonAnimationShipPassenger.h"
#include "level/tasks/tasks/Task.h"
#include "level/tasks/tasks/TaskSignals.h"
#include "tests/level/interactables/states/handlers/SkeletonStatesFixture.h"

#include <gtest/gtest.h>

namespace states_test {
namespace {

using level::BaseState;

class CharacterHandlersTest : public SkeletonStatesFixture {
protected:
    // The builder hands the component back through a captured reference to a local pointer, so it
    // has to run inside MakeInteractable, before the pointer is dereferenced at the return. The
    // level must already be built.
    level::SkeletonAnimationRacoonInTrash& Racoon(bool onWin, std::string start = "jump", std::string idle = "sit") {
        level::SkeletonAnimationRacoonInTrash* racoon = nullptr;
        MakeInteractable<level::StateController>(
            "Trash" + std::to_string(count++), {0, 0, 0}, {[&](SceneObject& object) -> BaseState& {
                auto& state = object.AddComponent<BaseState>();
                // The skeleton sits on the state's own object, which is where Of looks for it, and
                // is there before the handler is attached.
                Skeleton(object, {{"jump", 1.0f}, {"sit", 2.0f}});
                racoon = &object.AddComponent<level::SkeletonAnimationRacoonInTrash>();
                racoon->StartAnim = start;
                racoon->IdleAnim = idle;
                racoon->PlayStartAnimOnWin = onWin;
                return state;
            }});
        return *racoon;
    }
    static platform::anim::SkeletonAnimation& Of(level::SkeletonAnimationRacoonInTrash& racoon) {
        return *racoon.GetComponent<platform::anim::SkeletonAnimation>();
    }

    // A passenger whose combinations have the given names, each on its own child skeleton.
    level::SkeletonAnimationShipPassenger& Passenger(SceneObject& parent, std::vector<std::vector<std::string>> names) {
        auto& object = Child(parent, "passenger" + std::to_string(count++));
        // The object stays inactive while its combinations are filled in, so the component first
        // becomes active with the complete sequence.
        object.SetActive(false);
        auto& passenger = object.AddComponent<level::SkeletonAnimationShipPassenger>();
        for (std::size_t i = 0; i < names.size(); ++i) {
            auto& look = Skeleton(Child(object, "look" + std::to_string(i)),
                                  {{"sit", 1.0f}, {"wave", 0.5f}, {"cheer", 0.5f}});
            // Stores a pointer to the look's component next to its names; entry i belongs to child
            // "look" + i, which Look relies on.
            passenger._skeletonAnimationSequence.push_back({&look, names[i]});
        }
        object.SetActive(true);
        return passenger;
    }
    static platform::anim::SkeletonAnimation& Look(level::SkeletonAnimationShipPassenger& passenger, std::size_t i) {
        return *passenger._skeletonAnimationSequence[i].SkeletonAnimation;
    }
    // Starts at 0 for each test because gtest creates a new fixture object per test, so the first
    // racoon is always "Trash0".
    int count = 0;
};

TEST_F(CharacterHandlersTest, TheCharacterPlaysItsStartThenIdlesAndLoopsTheStartAtTheWin) {
    BuildSkeletonLevel();
    auto& winner = Racoon(true);
    auto& plain = Racoon(false);
    EXPECT_EQ(Playing(Of(winner)), "jump");
    EXPECT_FALSE(Track0(Of(winner))->loop());
    // Long enough to outlast the 1 s "jump", after which the looping idle has taken over.
    Step(70);
    EXPECT_EQ(Playing(Of(winner)), "sit");
    EXPECT_TRUE(Track0(Of(winner))->loop());

    ChangeGameState(save::GameState::Victory);
    EXPECT_EQ(Playing(Of(winner)), "jump");
    EXPECT_TRUE(Track0(Of(winner))->loop());
    // Without PlayStartAnimOnWin the victory leaves the idle running.
    EXPECT_EQ(Playing(Of(plain)), "sit");
}

TEST_F(CharacterHandlersTest, UnknownAnimationNamesAreLoggedWithTheScenePathAndPlayNothing) {
    BuildSkeletonLevel();
    auto& racoon = Racoon(true, "dance");
    // "sit" exists on the skeleton, yet it does not play either: a missing start name also keeps
    // the idle from starting.
    EXPECT_EQ(Playing(Of(racoon)), "");
    EXPECT_EQ(ErrorsAt("/Trash0/Trash0_state0"), 1);
    ChangeGameState(save::GameState::Victory);
    // The victory tries the start name again, so the same path is logged a second time.
    EXPECT_EQ(ErrorsAt("/Trash0/Trash0_state0"), 2);
}

TEST_F(CharacterHandlersTest, APassengerShowsItsCombinationsInTurnAndEndsOnTheLastName) {
    BuildSkeletonLevel();
    auto& boat = SceneObject::Create("Boat");
    auto& passenger = Passenger(boat, {{"sit", "wave"}, {"cheer"}});
    // Looks are created active, so an inactive one here shows that the passenger hides them until
    // Play.
    EXPECT_FALSE(Look(passenger, 0).gameObject().activeSelf());
    EXPECT_TRUE(passenger.IsAvaibility());

    passenger.Play();
    EXPECT_FALSE(passenger.IsAvaibility());
    EXPECT_TRUE(Look(passenger, 0).gameObject().activeSelf());
    EXPECT_EQ(Playing(Look(passenger, 0)), "sit");
    // The first completion on the look (the end of "sit") already moves on.
    Step(65);
    // The 1 s "sit" has ended, so look 0 is hidden although its second name, "wave", has not been
    // played to its end.
    EXPECT_FALSE(Look(passenger, 0).gameObject().activeSelf());
    EXPECT_TRUE(Look(passenger, 1).gameObject().activeSelf());
    EXPECT_EQ(Playing(Look(passenger, 1)), "cheer");
    // A last combination with a single name plays it once and holds; compare the boat test, where
    // the last of two names loops.
    EXPECT_FALSE(Track0(Look(passenger, 1))->loop());
    Step(60);
    // "cheer" lasts 0.5 s and is over by now, but the last look stays visible on its finished
    // entry.
    EXPECT_TRUE(Look(passenger, 1).gameObject().activeSelf());
    EXPECT_TRUE(Track0(Look(passenger, 1))->IsComplete());
}

TEST_F(CharacterHandlersTest, TheBoatSeatsTheFirstFreePassengerOfTheExactName) {
    BuildSkeletonLevel();
    auto& boatObject = SceneObject::Create("Boat");
    auto& boat = boatObject.AddComponent<level::SkeletonAnimationShipBoatHandler>();
    auto& first = Passenger(boatObject, {{"sit"}});
    auto& second = Passenger(boatObject, {{"wave", "cheer"}});
    auto& other = Passenger(boatObject, {{"sit"}});
    boat._animationShipPassengerSkins = {{"citizen", &first}, {"citizen", &second}, {"Citizen2", &other}};

    // The match is case-sensitive and on the whole name: "Citizen" fits neither "citizen" nor
    // "Citizen2", and an unknown name changes nothing.
    boat.PassengerInBoat("Citizen");
    boat.PassengerInBoat("nobody");
    EXPECT_TRUE(first.IsAvaibility());
    EXPECT_TRUE(other.IsAvaibility());

    boat.PassengerInBoat("citizen");
    // The first passenger is taken by the call before, so the same name now falls to the next free
    // entry in list order.
    boat.PassengerInBoat("citizen");
    EXPECT_FALSE(first.IsAvaibility());
    EXPECT_FALSE(second.IsAvaibility());
    // The last name of the last combination loops.
    EXPECT_TRUE(Look(second, 0).animationState()->GetCurrent(0) != nullptr);
    // Covers the 0.5 s "wave", so the second name is playing when it is checked.
    Step(40);
    EXPECT_EQ(Playing(Look(second, 0)), "cheer");
    EXPECT_TRUE(Track0(Look(second, 0))->loop());
    // Both "citizen" entries are busy; the request is dropped rather than passed to a passenger
    // with another name.
    boat.PassengerInBoat("citizen");
    EXPECT_TRUE(other.IsAvaibility());
}

class HideOnStartInteractTest : public SkeletonStatesFixture {};

TEST_F(HideOnStartInteractTest, WorkOnItsStateHidesTheObjectsAndWorkOnAnotherStateHidesNothing) {
    BuildSkeletonLevel();
    auto& sign = SceneObject::Create("sign");
    auto& flag = SceneObject::Create("flag");
    auto& controller = MakeInteractable<level::StateController>(
        "Tent", {0, 0, 0},
        {State<BaseState>(),
         [&](SceneObject& object) -> BaseState& {
             auto& state = object.AddComponent<BaseState>();
             // The handler lives on a child of the second state, so it has to relate the signal to
             // the state above it.
             auto& handler = Child(object, "hider").AddComponent<level::HideOnStartInteractHandler>();
             handler._needHiddenGameObjects = {&sign, &flag};
             return state;
         }});
    auto task = std::make_shared<level::Task>(controller, ResourceStacks{}, 0.0f, level::ETaskPriority::Low, false,
                                              level::ETaskType::Sync);
    // The controller is still on its first state, so the running task is not work on the handler's
    // state.
    LevelBus().Fire(level::TaskStatusChangedSignal{task, level::ETaskStatus::Running});
    EXPECT_TRUE(sign.activeSelf());

    controller.NextState();
    // The right state is current now, but Preparing is not enough; the objects disappear at
    // Running.
    LevelBus().Fire(level::TaskStatusChangedSignal{task, level::ETaskStatus::Preparing});
    EXPECT_TRUE(sign.activeSelf());
    LevelBus().Fire(level::TaskStatusChangedSignal{task, level::ETaskStatus::Running});
    EXPECT_FALSE(sign.activeSelf());
    EXPECT_FALSE(flag.activeSelf());
}

}  // namespace
}  // namespace states_test
