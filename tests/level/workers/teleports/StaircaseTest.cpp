// A team's pass down a staircase to the floor below: the stands, the hidden
// walk between the paired staircases, the switch of the shown floor, the new
// home on that floor and the walk out.

#include "tests/level/interactables/kinds/RealWorkersFixture.h"

#include "level/interactables/InjectionDeps.h"
#include "level/tasks/sublevels/SubLevelChangedSignal.h"
#include "level/workers/teleports/SimpleAnimationHandler.h"
#include "level/workers/teleports/StaircaseBlockedState.h"
#include "level/workers/teleports/StaircaseBuildingEntity.h"
#include "level/workers/teleports/StaircaseBuildingInstaller.h"
#include "level/workers/view/SkeletonSkin.h"
#include "meta/economy/IFireworksStrikeHandler.h"
#include "level/workers/teleports/StaircaseEntity.h"
#include "level/workers/paths/PathChangedSignal.h"
#include "level/interactables/controller/InteractableSignals.h"
#include "level/workers/teleports/StaircaseInstaller.h"
#include "level/workers/teleports/StaircaseState.h"
#include "level/workers/teleports/TeleportComponents.h"
#include "level/workers/teleports/TrolleyState.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/TrackEntry.h"
#include "platform/log/Debug.h"
#include "tests/support/LogRecorder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace kinds_test {
namespace {

using level::ESubLevelType;
using level::StaircaseEntity;
using level::StaircaseState;

// Lets a test hold a team at its stands by setting `aiming`. The fixture binds this very instance,
// so a change made in the middle of a test is seen by the staircases already built.
class FakeStrike : public meta::IFireworksStrikeHandler {
public:
    bool IsAimFirework() const override { return aiming; }
    bool TargetExists() const override { return false; }
    bool aiming = false;
};

// Main floor: home at (0, 0), staircase A at (4, 0) with two stands. The
// floor below (y = -18): staircase B at (4, -18) with its exit to the right,
// the home of that floor at (8, -18).
class StaircaseTest : public RealWorkersFixture {
protected:
    // Builds in dependency order: waypoints and their links, then the level over them, then the
    // homes, then the staircases. The indices used by the tests are positions in `points`: 0 to 2
    // lie on the main floor, 3 to 5 on the one below.
    void SetUp() override {
        level::RegisterTeleportComponents(host().Components());
        for (Vector3 at : {Vector3(0, 0, 0), Vector3(2, 0, 0), Vector3(4, 0, 0), Vector3(4, -18, 0), Vector3(6, -18, 0),
                           Vector3(8, -18, 0)}) {
            points.push_back(&AddWayPoint(at));
        }
        auto link = [this](int a, int b) {
            points[a]->ConnectedWayPoints.emplace_back(points[b]);
            points[b]->ConnectedWayPoints.emplace_back(points[a]);
        };
        link(0, 1);
        link(1, 2);
        // This link is the shaft, 18 units straight down from (4, 0) to (4, -18). It is the only
        // connection between the floors, so without it no path leads from one to the other.
        link(2, 3);
        link(3, 4);
        link(4, 5);
        BuildWorkersLevel([this](platform::di::DiContainer& c) {
            c.DeclareSignal<level::SubLevelChangedSignal>();
            c.Bind<meta::IFireworksStrikeHandler>().FromInstance(strike);
        });
        upstairs = &MakeHome("HomeMain", points[0], ESubLevelType::Main);
        downstairs = &MakeHome("HomeBelow", points[5], ESubLevelType::SubDown1);
        // The lower staircase comes first because the upper one takes its pointer as target.
        below = &MakeStaircase("StairsB", points[3], 1, nullptr);
        above = &MakeStaircase("StairsA", points[2], 2, below);
    }

    // The floor and the position are set before the home is registered, so the registry never
    // holds it with values that are still to change.
    worker_test::Home& MakeHome(const char* name, level::WayPoint* at, ESubLevelType subLevel) {
        auto& home = SceneObject::Create(name).AddComponent<worker_test::Home>();
        home.transform().SetPosition(at->transform().position());
        home.subLevel = subLevel;
        Buildings().RegisterBuilding(home);
        return home;
    }

    // Assembles an entity on a root object with its single state on a child, so that state becomes
    // index 0 of GetStates. `configure` runs before the target is set and `configureState` after
    // the default stands and exit, so either can replace what was set before it. A null target
    // makes the arriving end of a pair.
    template <class TState = StaircaseState, class TEntity = StaircaseEntity,
              class TInstaller = level::StaircaseInstaller>
    TEntity& MakeStaircase(const char* name, level::WayPoint* at, int workers, StaircaseEntity* target,
                           const std::function<void(TEntity&)>& configure = {},
                           const std::function<void(TState&)>& configureState = {}) {
        SceneObject& root = SceneObject::Create(name);
        // The root stays inactive while its parts are added, so that no component wakes half
        // configured. Activation comes after the last field is set, and injection after that.
        root.SetActive(false);
        root.transform().SetPosition(at->transform().position());
        root.AddComponent<platform::di::ObjectContext>();
        root.AddComponent<TInstaller>();
        auto& entity = root.AddComponent<TEntity>();
        if (configure) configure(entity);
        entity.SetTarget(target, ESubLevelType::SubDown1);
        SceneObject& child = SceneObject::Create(std::string(name) + "_pass");
        child.transform().SetParent(&root.transform());
        child.transform().SetPosition(at->transform().position());
        auto& state = child.AddComponent<TState>();
        auto balance = std::make_shared<level::BalanceSettings>();
        balance->WorkerCount = workers;
        state.BalanceSettings = balance;
        // There are two stands whatever `workers` says, so a third worker has none of its own
        // unless a test adds one.
        state.InteractPositionSettings.Positions = {Vector3(-1, 0.5f, 0), Vector3(-1, -0.5f, 0)};
        state._exitPosition = Vector3(1, 0, 0);
        if (configureState) configureState(state);
        root.SetActive(true);
        scene->InjectGameObject(root);
        return entity;
    }

    // Both staircases play going-in and coming-out clips of 0.3 s.
    level::SimpleAnimationHandler& Animate(StaircaseEntity& staircase) {
        // The holder is not a child of the staircase; the state reaches it only through the
        // provider pointer set at the end. One skeleton fills both animation slots, so a test can
        // watch a single object for either clip.
        SceneObject& holder = SceneObject::Create(staircase.name() + "_anim");
        SceneObject& clip = SceneObject::Create("clip");
        clip.transform().SetParent(&holder.transform());
        auto& skeleton = clip.AddComponent<platform::anim::SkeletonAnimation>();
        skeleton.ReadFields(nlohmann::json::parse(R"({"skeletonData": {"skins": ["default"], "animations": {"in": {"duration": 0.3}, "out": {"duration": 0.3}}}})"));
        SceneObject& idle = SceneObject::Create("idle");
        idle.transform().SetParent(&holder.transform());
        auto& handler = holder.AddComponent<level::SimpleAnimationHandler>();
        handler.SetAnimations(&skeleton, &skeleton, &idle);
        // The staircase must already have its state, so this is called after MakeStaircase and
        // before the pass starts. The trigger type and the provider belong together: with the type
        // alone, the state logs an error and falls back to the path point trigger.
        auto* state = dynamic_cast<StaircaseState*>(staircase.GetStates()[0]);
        state->_subLevelTriggerType = level::EStaircaseTriggerType::AnimationComplete;
        state->_animationTriggerSettings.AnimationProvider = &handler;
        state->_animationTriggerSettings.HideAnimation = "in";
        state->_animationTriggerSettings.ShowAnimation = "out";
        return handler;
    }

    // Entering the upstairs home gives the worker a main floor home to leave, which makes the
    // later change to the downstairs home visible.
    level::WorkerFacade& Resident(float x) {
        level::WorkerFacade& worker = NewWorker(x);
        upstairs->WorkerEnter(worker);
        return worker;
    }

    // Sends the team, in the order given, to whatever `above` points at when called. The workers
    // have only been told to go when this returns, so the caller steps the level and watches the
    // returned task.
    std::shared_ptr<level::Task> Pass(const std::vector<level::WorkerFacade*>& team) {
        auto task = std::make_shared<level::Task>(*above, level::ResourceStacks{}, 0.0f, level::ETaskPriority::Low,
                                                  false, level::ETaskType::Sync);
        // As the task manager hands them out: assigned and started one by one.
        for (auto* worker : team) {
            task->AssignWorker(*worker);
            worker->RunTask(task);
        }
        return task;
    }

    FakeStrike strike;
    std::vector<level::WayPoint*> points;
    worker_test::Home* upstairs = nullptr;
    worker_test::Home* downstairs = nullptr;
    // The derived fixtures point these two at staircases of their own, and Pass and the tests then
    // work on those without change.
    StaircaseEntity* above = nullptr;
    StaircaseEntity* below = nullptr;
};

TEST_F(StaircaseTest, ATeamGoesDownHiddenAndComesOutToItsNewHome) {
    level::WorkerFacade& first = Resident(0.0f);
    level::WorkerFacade& second = Resident(0.2f);
    ChangeGameState(save::GameState::Gameplay);
    ASSERT_EQ(above->GetWorkerCount(), 2);
    // Recording starts before the pass, because the floor switch is announced while it runs.
    auto subLevels = Record<level::SubLevelChangedSignal>();
    auto task = Pass({&first, &second});
    bool hiddenOnTheWay = false;
    // The loop ends with the task or after 1200 steps of 1/60 s, 20 simulated seconds. A pass that
    // gets stuck thus fails the check below instead of hanging the test.
    for (int i = 0; i < 60 * 20 && task->GetStatus() != level::ETaskStatus::Done; ++i) {
        Step();
        const float y = first.transform().position().y;
        // Samples only the inside of the shaft, one unit clear of each floor: at y = -9 the view
        // is looked at, at -0.5 or -17.5 it is not. One hidden sample is enough to set the flag.
        if (y < -1.0f && y > -17.0f) hiddenOnTheWay = hiddenOnTheWay || !first.GetWorkerView()->GetVisibility();
    }
    ASSERT_EQ(task->GetStatus(), level::ETaskStatus::Done);
    EXPECT_TRUE(hiddenOnTheWay);
    // Two workers went down, but the shown floor changes once for the team, not once for each
    // worker.
    ASSERT_EQ(subLevels->size(), 1u);
    EXPECT_EQ(subLevels->front().SubLevelType, ESubLevelType::SubDown1);
    // Once the team has gone down, the task can no longer be cancelled. While it still waits at
    // the stands it can, as the strike test checks.
    EXPECT_TRUE(task->IsIgnoreCancel());
    // The task is done before the workers are home, so they get six more seconds to walk out
    // before their final state is read.
    StepSeconds(6.0f);
    for (level::WorkerFacade* worker : {&first, &second}) {
        EXPECT_EQ(worker->GetSubLevelType(), ESubLevelType::SubDown1);
        EXPECT_TRUE(worker->GetWorkerView()->GetVisibility());
        EXPECT_FALSE(worker->GetMovementController().IsBetweenSubLevel());
        EXPECT_EQ(worker->WorkerProviderBuilding(), downstairs);
        // The speed has to be back at the normal factor after the pass, or the worker would go on
        // walking at a changed pace on its new floor.
        EXPECT_FLOAT_EQ(worker->GetMovementMultiplier(), 1.0f);
        EXPECT_LT(worker->transform().position().y, -17.0f);
    }
    // The staircase stays in its pass state and can be used again.
    EXPECT_TRUE(above->IsAvailability());
    EXPECT_EQ(above->GetCurrentStateIndex(), 0);
}

TEST_F(StaircaseTest, WhileAFireworksStrikeAimsTheTeamWaitsAtItsStands) {
    level::WorkerFacade& first = Resident(0.0f);
    level::WorkerFacade& second = Resident(0.2f);
    ChangeGameState(save::GameState::Gameplay);
    strike.aiming = true;
    auto task = Pass({&first, &second});
    StepSeconds(5.0f);
    // Five seconds are enough for both to reach their stands, so it is the strike that holds them
    // here. Both are still visible and above y = -1, which shows that the hidden walk has not
    // begun.
    EXPECT_EQ(task->GetStatus(), level::ETaskStatus::WaitingOthers);
    for (level::WorkerFacade* worker : {&first, &second}) {
        EXPECT_TRUE(worker->GetWorkerView()->GetVisibility());
        EXPECT_GT(worker->transform().position().y, -1.0f);
    }
    EXPECT_FALSE(task->IsIgnoreCancel());
    // No signal goes out with this change; the waiting team has to notice it by itself as the
    // level is stepped.
    strike.aiming = false;
    for (int i = 0; i < 60 * 20 && task->GetStatus() != level::ETaskStatus::Done; ++i) Step();
    EXPECT_EQ(task->GetStatus(), level::ETaskStatus::Done);
}

TEST_F(StaircaseTest, WorkerCountIsEveryRegisteredWorkerUnlessTheDesignedCountIsChecked) {
    for (float x : {0.0f, 0.2f, 0.4f}) Resident(x);
    ChangeGameState(save::GameState::Gameplay);
    EXPECT_EQ(above->GetWorkerCount(), 3);
    // The upper staircase was designed for two, so the three registered workers now count as 2.
    // The switch takes effect at the next question, without building the staircase again.
    above->SetCheckWorkerCount(true);
    EXPECT_EQ(above->GetWorkerCount(), 2);
    below->SetCheckWorkerCount(true);
    // Too few workers of the type: all of them.
    EXPECT_EQ(below->GetWorkerCount(), 1);
}

TEST_F(StaircaseTest, AWorkerPastTheStandsTakesTheLastOneAndTheTriggerFallsBackOnce) {
    auto log = std::make_shared<test_support::LogRecorder>();
    platform::log::ScopedLogHandler scope(log);
    auto* state = dynamic_cast<StaircaseState*>(above->GetStates()[0]);
    // The type asks for an animation but no provider is set, which is the case that makes the
    // state fall back.
    state->_subLevelTriggerType = level::EStaircaseTriggerType::AnimationComplete;
    // There are only two stands, so index 5 gets the last one. This direct question already logs
    // one of the two stand errors counted below.
    EXPECT_EQ(state->GetWorkerPosition(5), state->GetWorkerPositions().back());
    level::WorkerFacade& first = Resident(0.0f);
    level::WorkerFacade& second = Resident(0.2f);
    level::WorkerFacade& third = Resident(0.4f);
    ChangeGameState(save::GameState::Gameplay);
    auto task = Pass({&first, &second, &third});
    int providerErrors = 0, standErrors = 0;
    // The entries are counted before the first step, so both kinds of error must be logged while
    // Pass hands out the task. Each comparison adds 1 for an entry that contains the text.
    for (const auto& entry : log->entries) {
        providerErrors += entry.message.find("no provider detected") != std::string::npos;
        standErrors += entry.message.find("No stand position") != std::string::npos;
    }
    // Three workers start, yet the error comes once: the fallback replaces the stored trigger
    // type, so those after the first find a type that needs no provider.
    EXPECT_EQ(providerErrors, 1);
    EXPECT_EQ(standErrors, 2);  // the direct ask above and the third worker
    EXPECT_EQ(state->GetTriggerType(), level::EStaircaseTriggerType::PathPoint);
    for (int i = 0; i < 60 * 20 && task->GetStatus() != level::ETaskStatus::Done; ++i) Step();
    EXPECT_EQ(task->GetStatus(), level::ETaskStatus::Done);
    // Stands are given by index only. The overload that takes a worker throws, so a caller that
    // has just the worker cannot ask a pass state for its place.
    EXPECT_THROW(state->GetWorkerPosition(first), core::NotImplementedException);
}

// The handlers' skeletons are hidden before they wake: the pass dresses and
// builds them, then the going-in clip plays upstairs and the coming-out clip
// below, each on its shown skeleton.
TEST_F(StaircaseTest, WithAnimationsTheGoingInAndComingOutClipsPlay) {
    level::SimpleAnimationHandler& departure = Animate(*above);
    level::SimpleAnimationHandler& arrival = Animate(*below);
    auto skeletonOf = [](level::SimpleAnimationHandler& handler) {
        return handler.gameObject().Find("clip")->GetComponent<platform::anim::SkeletonAnimation>();
    };
    platform::anim::SkeletonAnimation* goingIn = skeletonOf(departure);
    platform::anim::SkeletonAnimation* comingOut = skeletonOf(arrival);
    // Checked before the pass, since it is the pass that builds the skeleton; afterwards the check
    // would prove nothing.
    ASSERT_FALSE(goingIn->valid());
    level::WorkerFacade& first = Resident(0.0f);
    ChangeGameState(save::GameState::Gameplay);
    auto task = Pass({&first});
    // Counts a clip only while its object is shown. A skeleton not built yet has no animation
    // state, and an idle track has no entry, so both are ruled out before the name is compared.
    auto playing = [](platform::anim::SkeletonAnimation* skeleton, const char* clip) {
        if (!skeleton->gameObject().activeInHierarchy() || skeleton->animationState() == nullptr) return false;
        platform::anim::TrackEntry* entry = skeleton->animationState()->GetCurrent(0);
        return entry != nullptr && entry->animationName() == clip;
    };
    bool playedIn = false, playedOut = false;
    for (int i = 0; i < 60 * 20 && task->GetStatus() != level::ETaskStatus::Done; ++i) {
        Step();
        // The flags stay set once true, because a clip of 0.3 s is visible for only about 18 of up
        // to 1200 steps.
        playedIn = playedIn || playing(goingIn, "in");
        playedOut = playedOut || playing(comingOut, "out");
    }
    ASSERT_EQ(task->GetStatus(), level::ETaskStatus::Done);
    EXPECT_TRUE(playedIn);
    EXPECT_TRUE(playedOut);
    EXPECT_EQ(goingIn->skeleton()->skinName(), "default");
}

TEST_F(StaircaseTest, WithAnimationsAWorkerArrivingAfterTheHandOverDoesNotLockTheTarget) {
    Animate(*above);
    level::SimpleAnimationHandler& arrival = Animate(*below);
    level::WorkerFacade& first = Resident(0.0f);
    ChangeGameState(save::GameState::Gameplay);
    auto task = Pass({&first});
    for (int i = 0; i < 60 * 20 && task->GetStatus() != level::ETaskStatus::Done; ++i) Step();
    ASSERT_EQ(task->GetStatus(), level::ETaskStatus::Done);
    // The type is unchanged, so the pass really ran on the animations and did not fall back to the
    // path point.
    EXPECT_EQ(dynamic_cast<StaircaseState*>(above->GetStates()[0])->GetTriggerType(),
              level::EStaircaseTriggerType::AnimationComplete);
    EXPECT_FALSE(arrival.IsLocked());
    // A latecomer joins the same team after the primary released the target.
    level::WorkerFacade& late = Resident(0.2f);
    Workers().RegisterWorker(late);
    // Joins the finished task directly, as Pass would create a new one with a fresh hand-over.
    task->AssignWorker(late);
    late.RunTask(task);
    bool lockedMeanwhile = false;
    // The task is already done, so its status cannot end this loop; the latecomer's own floor
    // does.
    for (int i = 0; i < 60 * 20 && late.GetSubLevelType() != ESubLevelType::SubDown1; ++i) {
        Step();
        // Looked at after each step, because a lock taken and released again on the way would not
        // show at the end.
        lockedMeanwhile = lockedMeanwhile || arrival.IsLocked();
    }
    EXPECT_FALSE(lockedMeanwhile);
    EXPECT_EQ(late.GetSubLevelType(), ESubLevelType::SubDown1);
}

TEST_F(StaircaseTest, ABlockedStaircaseWithoutGoalsOnItsFloorOpensAndAnnouncesItselfUntilTheFloorIsLeft) {
    StaircaseEntity& blocked = MakeStaircase<level::StaircaseBlockedState>("Blocked", points[1], 1, below);
    auto* state = dynamic_cast<level::StaircaseBlockedState*>(blocked.GetStates()[0]);
    ASSERT_NE(state, nullptr);
    EXPECT_TRUE(state->Interactable);
    int announced = 0;
    auto token = blocked.GetSignalBus().Subscribe<level::StateChangedSignal>([&](const level::StateChangedSignal&) { ++announced; });
    // Each path change is announced, even when nothing differs between two of them, so two signals
    // give two announcements.
    LevelBus().Fire(level::PathChangedSignal{});
    LevelBus().Fire(level::PathChangedSignal{});
    EXPECT_EQ(announced, 2);
    // Leaving the floor ends the announcements. The count stays at 2, so neither this signal nor
    // the path change after it adds one.
    LevelBus().Fire(level::SubLevelChangedSignal{ESubLevelType::SubDown1});
    LevelBus().Fire(level::PathChangedSignal{});
    EXPECT_EQ(announced, 2);
}

// As StaircaseTest, but the staircase below is the home of that floor's
// workers, with stands 2 and 4 to its right (waypoints 4 and 5).
class StaircaseHomeTest : public StaircaseTest {
protected:
    // Replaces the base setup instead of extending it: the lower floor lies at y = -36, and no
    // separate downstairs home is made, so `downstairs` stays null in these tests.
    void SetUp() override {
        level::RegisterTeleportComponents(host().Components());
        for (Vector3 at : {Vector3(0, 0, 0), Vector3(2, 0, 0), Vector3(4, 0, 0), Vector3(4, -36, 0), Vector3(6, -36, 0),
                           Vector3(8, -36, 0)}) {
            points.push_back(&AddWayPoint(at));
        }
        for (int i = 1; i < 6; ++i) {
            points[i - 1]->ConnectedWayPoints.emplace_back(points[i]);
            points[i]->ConnectedWayPoints.emplace_back(points[i - 1]);
        }
        // No strike handler is bound here, so the pass has to work without one, and setting
        // `strike.aiming` would change nothing.
        BuildWorkersLevel([](platform::di::DiContainer& c) { c.DeclareSignal<level::SubLevelChangedSignal>(); });
        upstairs = &MakeHome("HomeMain", points[0], ESubLevelType::Main);
        // The two lists hold different names, so the name a worker wears tells which settings
        // dressed it.
        simple->WorkerSkin.NameSkinList = {"plain"};
        super->WorkerSkin.NameSkinList = {"gold"};
        home = &MakeStaircase<StaircaseState, level::StaircaseBuildingEntity, level::StaircaseBuildingInstaller>(
            "StairsHome", points[3], 1, nullptr, [this](level::StaircaseBuildingEntity& entity) {
                // Offsets from the staircase at (4, -36): the stands come out at (6, -36) and (8,
                // -36), on waypoints 4 and 5. The one icon at (1, 1) comes out at (5, -35).
                entity.WorkerBuildingSettings.WorkerStartPositions = {{Vector3(2, 0, 0)}, {Vector3(4, 0, 0)}};
                entity.WorkerBuildingSettings.WorkerIcons = {Vector3(1, 1, 0)};
                entity.WorkerBuildingSettings.SimpleSkin = simple;
                entity.WorkerBuildingSettings.SuperSkin = super;
            });
        below = home;
        above = &MakeStaircase("StairsA", points[2], 2, below);
    }

    std::shared_ptr<level::WorkerSkinSettings> simple = std::make_shared<level::WorkerSkinSettings>();
    std::shared_ptr<level::WorkerSkinSettings> super = std::make_shared<level::WorkerSkinSettings>();
    level::StaircaseBuildingEntity* home = nullptr;
};

TEST_F(StaircaseHomeTest, ATeamThatComesDownEntersTheStaircaseAndStandsEachAtItsOwnStand) {
    // The fixture registers only the upstairs home itself, so this staircase must have entered
    // itself as the home of its floor.
    EXPECT_EQ(Buildings().GetBuildingForWorkerType(level::EWorkerType::Worker, ESubLevelType::SubDown1), home);
    level::WorkerFacade& first = Resident(0.0f);
    level::WorkerFacade& second = Resident(0.2f);
    ChangeGameState(save::GameState::Gameplay);
    auto task = Pass({&first, &second});
    for (int i = 0; i < 60 * 20 && task->GetStatus() != level::ETaskStatus::Done; ++i) Step();
    ASSERT_EQ(task->GetStatus(), level::ETaskStatus::Done);
    StepSeconds(6.0f);
    EXPECT_EQ(home->WorkerCount(), 2);
    EXPECT_EQ(home->WorkerInBuildingCount(), 2);
    for (level::WorkerFacade* worker : {&first, &second}) {
        EXPECT_EQ(worker->WorkerProviderBuilding(), home);
        EXPECT_EQ(worker->SimpleSkeletonSkin, simple);
        EXPECT_EQ(worker->GetSkinName(), "plain");
        // The stands are 2 apart, so a tolerance of 0.3 cannot take one for the other.
        EXPECT_LT(Vector3::Distance(worker->transform().position(), home->GetWorkerPosition(*worker)), 0.3f);
    }
    EXPECT_NE(home->GetWorkerPosition(first), home->GetWorkerPosition(second));
}

TEST_F(StaircaseHomeTest, StandsGoByFirstEntryAndALeavingWorkerNoLongerCountsAsInside) {
    level::WorkerFacade& first = NewWorker(0.0f);
    level::WorkerFacade& second = NewWorker(0.2f);
    level::WorkerFacade& third = NewWorker(0.4f);
    home->WorkerEnter(first);
    home->WorkerEnter(second);
    home->WorkerEnter(first);  // a second entry takes no second stand
    home->WorkerEnter(third);
    EXPECT_EQ(home->WorkerCount(), 3);
    EXPECT_EQ(home->WorkerInBuildingCount(), 3);
    EXPECT_EQ(home->GetWorkerPosition(first), Vector3(6, -36, 0));
    EXPECT_EQ(home->GetWorkerPosition(second), Vector3(8, -36, 0));
    EXPECT_EQ(home->GetWorkerPosition(third), Vector3(4, -36, 0));  // past the stands: the staircase itself
    // Leaving lowers only the number inside, from 3 to 2. The worker still belongs to the home and
    // keeps its stand, so coming back neither moves it nor pushes another worker along.
    home->WorkerExit(first);
    EXPECT_EQ(home->WorkerInBuildingCount(), 2);
    EXPECT_EQ(home->WorkerCount(), 3);
    EXPECT_EQ(home->GetWorkerPosition(first), Vector3(6, -36, 0));
    home->WorkerEnter(first);
    EXPECT_EQ(home->WorkerInBuildingCount(), 3);
    EXPECT_EQ(home->GetWorkerPosition(first), Vector3(6, -36, 0));
}

TEST_F(StaircaseHomeTest, TheSuperWorkerBoosterDressesPlainWorkersOnlyAndAMirroredHomeReversesItsIcons) {
    level::WorkerFacade& worker = NewWorker(0.0f);
    level::WorkerFacade& dinosaur = NewWorker(0.2f);
    dinosaur.WorkerType = level::EWorkerType::Dinosaur;
    EXPECT_EQ(home->GetWorkerSkinType(), level::WorkerSkinType::Simple);
    meta::BoosterSceneHandler::Settings booster;
    booster.BoosterType = core::BoosterType::SuperWorker;
    // The booster is applied before anyone enters, since workers are dressed on entry.
    home->AppliedBooster(booster);
    EXPECT_EQ(home->GetWorkerSkinType(), level::WorkerSkinType::SuperWorker);
    home->WorkerEnter(worker);
    home->WorkerEnter(dinosaur);
    EXPECT_EQ(worker.GetSkinName(), "gold");
    // The home's skin type is now the super one, but a worker of another type still gets the
    // simple skin.
    EXPECT_EQ(dinosaur.GetSkinName(), "plain");

    EXPECT_FALSE(home->IsReverseIcon());
    EXPECT_EQ(home->GetPositionWorkerIcon(0), Vector3(5, -35, 0));
    // There is one icon place, so index 1 falls back to the staircase's own position.
    EXPECT_EQ(home->GetPositionWorkerIcon(1), Vector3(4, -36, 0));
    // Mirroring is read from the negative x scale when asked, so it may change after the home is
    // built.
    home->transform().SetLocalScale(Vector3(-1, 1, 1));
    EXPECT_TRUE(home->IsReverseIcon());
}

// As StaircaseTest with trolleys: the upper one for three workers with three
// seats, the lower one for four with four; the clips "in" and "out" play 0.3 s.
class TrolleyTest : public StaircaseTest {
protected:
    // Builds the plain staircases first and then puts trolleys on the same waypoints. The plain
    // ones stay in the scene; only `above` and `below` move on. The seats are made before the
    // trolleys because Seated copies the list it is given.
    void SetUp() override {
        StaircaseTest::SetUp();
        lowerSeats = Seats("Lower", 4);
        upperSeats = Seats("Upper");
        below = &MakeStaircase<level::TrolleyState>("TrolleyB", points[3], 4, nullptr, {}, Seated(lowerSeats));
        above = &MakeStaircase<level::TrolleyState>("TrolleyA", points[2], 3, below, {}, Seated(upperSeats));
        // MakeStaircase set two stands, and a team of three needs a third. The lookup by the base
        // state type finds the trolley state on the same object.
        above->GetStates()[0]->GetGameObject()->GetComponent<StaircaseState>()->InteractPositionSettings.Positions = {
            Vector3(-1, 0.5f, 0), Vector3(-1, -0.5f, 0), Vector3(-1, 0, 0)};
    }

    struct SeatParts {
        level::TrolleyWorkerAnimationHandler* seat;
        SceneObject* plain;
        SceneObject* super;
        SceneObject* idle;
    };

    static platform::anim::SkeletonAnimation& Skeleton(SceneObject& parent, const std::string& name) {
        SceneObject& object = SceneObject::Create(name);
        object.transform().SetParent(&parent.transform());
        auto& skeleton = object.AddComponent<platform::anim::SkeletonAnimation>();
        skeleton.ReadFields(nlohmann::json::parse(
            R"({"skeletonData": {"skins": ["default", "skin0", "exo_gold"],
                                 "animations": {"in": {"duration": 0.3}, "out": {"duration": 0.3}}}})"));
        return skeleton;
    }

    // Each seat is put together under an inactive holder and woken when its animations, offset and
    // place are set. Seat 0 is an upper one and the rest are lower ones, which decides the
    // direction of the offset when getting out.
    std::vector<SeatParts> Seats(const std::string& name, int count = 3) {
        std::vector<SeatParts> seats;
        for (int i = 0; i < count; ++i) {
            SceneObject& holder = SceneObject::Create(name + "Seat" + std::to_string(i));
            holder.SetActive(false);
            auto& plain = Skeleton(holder, "plain");
            auto& super = Skeleton(holder, "super");
            SceneObject& idle = SceneObject::Create("idle");
            idle.transform().SetParent(&holder.transform());
            auto& seat = holder.AddComponent<level::TrolleyWorkerAnimationHandler>();
            seat.SetAnimations(&plain, &super, &idle);
            seat._positionOffset = Vector3(0, 1, 0);
            seat._trolleyPosition = i == 0 ? level::EPosition::Up : level::EPosition::Down;
            holder.SetActive(true);
            seats.push_back({&seat, &plain.gameObject(), &super.gameObject(), &idle});
        }
        return seats;
    }

    static std::function<void(level::TrolleyState&)> Seated(const std::vector<SeatParts>& seats) {
        // Handlers are added in list order, and a worker's index picks its seat from that order.
        // The list is captured by value, so the function does not depend on the caller's vector.
        return [seats](level::TrolleyState& state) {
            for (const SeatParts& part : seats) state._trolleyAnimations.AnimationHandlers.emplace_back(part.seat);
            state._trolleyAnimations.EnterAnimation = "in";
            state._trolleyAnimations.ExitAnimation = "out";
        };
    }

    // Only for entities made with a trolley state; for a plain staircase the cast gives null and
    // must not be dereferenced.
    level::TrolleyState& StateOf(StaircaseEntity& trolley) {
        return *dynamic_cast<level::TrolleyState*>(trolley.GetStates()[0]);
    }

    std::vector<SeatParts> lowerSeats;
    std::vector<SeatParts> upperSeats;
};

// Workers of index 0, 2 and 3: seat 0 gets out 0.6 s after its worker
// arrived, seat 2 at once; index 3 has no seat to get in (it rides without
// one) and gets out at once.
TEST_F(TrolleyTest, ATeamRidesDownSeatByIndexGetsOutInReverseOrderAndTheTargetIsUntappableMeanwhile) {
    std::vector<level::WorkerFacade*> team;
    for (int index : {0, 2, 3}) {
        level::WorkerFacade& worker = Resident(0.1f * static_cast<float>(index));
        worker.SetWorkerIndex(index);
        team.push_back(&worker);
    }
    ChangeGameState(save::GameState::Gameplay);
    auto task = Pass(team);
    // No step has run yet, so the target is closed to taps as soon as the team is sent, not when
    // it arrives.
    EXPECT_FALSE(StateOf(*below).Interactable);
    // Per seat: when its clip started, and when its worker reached the lower trolley.
    std::vector<float> gotIn(3, -1.0f), gotOut(4, -1.0f), arrived(4, -1.0f);
    const Vector3 lower = below->transform().position();
    float now = 0.0f;
    for (int i = 0; i < 60 * 20 && task->GetStatus() != level::ETaskStatus::Done; ++i) {
        Step();
        now += 1.0f / 60.0f;
        for (int s = 0; s < 4; ++s) {
            // A clip's start is seen as its plain skeleton being switched on. The upper trolley
            // has three seats and the lower one four, hence the check on s before `upperSeats` is
            // read.
            if (s < 3 && gotIn[s] < 0 && upperSeats[s].plain->activeSelf()) gotIn[s] = now;
            if (gotOut[s] < 0 && lowerSeats[s].plain->activeSelf()) gotOut[s] = now;
        }
        for (int k = 0; k < 3; ++k) {
            const int seat = team[k]->GetWorkerIndex();
            // Only the first step within 0.05 of the trolley counts, so later movement around it
            // does not shift the time.
            if (arrived[seat] < 0 && Vector3::Distance(team[k]->transform().position(), lower) < 0.05f) arrived[seat] = now;
        }
    }
    ASSERT_EQ(task->GetStatus(), level::ETaskStatus::Done);
    EXPECT_GT(gotIn[0], 0.0f);
    EXPECT_GT(gotIn[2], 0.0f);
    EXPECT_LT(gotIn[1], 0.0f);  // nobody of index 1
    // Getting out waits (2 - index) x 0.3 s after the arrival; index 3 does not wait.
    EXPECT_NEAR(gotOut[0] - arrived[0], 0.6f, 0.05f);
    // The allowed 0.05 s equals three steps, since both times are only known to the step in which
    // they were noticed.
    EXPECT_NEAR(gotOut[2] - arrived[2], 0.0f, 0.05f);
    EXPECT_NEAR(gotOut[3] - arrived[3], 0.0f, 0.05f);
    StepSeconds(6.0f);
    EXPECT_TRUE(StateOf(*below).Interactable);
    for (level::WorkerFacade* worker : team) {
        EXPECT_EQ(worker->GetSubLevelType(), ESubLevelType::SubDown1);
        EXPECT_EQ(worker->WorkerProviderBuilding(), downstairs);
        EXPECT_TRUE(worker->GetWorkerView()->GetVisibility());
        EXPECT_LT(worker->transform().position().y, -17.0f);
    }
    // All four are checked, with seat 1, which nobody used: no seat may be left on a clip or
    // without its idle picture.
    for (const SeatParts& part : lowerSeats) EXPECT_TRUE(part.idle->activeSelf());
}

TEST_F(TrolleyTest, ASeatPlaysTheSuperSkeletonForExoSkinsAndMovesOnlyWhileGettingOut) {
    SeatParts up = lowerSeats[0];
    const Vector3 home = up.seat->transform().localPosition();
    bool done = false;
    // True puts the seat into getting in, where it plays in place; the position is therefore
    // expected unchanged below.
    up.seat->SetState(true);
    up.seat->Play([&] { done = true; }, {"in"}, "exo_gold");
    EXPECT_TRUE(up.super->activeSelf());
    EXPECT_FALSE(up.plain->activeSelf());
    EXPECT_FALSE(up.idle->activeSelf());
    EXPECT_EQ(up.seat->transform().localPosition(), home);
    // Longer than the 0.3 s clip, so the end callback must have come by now.
    StepSeconds(0.5f);
    EXPECT_TRUE(done);
    up.seat->Stop();
    up.seat->SetState(false);
    up.seat->Play({}, {"out"}, "skin0");
    EXPECT_TRUE(up.plain->activeSelf());
    // An upper seat is raised by its offset, here (0, 1, 0), as soon as it starts getting out.
    // Stop takes the offset back, so repeated rides do not add up.
    EXPECT_EQ(up.seat->transform().localPosition(), home + Vector3(0, 1, 0));
    up.seat->Stop();
    EXPECT_EQ(up.seat->transform().localPosition(), home);
    EXPECT_TRUE(up.idle->activeSelf());
    EXPECT_FALSE(up.plain->activeSelf());
    SeatParts down = lowerSeats[1];
    const Vector3 downHome = down.seat->transform().localPosition();
    down.seat->Play({}, {"out"}, "skin0");  // a seat is for getting out unless told otherwise
    // A lower seat uses the same offset with the opposite sign.
    EXPECT_EQ(down.seat->transform().localPosition(), downHome - Vector3(0, 1, 0));
    bool called = false;
    // Without clips there is no end to wait for, so the callback comes at once, before any step.
    // Otherwise whoever waits for it would never go on.
    down.seat->Play([&] { called = true; }, {}, "skin0");
    EXPECT_TRUE(called);
}

TEST_F(TrolleyTest, OnlyTheSeatsOfTheDesignedTeamShowAndPlayAndMissingClipsAreLogged) {
    auto log = std::make_shared<test_support::LogRecorder>();
    platform::log::ScopedLogHandler scope(log);
    std::vector<SeatParts> seats = Seats("Pair");
    // Designed for two but given three seats, and its clip names are left empty. Seated is not
    // used because it would fill them in, and the log entry checked below would not come.
    auto& pair = MakeStaircase<level::TrolleyState>("TrolleyPair", points[1], 2, below, {},
                                                    [&seats](level::TrolleyState& state) {
                                                        for (const SeatParts& part : seats) {
                                                            state._trolleyAnimations.AnimationHandlers.emplace_back(part.seat);
                                                        }
                                                    });
    ASSERT_EQ(pair.GetCurrentStateIndex(), 0);
    EXPECT_TRUE(seats[0].seat->gameObject().activeSelf());
    EXPECT_TRUE(seats[1].seat->gameObject().activeSelf());
    EXPECT_FALSE(seats[2].seat->gameObject().activeSelf());
    int logged = 0;
    for (const auto& entry : log->entries) {
        logged += entry.message.find("[TrolleyState][Pelcor] Empty animations params! Check TrolleyAnimations!") !=
                          std::string::npos;
    }
    // Both names are missing, yet the state reports it once and not once for each seat or clip.
    EXPECT_EQ(logged, 1);
    bool called = false;
    seats[2].seat->Play([&] { called = true; }, {"in"}, "skin0");  // hidden: nothing would ever end
    EXPECT_TRUE(called);
    EXPECT_FALSE(seats[2].plain->activeSelf());
}

}  // namespace
}  // namespace kinds_test
