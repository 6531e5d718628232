// Presses on empty ground: the nearest worker walks to the waypoint there,
// unless one of the rules of the handler refuses the press.

#include "tests/app/InputFixture.h"

#include "app/input/EmptyInputHandler.h"
#include "app/pause/GamePauseManager.h"
#include "level/interactables/IInteractableTarget.h"
#include "level/tasks/ICancelCommandFactory.h"
#include "level/workers/IPathGraph.h"
#include "level/workers/IWorkerManager.h"
#include "meta/economy/BonusSignals.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace app_test {
namespace {

using platform::engine::Vector2;
using platform::engine::Vector3;

class FakeGraph : public level::IPathGraph {
public:
    float AverageDistanceBetweenPoints() const override { return 2.0f; }
    std::optional<level::WayPoint> GetMainWayPoint(const Vector3& p) const override {
        std::optional<level::WayPoint> best;
        for (const Vector3& point : points) {
            if (!best || Vector2::Distance(Vector2(point.x, point.y), Vector2(p.x, p.y)) <
                             Vector2::Distance(Vector2(best->Position.x, best->Position.y), Vector2(p.x, p.y))) {
                best = level::WayPoint{point};
            }
        }
        return best;
    }
    level::Path SearchPathFull(const Vector3&, const Vector3&, bool) const override { return {status}; }
    std::vector<Vector3> points{{0, 0, 0}, {10, 0, 0}};
    level::EPathStatus status = level::EPathStatus::Ok;
};

class FakeWorkers : public level::IWorkerManager {
public:
    level::IWorker* GetNearestWorker(level::EWorkerType, const Vector3&) override { return worker; }
    level::IWorker* worker = nullptr;
};

class FakeCancelFactory : public level::ICancelCommandFactory {
public:
    void Create(level::ECancelCommandType type, std::vector<std::any> args) override {
        created.push_back(type);
        EXPECT_EQ(args.size(), 1u);
    }
    std::vector<level::ECancelCommandType> created;
};

class FakeInput : public app::IInputManager {
public:
    Vector3 GetPointerPosition() const override { return {}; }
    bool IsPointerDown() const override { return false; }
    bool IsObjectAllowed(const platform::engine::SceneObject*) const override { return true; }
    bool IsPointerOverUI() const override { return overUI; }
    void SetFilters(std::vector<app::MapObjectRef>) override {}
    bool overUI = false;
};

class Interactable : public platform::engine::Behaviour, public level::IInteractableTarget {};

class EmptyInputTest : public test_support::HostFixture {
protected:
    EmptyInputTest() : pause(bus) {
        bus.DeclareSignal<app::GamePauseChangedSignal>();
        bus.DeclareSignal<app::InputPreDownSignal>();
        bus.DeclareSignal<app::InputToggleSignal>();
        bus.DeclareSignal<meta::StartBonusSignal>();
        bus.DeclareSignal<meta::StopBonusSignal>();
        bus.DeclareSignal<meta::CancelBonusSignal>();
        auto& object = platform::engine::SceneObject::Create("worker");
        object.transform().SetPosition(Vector3(5, 5, 0));
        worker = &object.AddComponent<WorkerTarget>();
        workers.worker = worker;
        handler = std::make_unique<app::EmptyInputHandler>(pause, gameState, graph, bus, workers, input, cancels);
    }
    ~EmptyInputTest() override { handler->Dispose(); }

    void Press(Vector2 at, app::MapObjectRef object = {}) { bus.Fire(app::InputPreDownSignal{object, at}); }
    bool Sent() const { return !worker->sentTo.empty(); }

    platform::signals::SignalBus bus;
    app::GamePauseManager pause;
    FixedGameState gameState;
    FakeGraph graph;
    FakeWorkers workers;
    FakeInput input;
    FakeCancelFactory cancels;
    WorkerTarget* worker = nullptr;
    std::unique_ptr<app::EmptyInputHandler> handler;
};

TEST_F(EmptyInputTest, SendsNearestWorkerToWaypoint) {
    Press({1, 0.5f});
    ASSERT_EQ(worker->sentTo.size(), 1u);
    EXPECT_EQ(worker->sentTo[0].x, 0.0f);
    EXPECT_THAT(cancels.created, ::testing::ElementsAre(level::ECancelCommandType::Move));
}

TEST_F(EmptyInputTest, RefusedPresses) {
    auto& building = platform::engine::SceneObject::Create("building");
    building.AddComponent<Interactable>();
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"over the interface", [&] { input.overUI = true; }},
        {"not in Gameplay", [&] { gameState.state = save::GameState::PreGameplay; }},
        {"paused", [&] { pause.SetGamePaused(true); }},
        {"hammer active", [&] { bus.Fire(meta::StartBonusSignal{core::BonusType::MultifunctionalHammer}); }},
        {"input toggled off", [&] { bus.Fire(app::InputToggleSignal{true}); }},
        {"far from every waypoint", [&] { graph.points = {{4, 0, 0}}; }},
        {"no waypoint", [&] { graph.points.clear(); }},
        {"no worker", [&] { workers.worker = nullptr; }},
        {"worker already there", [&] { worker->gameObject().transform().SetPosition(Vector3(0.05f, 0, 0)); }},
        {"no full path", [&] { graph.status = level::EPathStatus::Blocked; }},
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
        graph = FakeGraph{};
        workers.worker = worker;
        worker->gameObject().transform().SetPosition(Vector3(5, 5, 0));
    }
    Press({1, 0.5f}, building);
    Press({1, 0.5f}, worker->gameObject());
    EXPECT_FALSE(Sent());
    EXPECT_TRUE(cancels.created.empty());
}

TEST_F(EmptyInputTest, HammerFlagFollowsOnlyTheHammer) {
    bus.Fire(meta::StartBonusSignal{core::BonusType::Acceleration});
    EXPECT_FALSE(handler->isStartHammerBonus());
    bus.Fire(meta::StartBonusSignal{core::BonusType::MultifunctionalHammer});
    bus.Fire(meta::StopBonusSignal{core::BonusType::Acceleration});
    EXPECT_TRUE(handler->isStartHammerBonus());
    bus.Fire(meta::CancelBonusSignal{core::BonusType::MultifunctionalHammer});
    EXPECT_FALSE(handler->isStartHammerBonus());
}

}  // namespace
}  // namespace app_test
