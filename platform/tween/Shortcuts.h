#pragma once
// Shortcut tweens of transforms and sprites. Each returns a playing Tween
// whose target is the transform (one target with its scene object) or the
// sprite renderer, so it stops when that object is destroyed and
// Kill(transform) finds it. Start values are read when the tween starts;
// durations are seconds (std::invalid_argument when negative or not finite).
//
//   DOLocalMove(panel.transform(), {0, -40, 0}, 0.3f).SetEase(Ease::InExpo);
//   DOPunchScale(badge, {0.2f, 0.2f, 0.2f}, 2.0f, 5, 1.0f).SetLoops(-1);
//   DOPath(icon, {middle, end}, 0.8f, PathType::CatmullRom);
//
// Moves, scales and rotations: world or local, whole vector or one axis;
// snapping rounds each written component. Rotations tween Euler degrees
// (RotateMode). Punches swing from the start towards start + punch and back,
// about vibrato times a second, with the swings away from the punch scaled
// by elasticity (0..1), and end exactly at the start. Shakes move through
// random offsets (drawn from platform::random::GlobalRandom when the shake is
// made, about vibrato per second, each turned up to `randomness` degrees from
// the way back) within `strength` per axis, shrinking when fadeOut, and end
// exactly at the start; punches and shakes act on the local values. Path
// moves go from the current position through the waypoints (and back when
// closePath), at constant speed along the path.

#include "platform/engine/render/Color.h"
#include "platform/engine/transform/Vector3.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenTypes.h"

#include <vector>

namespace platform::engine {
class Transform;
class SpriteRenderer;
}  // namespace platform::engine

namespace platform::tween {

using engine::Transform;

Tween DOMove(Transform& transform, const engine::Vector3& end, float duration, bool snapping = false);
Tween DOMoveX(Transform& transform, float end, float duration, bool snapping = false);
Tween DOMoveY(Transform& transform, float end, float duration, bool snapping = false);
Tween DOMoveZ(Transform& transform, float end, float duration, bool snapping = false);
Tween DOLocalMove(Transform& transform, const engine::Vector3& end, float duration, bool snapping = false);
Tween DOLocalMoveX(Transform& transform, float end, float duration, bool snapping = false);
Tween DOLocalMoveY(Transform& transform, float end, float duration, bool snapping = false);
Tween DOLocalMoveZ(Transform& transform, float end, float duration, bool snapping = false);

// Local scale.
Tween DOScale(Transform& transform, const engine::Vector3& end, float duration);
Tween DOScale(Transform& transform, float end, float duration);
Tween DOScaleX(Transform& transform, float end, float duration);
Tween DOScaleY(Transform& transform, float end, float duration);
Tween DOScaleZ(Transform& transform, float end, float duration);

Tween DORotate(Transform& transform, const engine::Vector3& endEuler, float duration, RotateMode mode = RotateMode::Fast);
Tween DOLocalRotate(Transform& transform, const engine::Vector3& endEuler, float duration,
                    RotateMode mode = RotateMode::Fast);

Tween DOPunchPosition(Transform& transform, const engine::Vector3& punch, float duration, int vibrato = 10,
                      float elasticity = 1.0f, bool snapping = false);
Tween DOPunchScale(Transform& transform, const engine::Vector3& punch, float duration, int vibrato = 10,
                   float elasticity = 1.0f);
// Degrees.
Tween DOPunchRotation(Transform& transform, const engine::Vector3& punch, float duration, int vibrato = 10,
                      float elasticity = 1.0f);

// A float strength shakes every axis by that much.
Tween DOShakePosition(Transform& transform, float duration, const engine::Vector3& strength, int vibrato = 10,
                      float randomness = 90.0f, bool snapping = false, bool fadeOut = true);
Tween DOShakePosition(Transform& transform, float duration, float strength = 1.0f, int vibrato = 10,
                      float randomness = 90.0f, bool snapping = false, bool fadeOut = true);
Tween DOShakeScale(Transform& transform, float duration, const engine::Vector3& strength, int vibrato = 10,
                   float randomness = 90.0f, bool fadeOut = true);
Tween DOShakeScale(Transform& transform, float duration, float strength = 1.0f, int vibrato = 10,
                   float randomness = 90.0f, bool fadeOut = true);
// Degrees.
Tween DOShakeRotation(Transform& transform, float duration, const engine::Vector3& strength, int vibrato = 10,
                      float randomness = 90.0f, bool fadeOut = true);
Tween DOShakeRotation(Transform& transform, float duration, float strength = 90.0f, int vibrato = 10,
                      float randomness = 90.0f, bool fadeOut = true);

// std::invalid_argument without waypoints or with a resolution below 1.
Tween DOPath(Transform& transform, std::vector<engine::Vector3> waypoints, float duration,
             PathType type = PathType::Linear, int resolution = 10, bool closePath = false);
Tween DOLocalPath(Transform& transform, std::vector<engine::Vector3> waypoints, float duration,
                  PathType type = PathType::Linear, int resolution = 10, bool closePath = false);

// Moves to `end` while hopping numJumps times (at least one) jumpPower high
// on y; the hops and the move share the tween's ease.
Tween DOJump(Transform& transform, const engine::Vector3& end, float jumpPower, int numJumps, float duration,
             bool snapping = false);
Tween DOLocalJump(Transform& transform, const engine::Vector3& end, float jumpPower, int numJumps, float duration,
                  bool snapping = false);

// The sprite's tint: its alpha only, or the whole colour.
Tween DOFade(engine::SpriteRenderer& sprite, float endAlpha, float duration);
Tween DOColor(engine::SpriteRenderer& sprite, const engine::Color& end, float duration);

}  // namespace platform::tween
