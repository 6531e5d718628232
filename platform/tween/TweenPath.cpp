/*
 * Turns a start point and waypoints into a path that is sampled by distance travelled, so equal
 * steps of the fraction cover roughly equal lengths. The constructor walks the path once through
 * Evaluate and stores the running distance at each sample in _lengths. PointAt searches that table
 * and maps the result back to a segment and a local t for Evaluate.
 */
#include "platform/tween/TweenPath.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace platform::tween {

using engine::Vector3;

TweenPath::TweenPath(const Vector3& start, const std::vector<Vector3>& waypoints, PathType type, int resolution,
                     bool closed)
    : _type(type), _closed(closed) {
    if (waypoints.empty()) throw std::invalid_argument("a path needs at least one waypoint");
    if (resolution < 1) throw std::invalid_argument("path resolution must be at least 1, got " + std::to_string(resolution));
    _points.reserve(waypoints.size() + 2);
    _points.push_back(start);
    _points.insert(_points.end(), waypoints.begin(), waypoints.end());
    if (closed) _points.push_back(start);
    _samplesPerSegment = type == PathType::Linear ? 1 : resolution;

    const int segments = static_cast<int>(_points.size()) - 1;
    // One entry per sample plus the leading 0: a start, three waypoints and a resolution of 10 on
    // an open curve give 3 segments and 31 entries. Distances are straight chords, so a higher
    // resolution measures curves more closely.
    _lengths.reserve(static_cast<std::size_t>(segments * _samplesPerSegment + 1));
    _lengths.push_back(0.0f);
    Vector3 previous = _points.front();
    for (int s = 0; s < segments; ++s) {
        for (int k = 1; k <= _samplesPerSegment; ++k) {
            Vector3 point = Evaluate(s, static_cast<float>(k) / static_cast<float>(_samplesPerSegment));
            _lengths.push_back(_lengths.back() + Vector3::Distance(previous, point));
            previous = point;
        }
    }
}

Vector3 TweenPath::Evaluate(int segment, float t) const {
    const int last = static_cast<int>(_points.size()) - 1;
    const Vector3& p1 = _points[static_cast<std::size_t>(segment)];
    const Vector3& p2 = _points[static_cast<std::size_t>(segment + 1)];
    if (_type == PathType::Linear) return Vector3::LerpUnclamped(p1, p2, t);
    Vector3 p0;
    Vector3 p3;
    if (segment > 0) {
        p0 = _points[static_cast<std::size_t>(segment - 1)];
    } else if (_closed && last > 1) {
        // On a closed path the last point repeats the start, so the neighbour before the start is
        // the one at last - 1. Open ends mirror the adjacent point instead.
        p0 = _points[static_cast<std::size_t>(last - 1)];
    } else {
        p0 = p1 + (p1 - p2);
    }
    if (segment + 2 <= last) {
        p3 = _points[static_cast<std::size_t>(segment + 2)];
    } else if (_closed && last > 1) {
        p3 = _points[1];
    } else {
        p3 = p2 + (p2 - p1);
    }
    const float t2 = t * t;
    const float t3 = t2 * t;
    // The uniform Catmull-Rom formula: t = 0 gives p1 and t = 1 gives p2, so the curve passes
    // through each waypoint.
    return 0.5f * ((2.0f * p1) + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

Vector3 TweenPath::PointAt(float fraction) const {
    if (_points.empty()) return {};
    // Written as a negation so that NaN also ends up at the start.
    if (!(fraction > 0.0f)) return _points.front();
    if (fraction >= 1.0f) return _points.back();
    const float total = length();
    if (total <= 0.0f) return _points.front();
    const float wanted = fraction * total;
    // With lengths 0, 2, 6 on a linear path and a fraction of 0.5, wanted is 3, sample is 2 and
    // local is (3 - 2) / (6 - 2) = 0.25, a quarter into segment 1.
    auto upper = std::upper_bound(_lengths.begin(), _lengths.end(), wanted);
    std::size_t sample = static_cast<std::size_t>(std::distance(_lengths.begin(), upper));
    if (sample == 0) sample = 1;
    if (sample >= _lengths.size()) return _points.back();
    const float a = _lengths[sample - 1];
    const float b = _lengths[sample];
    const float local = b > a ? (wanted - a) / (b - a) : 0.0f;
    const int index = static_cast<int>(sample - 1);
    const int segment = index / _samplesPerSegment;
    const float t = (static_cast<float>(index % _samplesPerSegment) + local) / static_cast<float>(_samplesPerSegment);
    return Evaluate(segment, t);
}

}  // namespace platform::tween
