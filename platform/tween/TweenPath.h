#pragma once
// The curve of a path move: from a start point through the waypoints
// (and back to the start when closed), straight or Catmull-Rom, walked at
// constant speed. Catmull-Rom segments are measured with `resolution`
// samples each; the curve passes through every point, and its ends continue
// the first and last segments (so two points give a straight line).

#include "platform/engine/transform/Vector3.h"
#include "platform/tween/TweenTypes.h"

#include <vector>

namespace platform::tween {

class TweenPath {
public:
    TweenPath() = default;
    // std::invalid_argument without waypoints or with a resolution below 1.
    TweenPath(const engine::Vector3& start, const std::vector<engine::Vector3>& waypoints, PathType type,
              int resolution, bool closed);

    // The point at `fraction` of the length (clamped to [0, 1]); exact at both ends.
    engine::Vector3 PointAt(float fraction) const;
    float length() const { return _lengths.empty() ? 0.0f : _lengths.back(); }
    // Start, waypoints (and the start again when closed).
    const std::vector<engine::Vector3>& points() const { return _points; }

private:
    engine::Vector3 Evaluate(int segment, float t) const;

    std::vector<engine::Vector3> _points;
    PathType _type = PathType::Linear;
    bool _closed = false;
    int _samplesPerSegment = 1;
    std::vector<float> _lengths;  // arc length at each sample, from 0
};

}  // namespace platform::tween
