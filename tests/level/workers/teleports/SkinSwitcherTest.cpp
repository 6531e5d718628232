/*
 * Walks workers across a switcher waypoint and checks which skins they wear afterwards. The
 * fixture lays out four waypoints with the switcher on the middle one, gives it a settings entry
 * for one worker type and injects it once the level is built. Each test then sends a worker from
 * side to side and compares its skin pointers with the shared settings objects. The expected skin
 * depends on the walks before it, since a worker keeps what it last put on.
 */
#include "tests/level/workers/worker/WorkerFixture.h"

#include "level/workers/teleports/SkinSwitcherEntity.h"
#include "level/workers/teleports/SkinSwitcherInstaller.h"
#include "level/workers/view/SkeletonSkin.h"
#include "platform/di/ObjectContext.h"
#include "platform/log/Debug.h"
#include "tests/support/LogRecorder.h"

#include <gtest/gtest.h>

namespace worker_test {
namespace {

// Red side at x = 0, the switcher at 2, blue side at 4; a third neighbour of
// the switcher at (2, 2).
class SkinSwitcherTest : public WorkerFixture {
protected:
    void SetUp() override {
        for (Vector3 at : {Vector3(0, 0, 0), Vector3(2, 0, 0), Vector3(4, 0, 0), Vector3(2, 2, 0)}) Add(at);
        auto link = [this](int a, int b) {
            points[a]->ConnectedWayPoints.emplace_back(points[b]);
            points[b]->ConnectedWayPoints.emplace_back(points[a]);
        };
        // The order of these links matters: waypoint 0 has to be the first neighbour of 1, because
        // the two swaps below count from the first neighbour.
        link(1, 0);
        link(1, 2);
        link(1, 3);
        BuildLevel();
        SceneObject& gate = SceneObject::Create("Gate");
        gate.transform().SetPosition(points[1]->transform().position());
        gate.AddComponent<platform::di::ObjectContext>();
        gate.AddComponent<level::SkinSwitcherInstaller>();
        switcher = &gate.AddComponent<level::SkinSwitcherEntity>();
        switcher->SetWayPoints(points[1], nullptr, nullptr);
        switcher->AttachBlueRedPoint();  // blue = first neighbour (red side's), so swap once more
        switcher->AttachBlueRedPoint();
        level::SkinSwitcherSettings settings;
        settings.WorkerType = level::EWorkerType::Worker;
        settings.BlueSimpleSkin = blueSimple;
        settings.BlueSuperSkin = blueSuper;
        settings.RedSimpleSkin = redSimple;
        settings.RedSuperSkin = redSuper;
        // Only the plain worker type gets an entry, and the test with another type relies on that
        // gap.
        switcher->SkinSwitcherSettings.push_back(settings);
        container.InjectGameObject(gate);
    }
    // Returns after three simulated seconds whether or not the worker has arrived, so the longest
    // walk here, 4 units from 0 to 2, has to fit into that time.
    void WalkTo(level::WorkerFacade& worker, int at) {
        worker.GoToSpawnPoint(points[at]->transform().position());
        StepSeconds(3.0f);
    }

    std::shared_ptr<level::WorkerSkinSettings> blueSimple = std::make_shared<level::WorkerSkinSettings>();
    std::shared_ptr<level::WorkerSkinSettings> blueSuper = std::make_shared<level::WorkerSkinSettings>();
    std::shared_ptr<level::WorkerSkinSettings> redSimple = std::make_shared<level::WorkerSkinSettings>();
    std::shared_ptr<level::WorkerSkinSettings> redSuper = std::make_shared<level::WorkerSkinSettings>();
    level::SkinSwitcherEntity* switcher = nullptr;
};

TEST_F(SkinSwitcherTest, WorkersTakeTheColoursOfTheSideTheyHeadTo) {
    // The switcher marks its waypoint as a teleport without attaching itself there as an object,
    // so it does not stand in the way of paths.
    EXPECT_TRUE(points[1]->IsTeleport());
    EXPECT_FALSE(points[1]->IsAttached(&switcher->gameObject()));
    level::WorkerFacade& worker = MakeWorker(points[0]->transform().position());
    WalkTo(worker, 2);
    EXPECT_EQ(worker.SimpleSkeletonSkin, blueSimple);
    EXPECT_EQ(worker.SuperSkeletonSkin, blueSuper);
    WalkTo(worker, 0);
    EXPECT_EQ(worker.SimpleSkeletonSkin, redSimple);
    // Red side to the third neighbour: blue; from there on: the skins stay.
    WalkTo(worker, 3);
    EXPECT_EQ(worker.SimpleSkeletonSkin, blueSimple);
    WalkTo(worker, 2);
    EXPECT_EQ(worker.SimpleSkeletonSkin, blueSimple);
}

TEST_F(SkinSwitcherTest, AWorkerTypeWithoutSkinsIsLoggedAndKeepsItsOwn) {
    auto log = std::make_shared<test_support::LogRecorder>();
    platform::log::ScopedLogHandler scope(log);
    level::WorkerFacade& worker = MakeWorker(points[0]->transform().position());
    // The type is changed before the walk, since the switcher looks up skins when the worker
    // passes it. The log handler has to be in place by then too.
    worker.WorkerType = level::EWorkerType::Cop;
    WalkTo(worker, 2);
    // The worker had no skin before the walk, so keeping its own means the pointer is still null.
    EXPECT_EQ(worker.SimpleSkeletonSkin, nullptr);
    bool logged = false;
    for (const auto& entry : log->entries) logged = logged || entry.message.find("Skin for type Cop no found!!!") != std::string::npos;
    EXPECT_TRUE(logged);
}

}  // namespace
}  // namespace worker_test
