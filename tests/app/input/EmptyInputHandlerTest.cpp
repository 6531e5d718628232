// Presses on empty ground: the nearest worker walks to the waypoint there,
// unless one of the rules of the handler refuses the press.

#include "tests/app/InputFixture.h"

#include "app/input/EmptyInputHandler.h"
#include "app/pause/GamePauseManager.h"
#include "level/interactables/providers/IInteractableTarget.h"
#include "level/tasks/cancel/CancelCommand.h"
#include "level/tasks/cancel/CancelCommandFactory.h"
#include "level/tasks/cancel/CancelSignals.h"
#include "level/tasks/manager/ITaskCancelControl.h"
#include "level/workers/paths/IPathGraph.h"
#include "level/workers/paths/WayPoint.h"
#include "level/workers/manager/WorkerCreatedSignal.h"
#include "level/workers/manager/WorkerManager.h"
#include "platform/di/DiContainer.h"
#include "tests/support/StubInteractableTarget.h"
#include "meta/economy/BonusSignals.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace app_test {
namespace {

using platform::engine::Vector2;
using platform::engine::Vector3;

// Answers the two questions the handler asks from a list of points; the
// waypoints are scene objects made on demand.
class FakeGraph : public level::IPathGraph {
public:
    // The answer lies between the distances used below: the accepted press is 1.12 from its
    // waypoint and the one refused as too far is 3.04 away.
    float AverageDistanceBetweenPoints() const override { return 2.0f; }
    // Finds the nearest point by x and y and ignores z. Made moves each waypoint to its current
    // point before the comparison, so the position of best is up to date. The strict comparison
    // keeps the earlier point on a tie, and an empty list gives null, which the no waypoint case
    // relies on.
    level::WayPoint* GetMainWayPoint(const Vector3& p) const override {
        level::WayPoint* best = nullptr;
        for (std::size_t i = 0; i < points.size(); ++i) {
            level::WayPoint* wp = Made(i);
            const Vector3& point = points[i];
            if (best == nullptr || Vector2::Distance(Vector2(point.x, point.y), Vector2(p.x, p.y)) <
                                       Vector2::Distance(Vector2(best->transform().position().x,
                                                                 best->transform().position().y),
                                                         Vector2(p.x, p.y))) {
                best = wp;
            }
        }
        return best;
    }
    // Builds a new path on each call from the current status, so a test can change status after
    // the handler exists. The list of waypoints is empty, which leaves the status as the only
    // information in the answer.
    level::PathPtr SearchPathFull(const Vector3&, const Vector3&, bool) override {
        return std::make_shared<const level::Path>(status, std::vector<level::WayPoint*>{});
    }
    level::PathPtr SearchPath(int, int, bool) override { return nullptr; }
    // The registry measures its workers by this; any finite length will do.
    level::PathPtr SearchPath(const Vector3&, const Vector3&, bool) override {
        // Needs at least two entries in points, since Made indexes the list directly.
        return std::make_shared<const level::Path>(level::Path::EPathStatus::Ok,
                                                   std::vector<level::WayPoint*>{Made(0), Made(1)});
    }
    level::PathPtr SearchPath(const level::WayPoint*, const level::WayPoint*, bool) override { return nullptr; }
    level::PathPtr SearchPathFull(int, int, bool) override { return nullptr; }
    level::WayPoint* GetWayPoint(const platform::engine::SceneObject*) const override { return nullptr; }
    std::vector<level::WayPoint*> GetWayPoints(const platform::engine::SceneObject*) const override { return {}; }
    level::WayPoint* GetWayPoint(const Vector3&) const override { return nullptr; }
    level::WayPoint* GetWayPoint(int) const override { return nullptr; }
    level::WayPoint* GetWorkerWayPoint(const platform::engine::SceneObject&) const override { return nullptr; }
    int GetWayPointIndex(const platform::engine::SceneObject*) const override { return -1; }
    int GetWayPointIndex(const level::WayPoint*) const override { return -1; }
    void ToggleGameObjectAttachment(level::WayPoint*, platform::engine::SceneObject*, bool) override {}
    bool IsPathOk(int, int) override { return false; }
    const std::unordered_map<const level::WayPoint*, int>& GetWaypointsWeightDictionary() const override {
        return weights;
    }

    // A press at (1, 0.5) is nearest to the first of these; the second gives the search something
    // to reject.
    std::vector<Vector3> points{{0, 0, 0}, {10, 0, 0}};
    // Read by the full search alone. The search between two positions above stays Ok whatever is
    // set here, so a blocked path does not change how workers are measured.
    level::Path::EPathStatus status = level::Path::EPathStatus::Ok;

private:
    // Creates waypoints up to index i on first use and sets the position on every call, so new
    // coordinates in points reach waypoints that already exist. Requires i to be a valid index of
    // points.
    level::WayPoint* Made(std::size_t i) const {
        while (made.size() <= i) {
            made.push_back(&platform::engine::SceneObject::Create("wp").AddComponent<level::WayPoint>());
        }
        made[i]->transform().SetPosition(points[i]);
        return made[i];
    }
    // Mutable because the const queries create waypoints on demand. Entry i belongs to points[i];
    // the pointers are plain, and the fake deletes none of them.
    mutable std::vector<level::WayPoint*> made;
    std::unordered_map<const level::WayPoint*, int> weights;
};

// The real factory; the commands it announces are recorded by kind and worker.
class RecordedCancels {
public:
    // The factory takes a way to reach the task control instead of the control itself. The one
    // given here throws, so a test that strays into task cancelling fails loudly.
    explicit RecordedCancels(platform::signals::SignalBus& bus)
        : factory(bus, []() -> level::ITaskCancelControl& { throw std::logic_error("no task manager here"); }) {
        // Declared here ahead of the subscription, which is why EmptyInputTest leaves this signal
        // out of its own list.
        bus.DeclareSignal<level::CancelCommandCreatedSignal>();
        token = bus.Subscribe<level::CancelCommandCreatedSignal>([this](const level::CancelCommandCreatedSignal& s) {
            created.push_back(s.CancelCommand->GetCommandType());
            workers.push_back(s.CancelCommand->GetWorker());
        });
    }
    level::CancelCommandFactory factory;
    platform::signals::SubscriptionToken token;
    std::vector<level::ECancelCommandType> created;
    // Kept as bare addresses for comparing identity; they are not dereferenced.
    std::vector<const void*> workers;
};

// Gives fixed answers to everything except overUI. Every object is allowed and filters are
// ignored, so no refusal below can come from a filter.
class FakeInput : public app::IInputManager {
public:
    Vector3 GetPointerPosition() const override { return {}; }
    bool IsPointerDown() const override { return false; }
    bool IsObjectAllowed(const platform::engine::SceneObject*) const override { return true; }
    bool IsPointerOverUI() const override { return overUI; }
    void SetFilters(std::vector<app::MapObjectRef>) override {}
    bool overUI = false;
};

// Stands for a building that can be pressed: a scene component that is an interactable target at
// the same time, so a press on its object is not a press on empty ground.
class Interactable : public platform::engine::Behaviour, public test_support::StubInteractableTarget {
public:
    platform::engine::SceneObject* GetGameObject() override { return &gameObject(); }
};

// Joins the real handler, pause manager and worker manager to a fake graph, input and game state.
// Tests act by firing signals on the bus and read the outcome from the worker's sentTo list and
// the recorded cancel commands.
class EmptyInputTest : public test_support::HostFixture {
protected:
    EmptyInputTest() : pause(bus), workers(factory, graph, bus), cancels(bus) {
        bus.DeclareSignal<app::GamePauseChangedSignal>();
        bus.DeclareSignal<app::InputPreDownSignal>();
        bus.DeclareSignal<app::InputToggleSignal>();
        bus.DeclareSignal<meta::StartBonusSignal>();
        bus.DeclareSignal<meta::StopBonusSignal>();
        bus.DeclareSignal<meta::CancelBonusSignal>();
        auto& object = platform::engine::SceneObject::Create("worker");
        // Well away from both waypoints, so the worker has somewhere to go and does not count as
        // already there.
        object.transform().SetPosition(Vector3(5, 5, 0));
        worker = &object.AddComponent<WorkerTarget>();
        bus.DeclareSignal<level::WorkerCreatedSignal>();
        workers.RegisterWorker(*worker);
        // Comes last, when its signals are declared and the worker is registered.
        handler = std::make_unique<app::EmptyInputHandler>(pause, gameState, graph, bus, workers, input, cancels.factory);
    }
    // The body of a destructor runs before the members are destroyed, so the handler is disposed
    // while the bus, graph and managers it was given still exist.
    ~EmptyInputTest() override { handler->Dispose(); }

    // Leaving out the object means a press on empty ground.
    void Press(Vector2 at, app::MapObjectRef object = {}) { bus.Fire(app::InputPreDownSignal{object, at}); }
    // Nothing empties sentTo, so this stays true after the first move. A check that it is false
    // therefore covers every earlier press of the test too.
    bool Sent() const { return !worker->sentTo.empty(); }

    // Declared first because members are built in declaration order, and pause, workers and
    // cancels take the bus in their constructors.
    platform::signals::SignalBus bus;
    app::GamePauseManager pause;
    FixedGameState gameState;
    FakeGraph graph;
    platform::di::DiContainer unused;
    level::WorkerFromPrefabFactory factory{unused};
    level::WorkerManager workers;
    FakeInput input;
    RecordedCancels cancels;
    WorkerTarget* worker = nullptr;
    std::unique_ptr<app::EmptyInputHandler> handler;
};

TEST_F(EmptyInputTest, SendsNearestWorkerToWaypoint) {
    // The press is about 1.12 from the waypoint at (0, 0) and about 9.01 from the one at (10, 0),
    // so the worker is sent to x = 0.
    Press({1, 0.5f});
    ASSERT_EQ(worker->sentTo.size(), 1u);
    EXPECT_EQ(worker->sentTo[0].x, 0.0f);
    EXPECT_THAT(cancels.created, ::testing::ElementsAre(level::ECancelCommandType::Move));
    // The cast to IWorker comes first on purpose. In a class with several bases, that part may sit
    // at a different address from the whole object, and a direct conversion to void would then not
    // match.
    EXPECT_THAT(cancels.workers, ::testing::ElementsAre(static_cast<const void*>(static_cast<level::IWorker*>(worker))));
}

TEST_F(EmptyInputTest, RefusedPresses) {
    auto& building = platform::engine::SceneObject::Create("building");
    building.AddComponent<Interactable>();
    // Each entry spoils one condition of a press that SendsNearestWorkerToWaypoint shows to work,
    // so the refusal has one cause. For instance, a sole waypoint at (4, 0) is sqrt(9.25), about
    // 3.04, from the press, and a worker at (0.05, 0) is already within 0.05 of its goal.
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"over the interface", [&] { input.overUI = true; }},
        {"not in Gameplay", [&] { gameState.state = save::GameState::PreGameplay; }},
        {"paused", [&] { pause.SetGamePaused(true); }},
        {"hammer active", [&] { bus.Fire(meta::StartBonusSignal{core::BonusType::MultifunctionalHammer}); }},
        {"input toggled off", [&] { bus.Fire(app::InputToggleSignal{true}); }},
        {"far from every waypoint", [&] { graph.points = {{4, 0, 0}}; }},
        {"no waypoint", [&] { graph.points.clear(); }},
        {"no worker", [&] { workers.RemoveWorker(*worker); }},
        {"worker already there", [&] { worker->gameObject().transform().SetPosition(Vector3(0.05f, 0, 0)); }},
        {"no full path", [&] { graph.status = level::Path::EPathStatus::Blocked; }},
    };
    for (const auto& [name, arrange] : cases) {
        SCOPED_TRACE(name);
        arrange();
        Press({1, 0.5f});
        EXPECT_FALSE(Sent());
        // Undo for the next case.
        input.overUI = false;
        gameState.state = save::GameState::Gameplay;
        pause.SetGamePaused(false);
        bus.Fire(meta::StopBonusSignal{core::BonusType::MultifunctionalHammer});
        bus.Fire(app::InputToggleSignal{false});
        // Assigns into the same object, since the handler and the worker manager were given this
        // graph. Points, status and the list of made waypoints all start afresh.
        graph = FakeGraph{};
        // Runs after every case although one alone removes the worker, so the loop also relies on
        // a repeated registration being accepted.
        workers.RegisterWorker(*worker);
        worker->gameObject().transform().SetPosition(Vector3(5, 5, 0));
    }
    // All conditions are back to normal here, so the pressed object itself must be the reason for
    // refusing: first an interactable building, then the worker.
    Press({1, 0.5f}, building);
    Press({1, 0.5f}, worker->gameObject());
    EXPECT_FALSE(Sent());
    // A refused press must not announce a cancel command either, or a worker would lose its task
    // without being sent anywhere.
    EXPECT_TRUE(cancels.created.empty());
}

TEST_F(EmptyInputTest, HammerFlagFollowsOnlyTheHammer) {
    bus.Fire(meta::StartBonusSignal{core::BonusType::Acceleration});
    EXPECT_FALSE(handler->isStartHammerBonus());
    bus.Fire(meta::StartBonusSignal{core::BonusType::MultifunctionalHammer});
    // The end of another bonus must leave the flag set, so the handler has to compare the bonus
    // type on stop as well as on start.
    bus.Fire(meta::StopBonusSignal{core::BonusType::Acceleration});
    EXPECT_TRUE(handler->isStartHammerBonus());
    // Cancelling clears the flag just as stopping does; RefusedPresses uses the stop signal
    // between its cases.
    bus.Fire(meta::CancelBonusSignal{core::BonusType::MultifunctionalHammer});
    EXPECT_FALSE(handler->isStartHammerBonus());
}

}  // namespace
}  // namespace app_test
