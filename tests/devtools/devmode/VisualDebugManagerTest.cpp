// The visual debugging markers as the level scene binds them: keyed labels
// and points from the installer's two templates, moved and relabelled in
// place, returned to their pools by Clear, and what the path search draws
// through them when a test sets its debug flag.

#include "devtools/devmode/DevModeManager.h"
#include "devtools/devmode/VisualDebugComponents.h"
#include "devtools/devmode/VisualDebugManager.h"
#include "devtools/devmode/VisualDebugManagerInstaller.h"
#include "devtools/harness/TestPathUtils.h"
#include "level/workers/paths/PathChangedSignal.h"
#include "level/workers/paths/PathGraph.h"
#include "level/workers/paths/WayPoint.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Transform.h"
#include "tests/support/HostFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace devtools_test {
namespace {

using devtools::DebugPoint;
using devtools::DebugTextItem;
using devtools::VisualDebugManager;
using platform::engine::Color;
using platform::engine::Vector3;

// Draws keyed labels and points through a manager resolved from a container and checks the markers
// behind them by address, text, colour, position and pool count. Build has to come first in a
// test, since Manager, Points and Labels dereference the container it makes. Manager and pools are
// resolved from that one container, so what is drawn through the manager shows in the pools'
// counts. TearDown disposes of the container before the host itself goes down.
class VisualDebugManagerTest : public test_support::HostFixture {
protected:
    // The component types are registered before a test body runs, so they are known by the time
    // Build runs the installer.
    VisualDebugManagerTest() { devtools::RegisterVisualDebugComponents(host().Components()); }

    // The level scene's container with developer mode as given.
    platform::di::DiContainer& Build(bool devMode) {
        // The flag is set before Install and Build, because what gets bound depends on it.
        devModeManager.DevModeFlag = devMode;
        // A second Build in the same test destroys the earlier container here, so nothing resolved
        // from that one may be used afterwards.
        container = std::make_unique<platform::di::DiContainer>();
        container->Bind<devtools::DevModeManager>().FromInstance(devModeManager);
        container->Install<devtools::VisualDebugManagerInstaller>();
        container->Build();
        return *container;
    }
    VisualDebugManager& Manager() { return container->Resolve<VisualDebugManager>(); }
    DebugPoint::Pool& Points() { return container->Resolve<DebugPoint::Pool>(); }
    DebugTextItem::Pool& Labels() { return container->Resolve<DebugTextItem::Pool>(); }

    void TearDown() override {
        // The pointer is still null if a test never called Build.
        if (container) container->Dispose();
        HostFixture::TearDown();
    }

    // Declared before the container that is given it, so it is destroyed after the container:
    // members go in reverse order.
    devtools::DevModeManager devModeManager;
    std::unique_ptr<platform::di::DiContainer> container;
};

// With the flag off, both the interface and a pool must resolve to null. With it on, the interface
// and the concrete type must give the same object, or callers holding one would not see the
// markers of the other.
TEST_F(VisualDebugManagerTest, OnlyDeveloperModeBindsTheManagerAndItsPools) {
    Build(false);
    EXPECT_EQ(container->TryResolve<devtools::IVisualDebugManager>(), nullptr);
    EXPECT_EQ(container->TryResolve<DebugPoint::Pool>(), nullptr);
    Build(true);
    EXPECT_EQ(container->TryResolve<devtools::IVisualDebugManager>(), &Manager());
}

TEST_F(VisualDebugManagerTest, ACaseDrawnAgainMovesRelabelsAndRecoloursTheSameMarker) {
    Build(true);
    Manager().DebugPoint("p", {1, 2, 0}, "first", {1, 0, 0, 1});
    // Kept to compare with the lookup after the second draw: a marker respawned under the same key
    // would have another address.
    DebugPoint* point = Manager().FindPoint("p");
    ASSERT_NE(point, nullptr);
    Manager().DebugPoint("p", {3, 4, 0}, "second", {0, 0, 1, 1});
    Step();
    EXPECT_EQ(Manager().FindPoint("p"), point);
    EXPECT_EQ(Manager().PointCount(), 1);
    // PointCount is the manager's view and NumActive the pool's. Both at 1 rule out a second
    // marker that was spawned and then forgotten by the manager.
    EXPECT_EQ(Points().NumActive(), 1);
    EXPECT_TRUE(point->gameObject().activeInHierarchy());
    EXPECT_EQ(point->transform().position(), Vector3(3, 4, 0));
    EXPECT_EQ(point->Text(), "second");
    EXPECT_EQ(point->Color(), Color(0, 0, 1, 1));

    // Labels follow the same rule as points: the second call on a key must move and rewrite the
    // first marker.
    Manager().DebugLabel("l", {5, 6, 0}, "a");
    Manager().DebugLabel("l", {7, 8, 0}, "b");
    DebugTextItem* label = Manager().FindLabel("l");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(Labels().NumActive(), 1);
    EXPECT_EQ(label->transform().position(), Vector3(7, 8, 0));
    EXPECT_EQ(label->Text(), "b");
}

// Labels and points keep separate key spaces, so "k" names one marker of each kind and neither
// call may overwrite the other's text or object.
TEST_F(VisualDebugManagerTest, ALabelAndAPointShareAKeyAndClearReturnsBothToTheirPools) {
    Build(true);
    Manager().DebugLabel("k", {0, 0, 0}, "label");
    Manager().DebugPoint("k", {1, 0, 0}, "point", {0, 1, 0, 1});
    DebugTextItem* label = Manager().FindLabel("k");
    DebugPoint* point = Manager().FindPoint("k");
    ASSERT_NE(label, nullptr);
    ASSERT_NE(point, nullptr);
    EXPECT_NE(&label->gameObject(), &point->gameObject());
    EXPECT_EQ(label->Text(), "label");
    EXPECT_EQ(point->Text(), "point");

    Manager().Clear();
    EXPECT_EQ(Manager().FindLabel("k"), nullptr);
    EXPECT_EQ(Manager().FindPoint("k"), nullptr);
    EXPECT_EQ(Labels().NumActive(), 0);
    EXPECT_EQ(Points().NumActive(), 0);
    // The pointers taken before Clear can still be read here because the pool keeps the objects
    // and only deactivates them.
    EXPECT_FALSE(label->gameObject().activeSelf()) << "a returned marker is hidden";
    EXPECT_FALSE(point->gameObject().activeSelf());

    // The key used before spawns again, from the pool: no new object.
    Manager().DebugLabel("k", {2, 0, 0}, "again");
    EXPECT_EQ(Manager().FindLabel("k"), label);
    EXPECT_TRUE(label->gameObject().activeSelf());
    // One object in total, though the key was drawn, cleared and drawn again: the second spawn
    // took the returned label.
    EXPECT_EQ(Labels().NumTotal(), 1);
}

TEST_F(VisualDebugManagerTest, AMarkerGoneWithItsObjectIsSpawnedAfresh) {
    Build(true);
    Manager().DebugPoint("p", {}, "", {1, 1, 1, 1});
    // The object is destroyed without telling the manager, which still has the key. Step lets the
    // destruction take effect before the lookup.
    platform::engine::SceneObject::Destroy(&Manager().FindPoint("p")->gameObject());
    Step();
    // The lookup must give null for a dead marker instead of a pointer to it, and the next draw on
    // the key must then spawn.
    EXPECT_EQ(Manager().FindPoint("p"), nullptr);
    Manager().DebugPoint("p", {1, 1, 0}, "back", {1, 1, 1, 1});
    ASSERT_NE(Manager().FindPoint("p"), nullptr);
    EXPECT_EQ(Manager().FindPoint("p")->Text(), "back");
    // Of the two markers spawned here one was destroyed outside the pool, so Clear must return
    // just the living one.
    EXPECT_NO_THROW(Manager().Clear()) << "only what lives goes back";
    EXPECT_EQ(Manager().PointCount(), 0);
}

// The path search with its debug flag set: a label per waypoint with its
// search value, the ends, and the path from black towards red; a second
// search reuses the markers.
TEST_F(VisualDebugManagerTest, TheDebugSearchDrawsThroughThePooledMarkers) {
    Build(true);
    platform::signals::SignalBus bus;
    bus.DeclareSignal<level::PathChangedSignal>();
    std::vector<level::WayPoint*> points = devtools::TestPathUtils::GetTestWayPoints();
    level::PathGraph graph(points, bus, &Manager());
    const int count = graph.WayPointCount();
    const int end = 4;  // 1, 3, 4
    // The last argument is the debug flag that makes the search draw through the manager given to
    // the graph.
    level::PathPtr path = graph.SearchPath(1, end, true);
    ASSERT_NE(path, nullptr);
    ASSERT_FALSE(path->WayPoints.empty());
    EXPECT_EQ(Manager().LabelCount(), count);
    for (int i = 0; i < count; ++i) {
        DebugTextItem* label = Manager().FindLabel(std::to_string(i));
        ASSERT_NE(label, nullptr) << i;
        // LastCost belongs to the latest search, so the labels are compared before the second
        // search below replaces the values.
        EXPECT_EQ(label->Text(), std::to_string(graph.LastCost(i))) << i;
        // Labels sit 0.1 above their waypoint and the path's dots 0.1 below it, which keeps both
        // apart from the end markers.
        EXPECT_EQ(label->transform().position(), points[i]->transform().position() + Vector3(0, 0.1f, 0)) << i;
    }
    ASSERT_NE(Manager().FindPoint("end"), nullptr);
    EXPECT_EQ(Manager().FindPoint("end")->Text(), "end");
    EXPECT_EQ(Manager().FindPoint("end")->Color(), Color(1, 0, 0, 1));
    ASSERT_NE(Manager().FindPoint("start"), nullptr);
    EXPECT_EQ(Manager().FindPoint("start")->Text(), "start: Ok");
    EXPECT_EQ(Manager().FindPoint("start")->Color(), Color(0, 1, 0, 1));
    const auto n = static_cast<float>(path->WayPoints.size());
    for (std::size_t i = 0; i < path->WayPoints.size(); ++i) {
        const int index = graph.GetWayPointIndex(path->WayPoints[i]);
        // A path dot's key is the waypoint's index with an "r" behind it, such as "3r" for
        // waypoint 3, so it cannot collide with "start" or "end".
        DebugPoint* step = Manager().FindPoint(std::to_string(index) + "r");
        ASSERT_NE(step, nullptr) << index;
        EXPECT_EQ(step->Text(), "");
        // Red is i / n, so a path of three waypoints gives 0, 1/3 and 2/3: the last dot stays
        // short of full red.
        EXPECT_EQ(step->Color(), Color(static_cast<float>(i) / n, 0, 0, 1)) << index;
        EXPECT_EQ(step->transform().position(), path->WayPoints[i]->transform().position() - Vector3(0, 0.1f, 0));
    }
    // Taken now because the second path may need a different number of dots.
    const int firstPoints = Manager().PointCount();

    graph.SearchPath(0, 5, true);
    Step();
    EXPECT_EQ(Manager().FindPoint("end")->transform().position(), points[5]->transform().position());
    EXPECT_EQ(Manager().FindPoint("start")->Text(), "start: Blocked") << "the path's status";
    // Markers are reused, not piled up: no more objects than one drawing needs.
    EXPECT_EQ(Labels().NumTotal(), count);
    EXPECT_EQ(Labels().NumActive(), count);
    // The pool grows to the larger drawing and no further: five points followed by four leave five
    // objects, five followed by seven leave seven.
    EXPECT_EQ(Points().NumTotal(), std::max(firstPoints, Manager().PointCount()));
}

}  // namespace
}  // namespace devtools_test
