/*
 * Turns a list of waypoints into a path that can be measured and inspected. Construction and
 * recycling both end in Refill, which copies the positions and derives the length from the copy. A
 * waypoint that moves later does not change either until the next Refill, whereas its attachments
 * are read live.
 */
#include "level/workers/paths/Path.h"

#include "level/workers/paths/WayPoint.h"
#include "level/workers/paths/WorkerHomeCheck.h"

#include <algorithm>
#include <limits>

namespace level {

using platform::engine::Vector3;

Path::Path(EPathStatus status, std::vector<WayPoint*> wayPoints) : WayPoints(std::move(wayPoints)) { Refill(status); }

void Path::Refill(EPathStatus status) {
    PathStatus = status;
    Vector3Points.clear();
    Vector3Points.reserve(WayPoints.size());
    for (const WayPoint* wp : WayPoints) Vector3Points.push_back(wp->transform().position());
    // Has to follow the loop above, since the length is summed from the copied points.
    _length = PolylineLength(Vector3Points.data(), Vector3Points.size());
}

float Path::PolylineLength(const Vector3* points, std::size_t count) {
    if (count == 1) return 0.0f;
    float sum = 0.0f;
    for (std::size_t i = 1; i < count; ++i) sum += Vector3::Distance2D(points[i - 1], points[i]);
    // Gaps of 3 and 0 sum to 3; a single gap of 0 gives the largest float.
    return sum > 0.0f ? sum : std::numeric_limits<float>::max();
}

int Path::CountBlockedPoints() const {
    int count = 0;
    for (const WayPoint* wp : WayPoints) {
        if (wp->ConnectedGameObjects.empty() || wp->IsTeleport()) continue;
        const bool home = std::any_of(wp->ConnectedGameObjects.begin(), wp->ConnectedGameObjects.end(),
                                      [](const auto& ref) { return IsWorkerHome(ref.Get()); });
        if (!home) ++count;
    }
    return count;
}

bool Path::OnPath(const WayPoint* point) const {
    return std::find(WayPoints.begin(), WayPoints.end(), point) != WayPoints.end();
}

std::vector<PathStep> Path::GetSteppedPathFull(float step) const {
    std::vector<PathStep> marks;
    if (WayPoints.empty()) return marks;
    int portals = static_cast<int>(std::count_if(WayPoints.begin(), WayPoints.end(),
                                                 [](const WayPoint* wp) { return wp->IsTeleport(); }));
    int i = static_cast<int>(Vector3Points.size()) - 1;
    Vector3 current = Vector3Points[i];
    EPathStepType color = EPathStepType::Green;
    const WayPoint* lastTeleport = nullptr;
    while (i >= 1) {
        // Marks are kept only while the count of teleports still to pass is a multiple of six:
        // with one teleport they begin after it.
        if (portals % 6 == 0) marks.push_back({current, color});
        int next = i - 1;
        while (next >= 0 && Vector3::Distance2D(Vector3Points[next], current) < step) --next;
        if (next < 0) break;
        current = Vector3::MoveTowards(current, Vector3Points[next], step);
        if (!WayPoints[next]->ConnectedGameObjects.empty()) color = EPathStepType::White;
        // Points nearer than a step were skipped, so the walk resumes just before the one it heads
        // for.
        i = next + 1;
        const WayPoint* wp = WayPoints[i];
        if (wp->IsTeleport() && wp != lastTeleport) {
            --portals;
            lastTeleport = wp;
        }
    }
    return marks;
}

}  // namespace level
