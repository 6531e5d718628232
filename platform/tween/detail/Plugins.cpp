/*
 * Computes the values of the tweens that are more than a plain interpolation: rotations, punches,
 * jumps, shakes and paths. Startup fixes the start value, and Apply then derives each value from
 * that start and its arguments, so steps may go backwards or jump. Shake offsets are drawn once
 * beforehand for the same reason.
 */
#include "platform/tween/detail/Plugins.h"

#include "platform/random/Random.h"

#include <algorithm>
#include <cmath>

namespace platform::tween::detail {

using engine::Vector3;

namespace {
constexpr float kPi = 3.14159265358979f;

float ShortWay(float from, float to) {
    // From 350 to 10 the difference -340 becomes 20, so the end is 370 and the turn stays short.
    float diff = std::remainder(to - from, 360.0f);  // in [-180, 180]
    return from + diff;
}
}  // namespace

void RotationPlugin::Resolved() {
    // A relative end is start plus a wanted turn; shortening it would make a turn by 270 one by
    // -90.
    if (_mode != RotateMode::Fast || _relative) return;
    _end = {ShortWay(_start.x, _end.x), ShortWay(_start.y, _end.y), ShortWay(_start.z, _end.z)};
}

float PunchWave(float u, int swings, float elasticity) {
    if (!(u > 0.0f) || u >= 1.0f) return 0.0f;
    // swings counts half waves: with 3 swings, elasticity 0.5 and u 0.5 the sine is -1, damped to
    // -0.5 and faded to -0.25.
    float wave = std::sin(kPi * static_cast<float>(swings) * u);
    if (wave < 0.0f) wave *= elasticity;
    return wave * (1.0f - u);
}

void PunchPlugin::Apply(float u, int) {
    Vector3 value = _start + _punch * PunchWave(u, _swings, _elasticity);
    _setter(_snapping ? Snap(value) : value);
}

void JumpPlugin::Apply(float u, int) {
    Vector3 value = _start + (_end - _start) * u;
    if (u > 0.0f && u < 1.0f) {
        const float hops = u * static_cast<float>(_numJumps);
        const float t = hops - std::floor(hops);
        // 4t(1 - t) peaks at 1 halfway through a hop: 2 jumps at u 0.25 give t 0.5 and the full
        // _jumpPower.
        value.y += _jumpPower * 4.0f * t * (1.0f - t);
    }
    _setter(_snapping ? Snap(value) : value);
}

std::vector<Vector3> ShakeOffsets(float duration, const Vector3& strength, int vibrato, float randomness,
                                  bool fadeOut) {
    auto& random = platform::random::GlobalRandom::Get();
    const int count = std::max(2, static_cast<int>(std::lround(static_cast<double>(vibrato) * duration)));
    randomness = std::clamp(randomness, 0.0f, 180.0f);
    std::vector<Vector3> offsets;
    offsets.reserve(static_cast<std::size_t>(count + 2));
    offsets.push_back(Vector3::zero());
    float angle = random.Range(0.0f, 360.0f);
    for (int i = 0; i < count; ++i) {
        if (i > 0) angle += 180.0f + random.Range(-randomness, randomness);
        const float radians = angle * kPi / 180.0f;
        Vector3 direction(std::cos(radians), std::sin(radians), strength.z != 0.0f ? random.Range(-1.0f, 1.0f) : 0.0f);
        direction = direction.normalized();
        const float fade = fadeOut ? static_cast<float>(count - i) / static_cast<float>(count) : 1.0f;
        offsets.push_back(Vector3::Scale(direction, strength) * fade);
    }
    offsets.push_back(Vector3::zero());
    return offsets;
}

void ShakePlugin::Apply(float u, int) {
    const int segments = static_cast<int>(_offsets.size()) - 1;
    Vector3 offset;
    if (u >= 1.0f) {
        offset = _offsets.back();
    } else if (u > 0.0f) {
        const float scaled = u * static_cast<float>(segments);
        // The cap keeps index + 1 inside the array when the product rounds up to segments.
        const int index = std::min(static_cast<int>(scaled), segments - 1);
        offset = Vector3::LerpUnclamped(_offsets[static_cast<std::size_t>(index)],
                                        _offsets[static_cast<std::size_t>(index + 1)],
                                        scaled - static_cast<float>(index));
    }
    Vector3 value = _start + offset;
    _setter(_snapping ? Snap(value) : value);
}

void PathPlugin::Startup(bool) { _path = TweenPath(_getter(), _waypoints, _type, _resolution, _closed); }

void PathPlugin::Apply(float u, int increments) {
    Vector3 value = _path.PointAt(u);
    // A closed path ends where it began, so its loops add no shift.
    if (increments != 0) value += (_path.points().back() - _path.points().front()) * static_cast<float>(increments);
    _setter(value);
}

}  // namespace platform::tween::detail
