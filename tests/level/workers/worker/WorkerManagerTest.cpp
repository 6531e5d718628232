#include "tests/level/workers/worker/WorkerFixture.h"

#include "level/workers/buildings/TotemManager.h"
#include "level/workers/worker/WorkerModel.h"
#include "tests/support/LogRecorder.h"

#include <algorithm>
#include <memory>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace worker_test {
namespace {

using level::EWorkerType;
using level::IWorker;

// A line of 11 waypoints 1 apart; the target stands at 10.
class WorkerManagerTest : public WorkerFixture {
protected:
    void SetUp() override {
        Line(11);
        target = &Place<Target>(10, "target");
        BuildLevel();
        createdToken = container.Bus().Subscribe<level::WorkerCreatedSignal>(
            [this](const level::WorkerCreatedSignal&) { ++created; });
    }
    IWorker* Choose(const std::vector<IWorker*>& candidates, float prediction = 1.0f) {
        return Workers().GetPriorityWorker(EWorkerType::Worker, prediction, target, candidates);
    }
    Target* target = nullptr;
    int created = 0;
    platform::signals::SubscriptionToken createdToken;
};

TEST_F(WorkerManagerTest, RegistryKeepsOrderWithoutDuplicates) {
    level::WorkerFacade& a = MakeWorker(Vector3(1, 0, 0));
    level::WorkerFacade& b = MakeWorker(Vector3(2, 0, 0));
    Workers().RegisterWorker(a);
    Workers().RegisterWorker(b);
    Workers().RegisterWorker(a);
    EXPECT_EQ(created, 2);
    EXPECT_THAT(Workers().GetAllWorkersOnAllSubLevel(), ::testing::ElementsAre(&a, &b));
    a.GetWorkerModel()->SetWorkerState(level::EWorkerState::Waiting);
    EXPECT_EQ(Workers().GetFreeWorker(EWorkerType::Worker), &a);
    EXPECT_FALSE(Workers().HasFreeWorkers(EWorkerType::Worker, 2));
    Workers().TryUnregisterWorker(a);
    EXPECT_FALSE(Workers().IsWorkerRegister(a));
}

// The kept lists by sub-level and type follow registrations, removals and
// a worker changing floor (a staircase), asked over and over in between.
TEST_F(WorkerManagerTest, WorkersOfASubLevelAndTypeFollowTheRegistryAndFloorChanges) {
    level::WorkerFacade& a = MakeWorker(Vector3(1, 0, 0));
    level::WorkerFacade& b = MakeWorker(Vector3(2, 0, 0));
    level::WorkerFacade& below = MakeWorker(Vector3(1, -20, 0));
    Workers().RegisterWorker(a);
    Workers().RegisterWorker(below);
    const auto of = [this](level::ESubLevelType subLevel, EWorkerType type) { return Workers().WorkersOf(subLevel, type); };
    const level::ESubLevelType lower = below.GetSubLevelType();
    ASSERT_NE(lower, level::ESubLevelType::Main);

    EXPECT_THAT(of(level::ESubLevelType::Main, EWorkerType::Worker), ::testing::ElementsAre(&a));
    EXPECT_THAT(of(lower, EWorkerType::Worker), ::testing::ElementsAre(&below));
    EXPECT_TRUE(of(level::ESubLevelType::Main, EWorkerType::Cloud).empty());
    Workers().RegisterWorker(b);
    EXPECT_THAT(of(level::ESubLevelType::Main, EWorkerType::Worker), ::testing::ElementsAre(&a, &b));
    below.SetSubLevelType(level::ESubLevelType::Main);  // up the stairs; the registry's order stands
    EXPECT_THAT(of(level::ESubLevelType::Main, EWorkerType::Worker), ::testing::ElementsAre(&a, &below, &b));
    EXPECT_TRUE(of(lower, EWorkerType::Worker).empty());
    Workers().TryUnregisterWorker(a);
    EXPECT_THAT(of(level::ESubLevelType::Main, EWorkerType::Worker), ::testing::ElementsAre(&below, &b));
}

// Workers leave with their objects (a runner's exit), homes with theirs (a
// building whose last state ended): neither is handed out afterwards.
TEST_F(WorkerManagerTest, DestroyedWorkersAndHomesAreNoLongerHandedOut) {
    level::WorkerFacade& leaving = MakeWorker(Vector3(1, 0, 0));
    level::WorkerFacade& staying = MakeWorker(Vector3(2, 0, 0));
    Workers().RegisterWorker(leaving);
    Workers().RegisterWorker(staying);
    Home& home = Place<Home>(0, "home");
    Buildings().RegisterBuilding(home);
    ASSERT_EQ(Buildings().GetBuildingForWorkerType(EWorkerType::Worker, level::ESubLevelType::Main), &home);

    platform::engine::Object::Destroy(&leaving.gameObject());
    platform::engine::Object::Destroy(&home.gameObject());
    Step();
    EXPECT_THAT(Workers().GetAllWorkersOnAllSubLevel(), ::testing::ElementsAre(&staying));
    EXPECT_EQ(Buildings().GetBuildingForWorkerType(EWorkerType::Worker, level::ESubLevelType::Main), nullptr);
    EXPECT_TRUE(Buildings().GetAllBuildings().empty());
}

TEST_F(WorkerManagerTest, NearestInTimeWinsAndTheFirstWinsTies) {
    level::WorkerFacade& far = MakeWorker(Vector3(2, 0, 0));
    level::WorkerFacade& nearA = MakeWorker(Vector3(7, 0, 0));
    level::WorkerFacade& nearB = MakeWorker(Vector3(7, 0, 0));
    EXPECT_EQ(Choose({&far, &nearA, &nearB}), &nearA);
    EXPECT_EQ(Choose({&far, &nearB, &nearA}), &nearB);
    // Faster wins at equal distance.
    nearB.AddSpeedMultiplier({level::WorkerSpeedMultiplierType::Movement, "bonus.acceleration", 2.0f, false, 0.0f});
    EXPECT_EQ(Choose({&nearA, &nearB}), &nearB);
}

TEST_F(WorkerManagerTest, BusyWorkerWithNothingQueuedAndWorkersBetweenFloorsAreNeverChosen) {
    level::WorkerFacade& busy = MakeWorker(Vector3(9, 0, 0));
    level::WorkerFacade& stairs = MakeWorker(Vector3(9, 0, 0));
    level::WorkerFacade& free = MakeWorker(Vector3(1, 0, 0));
    busy.GetWorkerModel()->SetWorkerState(level::EWorkerState::Busy);
    stairs.GetMovementController().SetBetweenSubLevel(true);
    EXPECT_EQ(Choose({&busy, &stairs, &free}, 1000.0f), &free);
    EXPECT_EQ(Choose({&busy, &stairs}, 1000.0f), nullptr);
}

// The main queue leaves out the choice while this says no worker of the
// type can be chosen: it must never say so of a worker the choice would take
// (or would log as broken).
TEST_F(WorkerManagerTest, NoChoiceIsPossibleOnlyWhenEveryWorkerOfTheTypeIsOutOfReach) {
    Home& home = Place<Home>(0, "home");
    level::WorkerFacade& busy = MakeWorker(Vector3(9, 0, 0));
    level::WorkerFacade& stairs = MakeWorker(Vector3(9, 0, 0));
    home.WorkerEnter(busy);
    home.WorkerEnter(stairs);
    busy.GetWorkerModel()->SetWorkerState(level::EWorkerState::Busy);
    stairs.GetMovementController().SetBetweenSubLevel(true);
    Workers().RegisterWorker(busy);
    Workers().RegisterWorker(stairs);
    EXPECT_FALSE(Workers().MayChooseAny(EWorkerType::Worker, 1000.0f));
    EXPECT_EQ(Choose({&busy, &stairs}, 1000.0f), nullptr);
    // Held facts keep the answer until forgotten; a new worker counts at once.
    Workers().HoldWorkerFacts(true);
    EXPECT_FALSE(Workers().MayChooseAny(EWorkerType::Worker, 1000.0f));
    level::WorkerFacade& free = MakeWorker(Vector3(1, 0, 0));
    home.WorkerEnter(free);
    Workers().RegisterWorker(free);
    EXPECT_TRUE(Workers().MayChooseAny(EWorkerType::Worker, 1000.0f));
    Workers().HoldWorkerFacts(false);
    Workers().RemoveWorker(free);
    EXPECT_FALSE(Workers().MayChooseAny(EWorkerType::Worker, 1000.0f));
    // A busy worker without a home is left to the choice, which logs it.
    level::WorkerFacade& homeless = MakeWorker(Vector3(9, 0, 0));
    homeless.GetWorkerModel()->SetWorkerState(level::EWorkerState::Busy);
    Workers().RegisterWorker(homeless);
    EXPECT_TRUE(Workers().MayChooseAny(EWorkerType::Worker, 1000.0f));
}

// The main queue's multiclick tasks start only with a chosen worker that is
// not busy: while every candidate is busy, any one the choice accepts will
// do, and none exactly when the choice finds none. With a free candidate, or
// one the choice logs as broken, the full choice runs.
TEST_F(WorkerManagerTest, WhileEveryCandidateIsBusyTheQueuesChoiceOnlyTellsWhetherOneQualifies) {
    Target& job = Place<Target>(5, "job", false);
    Home& home = Place<Home>(0, "home");
    level::WorkerFacade& near = MakeWorker(Vector3(8, 0, 0));
    level::WorkerFacade& far = MakeWorker(Vector3(1, 0, 0));
    level::WorkerFacade& stairs = MakeWorker(Vector3(9, 0, 0));
    level::WorkerFacade& homeless = MakeWorker(Vector3(9, 0, 0));
    for (level::WorkerFacade* worker : {&near, &far, &stairs}) home.WorkerEnter(*worker);
    for (level::WorkerFacade* worker : {&near, &far, &stairs, &homeless}) worker->RunTask(TaskFor(job, *worker));
    for (level::WorkerFacade* worker : {&near, &far, &stairs, &homeless}) {
        ASSERT_EQ(worker->GetWorkerState(), level::EWorkerState::Busy);
    }
    stairs.GetMovementController().SetBetweenSubLevel(true);
    const auto queueChoice = [&](const std::vector<IWorker*>& candidates, float prediction = 1000.0f) {
        return Workers().GetPriorityOrAnyBusyWorker(EWorkerType::Worker, prediction, target, candidates);
    };

    ASSERT_NE(Choose({&stairs, &far, &near}, 1000.0f), nullptr);
    EXPECT_THAT(queueChoice({&stairs, &far, &near}), ::testing::AnyOf(&far, &near));
    EXPECT_EQ(Choose({&stairs}, 1000.0f), nullptr);
    EXPECT_EQ(queueChoice({&stairs}), nullptr);
    // Busy beyond the prediction: nobody, as for the choice.
    EXPECT_EQ(Choose({&far, &near}, 0.0f), nullptr);
    EXPECT_EQ(queueChoice({&far, &near}, 0.0f), nullptr);
    // The one accepted last is asked first, and only while it is a candidate.
    IWorker* last = queueChoice({&far, &near});
    EXPECT_EQ(queueChoice({&near, &far}), last);
    EXPECT_EQ(queueChoice({&stairs}), nullptr);

    level::WorkerFacade& idle = MakeWorker(Vector3(0, 0, 0));
    for (const std::vector<IWorker*>& candidates : std::vector<std::vector<IWorker*>>{
             {&far, &idle, &near}, {&idle, &near}, {&near, &far, &idle}}) {
        EXPECT_EQ(queueChoice(candidates), Choose(candidates, 1000.0f));
    }

    // A target with a cost measures from each worker's home: the homeless
    // worker is logged by the full choice, whichever busy worker comes first.
    target->balance->Cost = {level::ResourceStack(1, level::EResourceType::Wood)};
    auto log = std::make_shared<test_support::LogRecorder>();
    const platform::log::ScopedLogHandler scope(log);
    const auto skipped = [&] {
        return std::count_if(log->entries.begin(), log->entries.end(), [](const test_support::LogEntry& entry) {
            return entry.message.find("Worker choice skipped a worker") != std::string::npos;
        });
    };
    EXPECT_NE(Choose({&far, &near, &homeless}, 1000.0f), nullptr);
    ASSERT_EQ(skipped(), 1);
    EXPECT_NE(queueChoice({&far, &near, &homeless}), nullptr);
    EXPECT_EQ(skipped(), 2);
}

TEST_F(WorkerManagerTest, TargetWithACostIsMeasuredFromTheWorkersHome) {
    target->balance->Cost = {level::ResourceStack(1, level::EResourceType::Wood)};
    Home& farHome = Place<Home>(0, "far home");
    Home& nearHome = Place<Home>(9, "near home");
    level::WorkerFacade& nearTarget = MakeWorker(Vector3(9, 0, 0));
    level::WorkerFacade& nearItsHome = MakeWorker(Vector3(1, 0, 0));
    farHome.WorkerEnter(nearTarget);
    nearHome.WorkerEnter(nearItsHome);
    EXPECT_EQ(Choose({&nearTarget, &nearItsHome}), &nearItsHome);
    // A worker without a home is dropped from the choice, the others still count.
    level::WorkerFacade& homeless = MakeWorker(Vector3(9, 0, 0));
    EXPECT_EQ(Choose({&homeless, &nearItsHome}), &nearItsHome);
}

TEST_F(WorkerManagerTest, EnergyDrinkGoesToAnUnboostedWorkerWhileThereIsOne) {
    target->balance->Give = {level::ResourceStack(1, level::EResourceType::EnergyDrink)};
    level::WorkerFacade& boosted = MakeWorker(Vector3(9, 0, 0));
    level::WorkerFacade& plain = MakeWorker(Vector3(1, 0, 0));
    level::WorkerSpeedMultiplier drink{level::WorkerSpeedMultiplierType::Movement, "meta.energy_drink", 1.5f, false, 0.0f};
    boosted.AddSpeedMultiplier(drink);
    EXPECT_EQ(Choose({&boosted, &plain}), &plain);
    plain.AddSpeedMultiplier(drink);
    EXPECT_EQ(Choose({&boosted, &plain}), &boosted);
}

TEST_F(WorkerManagerTest, NoTargetOrNoBalanceMeansNoWorker) {
    level::WorkerFacade& worker = MakeWorker(Vector3(9, 0, 0));
    EXPECT_EQ(Workers().GetPriorityWorker(EWorkerType::Worker, 1.0f, nullptr, {&worker}), nullptr);
    EXPECT_EQ(Choose({}), nullptr);
    target->balance = nullptr;
    EXPECT_EQ(Choose({&worker}), nullptr);
}

TEST_F(WorkerManagerTest, TotemsRaiseTheFactorOfMainFloorWorkersEachTime) {
    container.Bus().DeclareSignal<level::TotemEffectStartedSignal>();
    level::TotemManager totems(container.Bus(), Workers());
    level::WorkerFacade& worker = MakeWorker(Vector3(1, 0, 0));
    level::WorkerFacade& below = MakeWorker(Vector3(1, -20, 0));
    Workers().RegisterWorker(worker);
    Workers().RegisterWorker(below);
    container.Bus().Fire(level::TotemEffectStartedSignal{level::ETotemType::Speed, 0.5f});
    EXPECT_FLOAT_EQ(worker.GetMovementMultiplier(), 1.5f);
    EXPECT_FLOAT_EQ(below.GetMovementMultiplier(), 1.0f);
    container.Bus().Fire(level::TotemEffectStartedSignal{level::ETotemType::Speed, 0.5f});
    EXPECT_FLOAT_EQ(worker.GetMovementMultiplier(), 2.0f);
    container.Bus().Fire(level::TotemEffectStartedSignal{level::ETotemType::Interact, 0.25f});
    EXPECT_FLOAT_EQ(totems.TotemMultiplier(), 1.25f);
    EXPECT_FLOAT_EQ(worker.GetInteractMultiplier(), 1.25f);
    totems.Dispose();
}

TEST_F(WorkerManagerTest, HomeOfATypeIsTheFirstOnTheAskedFloor) {
    Home& lower = Place<Home>(1, "lower");
    lower.subLevel = level::ESubLevelType::SubDown0;
    Home& main = Place<Home>(2, "main");
    Buildings().RegisterBuilding(lower);
    Buildings().RegisterBuilding(main);
    EXPECT_EQ(Buildings().GetBuildingForWorkerType(EWorkerType::Worker, level::ESubLevelType::Main), &main);
    EXPECT_EQ(Buildings().GetBuildingForWorkerType(EWorkerType::Worker, level::ESubLevelType::SubDown0), &lower);
    EXPECT_EQ(Buildings().GetBuildingForWorkerType(EWorkerType::Cloud, level::ESubLevelType::Main), nullptr);
}

}  // namespace
}  // namespace worker_test
