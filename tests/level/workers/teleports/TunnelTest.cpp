/*
 * Runs real workers along a row of waypoints through a tunnel built from a TeleporterMapEntity and
 * two child doors, and checks what the tunnel does to their visibility, speed and effects. The
 * fixture links the points, hangs the doors under the tunnel object, builds the level and injects
 * the tunnel last. The tests then send a worker to a position, step the simulation and read the
 * worker's view, its speed multipliers, the played effects and the count of tracked workers. A
 * derived fixture switches instant moving off before the shared setup runs, and the last test adds
 * two unusable tunnels beside the good one.
 */
#include "tests/level/workers/worker/WorkerFixture.h"

#include "tests/support/EffectsRig.h"
#include "level/workers/teleports/TeleportState.h"
#include "level/workers/teleports/TeleporterInstaller.h"
#include "level/workers/teleports/TeleporterMapEntity.h"
#include "platform/di/ObjectContext.h"
#include "platform/log/Debug.h"
#include "tests/support/LogRecorder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace worker_test {
namespace {

using level::TeleporterMapEntity;
using level::TeleportState;

// A row of seven waypoints, x = 0..6: outer 0, entrance 1, inside 2..4,
// entrance 5, outer 6. Entrance 1 lists its inside neighbour first, entrance
// 5 its outside one: the inside is found by the path between the entrances.
class TunnelTest : public WorkerFixture {
protected:
    // Links, doors and attachments are all in place before BuildLevel, and the tunnel is injected
    // only after it, so the entity finds a finished path when it looks for its inner points.
    void SetUp() override {
        for (int i = 0; i < 7; ++i) Add(Vector3(static_cast<float>(i), 0, 0));
        auto link = [this](int at, std::initializer_list<int> neighbours) {
            for (int n : neighbours) points[at]->ConnectedWayPoints.emplace_back(points[n]);
        };
        link(0, {1});
        link(1, {2, 0});
        link(2, {1, 3});
        link(3, {2, 4});
        link(4, {3, 5});
        link(5, {6, 4});
        link(6, {5});
        tunnel = &SceneObject::Create("Tunnel");
        tunnel->AddComponent<platform::di::ObjectContext>();
        tunnel->AddComponent<level::TeleporterInstaller>();
        entity = &tunnel->AddComponent<TeleporterMapEntity>();
        // Copied here once, so a derived fixture has to change the flag before this setup runs.
        entity->IsInstantMoving = instant;
        for (int at : {1, 5}) {
            SceneObject& door = SceneObject::Create(at == 1 ? "west" : "east");
            door.SetParent(tunnel);
            door.transform().SetPosition(points[at]->transform().position() + Vector3(0, 0.5f, 0));
            auto& state = door.AddComponent<TeleportState>();
            // Both ends share these names, so the played list tells start from finish but not west
            // from east.
            state.FXSettings.OnStarted = "in_fx";
            state.FXSettings.OnFinished = "out_fx";
            doors.push_back(&state);
            // Attached by writing to the waypoint's own list, as the level is not built yet; the
            // last test, which runs on a built level, goes through the path graph instead.
            points[at]->ConnectedGameObjects.emplace_back(tunnel);
        }
        effects.Install(container, {"in_fx", "out_fx"});
        BuildLevel();
        container.InjectGameObject(*tunnel);
    }
    std::vector<std::string> Played() const {
        std::vector<std::string> names;
        for (const auto& play : effects.Played()) names.push_back(play.Template);
        return names;
    }
    bool Visible(level::WorkerFacade& worker) { return worker.GetWorkerView()->GetVisibility(); }
    // Looks for the tunnel's multiplier by its id, so a boost from elsewhere does not count as
    // fast.
    bool Fast(level::WorkerFacade& worker) {
        for (const auto& m : worker.GetAllSpeedMultipliers()) {
            if (m.id == "teleport") return true;
        }
        return false;
    }

    bool instant = true;
    SceneObject* tunnel = nullptr;
    TeleporterMapEntity* entity = nullptr;
    // West first, then east, in the order of the setup loop.
    std::vector<TeleportState*> doors;
    test_support::EffectsRig effects;
};

TEST_F(TunnelTest, EntrancesFindTheirInsideWhateverTheNeighbourOrder) {
    ASSERT_EQ(entity->GetWayPoints().size(), 2u);
    level::TeleporterPart* west = doors[0]->GetTeleportPart();
    level::TeleporterPart* east = doors[1]->GetTeleportPart();
    ASSERT_NE(west, nullptr);
    ASSERT_NE(east, nullptr);
    EXPECT_EQ(west->InnerPoint.Get(), points[2]);
    EXPECT_EQ(west->OuterPoint.Get(), points[0]);
    // Entrance 5 lists 6 before 4, so taking the first neighbour as the inside would give 6 here,
    // while the same rule would pass for the west end.
    EXPECT_EQ(east->InnerPoint.Get(), points[4]);
    EXPECT_EQ(east->OuterPoint.Get(), points[6]);
    // Detached: the entrances no longer weigh in path search.
    EXPECT_FALSE(points[1]->IsAttached(tunnel));
    // An entrance and its two neighbours belong to the tunnel: 0, 1, 2 for the west and 4, 5, 6
    // for the east. Point 3 touches neither entrance.
    for (int i : {0, 1, 2, 4, 5, 6}) EXPECT_TRUE(points[i]->IsTeleport()) << i;
    EXPECT_FALSE(points[3]->IsTeleport());
}

TEST_F(TunnelTest, AWorkerWalksThroughHiddenAndComesOutWithTheEffects) {
    level::WorkerFacade& worker = MakeWorker(points[0]->transform().position());
    worker.GoToSpawnPoint(points[6]->transform().position());
    int framesInside = 0;
    // Ends just short of point 6 at x = 6, or after 600 steps, so a worker that gets stuck fails
    // the checks instead of hanging the test.
    for (int i = 0; i < 600 && worker.transform().position().x < 5.9f; ++i) {
        Step();
        // Point 3 is not a teleport point, so being hidden and fast here must carry over from the
        // points before it.
        if (worker.GetMovementController().GetLatestWayPoint() == points[3]) {
            ++framesInside;
            EXPECT_FALSE(Visible(worker));
            EXPECT_TRUE(Fast(worker));
        }
    }
    Step(30);
    // Without this, a worker that never had point 3 as its latest waypoint would pass with the
    // checks in the loop never run.
    EXPECT_GT(framesInside, 0);
    EXPECT_TRUE(Visible(worker));
    EXPECT_FALSE(Fast(worker));
    // The map form plays its start effect at the entrance and at every inner
    // point it reaches, its finish effect at the far entrance.
    EXPECT_THAT(Played(), ::testing::ElementsAre("in_fx", "in_fx", "in_fx", "out_fx"));
    EXPECT_EQ(entity->TrackedCount(), 1);  // tracked as outside at the far end
}

TEST_F(TunnelTest, AWorkerThatTurnsBackAtTheEntranceIsShownAgain) {
    level::WorkerFacade& worker = MakeWorker(points[0]->transform().position());
    worker.GoToSpawnPoint(points[1]->transform().position());
    Step(120);
    // The entrance is the worker's destination, so it stands there hidden without having gone
    // inside.
    EXPECT_FALSE(Visible(worker));
    worker.GoToSpawnPoint(points[0]->transform().position());
    Step(120);
    EXPECT_TRUE(Visible(worker));
    // Turning back has to take off the speed multiplier as well as the hiding, or the worker would
    // stay fast outside.
    EXPECT_FALSE(Fast(worker));
}

TEST_F(TunnelTest, ADestroyedWorkerIsNoLongerTracked) {
    level::WorkerFacade& worker = MakeWorker(points[0]->transform().position());
    worker.GoToSpawnPoint(points[1]->transform().position());
    Step(120);
    // Shows that the worker was tracked, so the zero below comes from its destruction.
    EXPECT_EQ(entity->TrackedCount(), 1);
    platform::engine::Object::Destroy(&worker.gameObject());
    // The count is read after one more step, not straight after Destroy.
    Step();
    EXPECT_EQ(entity->TrackedCount(), 0);
}

class SlowTunnelTest : public TunnelTest {
protected:
    void SetUp() override {
        // Must come before the shared setup, which hands the flag to the entity.
        instant = false;
        TunnelTest::SetUp();
    }
};

TEST_F(SlowTunnelTest, WithoutInstantMovingABoostedWorkerWalksAtBaseSpeedInside) {
    level::WorkerFacade& worker = MakeWorker(points[0]->transform().position());
    worker.AddSpeedMultiplier({level::WorkerSpeedMultiplierType::Movement, "boost", 2.0f, false, 0.0f});
    worker.GoToSpawnPoint(points[6]->transform().position());
    // Stops in the middle of the tunnel, within half a unit of point 3, so the speed is read well
    // away from both entrances.
    for (int i = 0; i < 600 && !(worker.transform().position().x > 2.5f && worker.transform().position().x < 3.5f); ++i) {
        Step();
    }
    // The worker carries a factor of 2, yet the effective one is 1 in here, which leaves the plain
    // speed of 2.
    EXPECT_FLOAT_EQ(worker.GetMovementMultiplier(), 1.0f);
    EXPECT_FLOAT_EQ(worker.GetSpeed(), 2.0f);
}

TEST_F(TunnelTest, AnEntranceWithOneNeighbourOrATunnelWithoutStatesIsInertAndLogged) {
    auto log = std::make_shared<test_support::LogRecorder>();
    // In place before the two tunnels are made and injected, so that their errors reach the
    // recorder.
    platform::log::ScopedLogHandler scope(log);
    auto& graph = container.Resolve<level::IPathGraph>();
    // Builds one more tunnel on a waypoint of the finished level, with or without a door, and
    // leaves the injection to the caller.
    auto make = [&](const char* name, int at, bool withState) {
        SceneObject& object = SceneObject::Create(name);
        object.AddComponent<platform::di::ObjectContext>();
        object.AddComponent<level::TeleporterInstaller>();
        if (withState) {
            SceneObject& door = SceneObject::Create("door");
            door.SetParent(&object);
            door.AddComponent<TeleportState>();
        }
        graph.ToggleGameObjectAttachment(points[at], &object, true);
        return &object.AddComponent<TeleporterMapEntity>();
    };
    // Point 0 has 1 as its only neighbour, so there is no pair to split into inside and outside.
    TeleporterMapEntity* deadEnd = make("DeadEnd", 0, true);
    // Point 3 has two neighbours, so what this tunnel lacks is a door state.
    TeleporterMapEntity* bare = make("Bare", 3, false);
    container.InjectGameObject(deadEnd->gameObject());
    container.InjectGameObject(bare->gameObject());
    std::vector<std::string> errors;
    for (const auto& entry : log->entries) {
        if (entry.type == platform::log::LogType::Error) errors.push_back(entry.message);
    }
    // Has to stop the test on failure, as the next lines index both entries. They come in
    // injection order, DeadEnd first.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("DeadEnd"), std::string::npos);
    EXPECT_NE(errors[1].find("Bare"), std::string::npos);
    EXPECT_FALSE(points[3]->IsTeleport());
    // The dead end's waypoint stays the good tunnel's outer point.
    EXPECT_EQ(points[0]->GetTeleport(), static_cast<level::ITeleport*>(entity));
    level::WorkerFacade& worker = MakeWorker(points[2]->transform().position());
    worker.GoToSpawnPoint(points[4]->transform().position());
    // The walk from 2 to 4 crosses point 3, where the bare tunnel was attached.
    EXPECT_NO_THROW(Step(120));
}

}  // namespace
}  // namespace worker_test
