/*
 * Builds waypoint graphs out of real scene objects, with the fixed graph put together from the
 * same create, connect and block helpers that callers can use singly.
 */
#include "devtools/harness/TestPathUtils.h"

#include "level/workers/paths/WayPoint.h"
#include "platform/engine/objects/SceneObject.h"

#include <string>

namespace devtools {

using platform::engine::SceneObject;

level::WayPoint& TestPathUtils::CreateWayPoint(const platform::engine::Vector3& position, const std::string& name) {
    SceneObject& object = SceneObject::Create(name);
    object.transform().SetPosition(position);
    return object.AddComponent<level::WayPoint>();
}

void TestPathUtils::ConnectWayPoints(level::WayPoint& a, level::WayPoint& b) {
    a.ConnectedWayPoints.emplace_back(&b);
    b.ConnectedWayPoints.emplace_back(&a);
}

void TestPathUtils::BlockWayPoint(level::WayPoint& wayPoint) {
    // Each call creates another "Blocker" object, so blocking the same waypoint twice leaves two
    // on it.
    wayPoint.ConnectedGameObjects.emplace_back(&SceneObject::Create("Blocker"));
}

std::vector<level::WayPoint*> TestPathUtils::GetTestWayPoints() {
    const platform::engine::Vector3 positions[] = {{0, 0, 0}, {1, 0, 0}, {2, 1, 0}, {2, -1, 0},
                                                   {3, 0, 0}, {4, 0, 0}, {2, 2, 0}, {10, 10, 0}};
    std::vector<level::WayPoint*> points;
    // Index and name agree, which lets the link pairs below address points by number.
    for (int i = 0; i < 8; ++i) points.push_back(&CreateWayPoint(positions[i], std::to_string(i)));
    const int links[][2] = {{0, 1}, {1, 2}, {1, 3}, {3, 4}, {2, 4}, {4, 5}, {2, 6}};
    for (const auto& link : links) ConnectWayPoints(*points[link[0]], *points[link[1]]);
    // With 2 and 4 blocked, 3 can still be reached from 0 through 1, but 5 hangs on 4 alone and 6
    // on 2 alone.
    BlockWayPoint(*points[2]);
    BlockWayPoint(*points[4]);
    return points;
}

}  // namespace devtools
