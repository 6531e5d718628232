// The scene installer binds one graph over the active waypoints below its
// object, with PathChangedSignal declared on the scene's bus.

#include "PathFixture.h"

#include "level/workers/paths/PathServiceInstaller.h"
#include "platform/di/DiContainer.h"

#include <gtest/gtest.h>

namespace paths_test {
namespace {

using PathServiceInstallerTest = test_support::HostFixture;

TEST_F(PathServiceInstallerTest, BindsOneGraphOverTheActiveWaypointsInHierarchyOrder) {
    SceneObject& root = SceneObject::Create("PathService");
    auto make = [&](const char* name, SceneObject* parent, Vector3 at) -> level::WayPoint& {
        SceneObject& object = SceneObject::Create(name);
        object.SetParent(parent);
        object.transform().SetPosition(at);
        return object.AddComponent<level::WayPoint>();
    };
    level::WayPoint& a = make("a", &root, {0, 0});
    SceneObject& group = SceneObject::Create("group");
    group.SetParent(&root);
    level::WayPoint& b = make("b", &group, {1, 0});
    // This one sits third in the hierarchy but is switched off before the installer runs. It
    // therefore takes no index, and c moves up to index 2, which is why the count below is 3 and
    // the search to 2 ends at c.
    level::WayPoint& hidden = make("hidden", &root, {2, 0});
    hidden.gameObject().SetActive(false);
    level::WayPoint& c = make("c", &root, {3, 0});
    a.ConnectedWayPoints.emplace_back(&b);
    b.ConnectedWayPoints.emplace_back(&c);
    // With no parent it lies outside the installer's object, so although active it must not raise
    // the count to 4.
    make("outside", nullptr, {9, 9});

    auto& installer = root.AddComponent<level::PathServiceInstaller>();
    platform::di::DiContainer container;
    container.Install(installer);
    container.Build();
    auto& graph = container.Resolve<level::IPathGraph>();
    // Both the interface and the concrete type have to lead to the same instance. Two separate
    // graphs would each keep their own attachments and answer differently.
    EXPECT_EQ(&graph, &container.Resolve<level::PathGraph>());
    EXPECT_EQ(container.Resolve<level::PathGraph>().WayPointCount(), 3);
    EXPECT_EQ(graph.GetWayPointIndex(&b), 1);
    EXPECT_EQ(graph.GetWayPointIndex(&hidden), -1);
    EXPECT_TRUE(container.Bus().IsDeclared<level::PathChangedSignal>());
    // The links run one way only, a to b to c, so this search from 0 to 2 follows them forwards
    // through the nested b.
    EXPECT_EQ(graph.SearchPath(0, 2)->PathStatus, level::Path::EPathStatus::Ok);
}

}  // namespace
}  // namespace paths_test
