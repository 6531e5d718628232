#include "platform/tween/Shortcuts.h"

#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/transform/Transform.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/detail/Plugins.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace platform::tween {

using engine::Color;
using engine::Vector3;
using detail::ValuePlugin;

namespace {

TweenManager& ManagerOf(Transform& transform) { return TweenManager::For(transform.gameObject().host()); }

Tween Make(Transform& transform, std::unique_ptr<detail::TweenPlugin> plugin, float duration) {
    return ManagerOf(transform).CreateTween(std::move(plugin), duration, TweenTarget(transform));
}

// Getter and setter pairs of one pose value; the tween checks the target is
// alive before calling them.
struct Pose {
    std::function<Vector3()> get;
    std::function<void(Vector3)> set;
};

Pose Position(Transform& transform, bool local) {
    Transform* t = &transform;
    if (local) return {[t] { return t->localPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); }};
    return {[t] { return t->position(); }, [t](Vector3 v) { t->SetPosition(v); }};
}

Pose Scale(Transform& transform) {
    Transform* t = &transform;
    return {[t] { return t->localScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }};
}

Pose Euler(Transform& transform, bool local) {
    Transform* t = &transform;
    if (local) return {[t] { return t->localEulerAngles(); }, [t](Vector3 v) { t->SetLocalEulerAngles(v); }};
    return {[t] { return t->eulerAngles(); }, [t](Vector3 v) { t->SetEulerAngles(v); }};
}

// One axis (0 x, 1 y, 2 z) of a pose value.
Tween AxisTween(Transform& transform, Pose pose, int axis, float end, float duration, bool snapping) {
    auto get = [pose, axis] {
        Vector3 v = pose.get();
        return axis == 0 ? v.x : (axis == 1 ? v.y : v.z);
    };
    auto set = [pose, axis](float value) {
        Vector3 v = pose.get();
        (axis == 0 ? v.x : (axis == 1 ? v.y : v.z)) = value;
        pose.set(v);
    };
    return Make(transform, std::make_unique<ValuePlugin<float>>(get, set, end, snapping), duration);
}

Tween VectorTween(Transform& transform, Pose pose, const Vector3& end, float duration, bool snapping) {
    return Make(transform, std::make_unique<ValuePlugin<Vector3>>(pose.get, pose.set, end, snapping), duration);
}

int Swings(int vibrato, float duration) {
    return std::max(1, static_cast<int>(std::lround(static_cast<double>(std::max(0, vibrato)) * duration)));
}

Tween Punch(Transform& transform, Pose pose, const Vector3& punch, float duration, int vibrato, float elasticity,
            bool snapping) {
    return Make(transform,
                std::make_unique<detail::PunchPlugin>(pose.get, pose.set, punch, Swings(vibrato, duration),
                                                      std::clamp(elasticity, 0.0f, 1.0f), snapping),
                duration);
}

Tween Shake(Transform& transform, Pose pose, float duration, const Vector3& strength, int vibrato, float randomness,
            bool snapping, bool fadeOut) {
    if (!std::isfinite(duration) || duration < 0.0f)
        throw std::invalid_argument("tween duration must be finite and >= 0, got " + std::to_string(duration));
    auto offsets = detail::ShakeOffsets(duration, strength, vibrato, randomness, fadeOut);
    return Make(transform, std::make_unique<detail::ShakePlugin>(pose.get, pose.set, std::move(offsets), snapping),
                duration);
}

Tween PathTween(Transform& transform, bool local, std::vector<Vector3> waypoints, float duration, PathType type,
                int resolution, bool closePath) {
    if (waypoints.empty()) throw std::invalid_argument("a path needs at least one waypoint");
    if (resolution < 1) throw std::invalid_argument("path resolution must be at least 1, got " + std::to_string(resolution));
    Pose pose = Position(transform, local);
    return Make(transform,
                std::make_unique<detail::PathPlugin>(pose.get, pose.set, std::move(waypoints), type, resolution,
                                                     closePath),
                duration);
}

}  // namespace

Tween DOMove(Transform& t, const Vector3& end, float duration, bool snapping) {
    return VectorTween(t, Position(t, false), end, duration, snapping);
}
Tween DOMoveX(Transform& t, float end, float duration, bool snapping) {
    return AxisTween(t, Position(t, false), 0, end, duration, snapping);
}
Tween DOMoveY(Transform& t, float end, float duration, bool snapping) {
    return AxisTween(t, Position(t, false), 1, end, duration, snapping);
}
Tween DOMoveZ(Transform& t, float end, float duration, bool snapping) {
    return AxisTween(t, Position(t, false), 2, end, duration, snapping);
}
Tween DOLocalMove(Transform& t, const Vector3& end, float duration, bool snapping) {
    return VectorTween(t, Position(t, true), end, duration, snapping);
}
Tween DOLocalMoveX(Transform& t, float end, float duration, bool snapping) {
    return AxisTween(t, Position(t, true), 0, end, duration, snapping);
}
Tween DOLocalMoveY(Transform& t, float end, float duration, bool snapping) {
    return AxisTween(t, Position(t, true), 1, end, duration, snapping);
}
Tween DOLocalMoveZ(Transform& t, float end, float duration, bool snapping) {
    return AxisTween(t, Position(t, true), 2, end, duration, snapping);
}

Tween DOScale(Transform& t, const Vector3& end, float duration) { return VectorTween(t, Scale(t), end, duration, false); }
Tween DOScale(Transform& t, float end, float duration) {
    return VectorTween(t, Scale(t), Vector3(end, end, end), duration, false);
}
Tween DOScaleX(Transform& t, float end, float duration) { return AxisTween(t, Scale(t), 0, end, duration, false); }
Tween DOScaleY(Transform& t, float end, float duration) { return AxisTween(t, Scale(t), 1, end, duration, false); }
Tween DOScaleZ(Transform& t, float end, float duration) { return AxisTween(t, Scale(t), 2, end, duration, false); }

Tween DORotate(Transform& t, const Vector3& endEuler, float duration, RotateMode mode) {
    Pose pose = Euler(t, false);
    return Make(t, std::make_unique<detail::RotationPlugin>(pose.get, pose.set, endEuler, mode), duration);
}
Tween DOLocalRotate(Transform& t, const Vector3& endEuler, float duration, RotateMode mode) {
    Pose pose = Euler(t, true);
    return Make(t, std::make_unique<detail::RotationPlugin>(pose.get, pose.set, endEuler, mode), duration);
}

Tween DOPunchPosition(Transform& t, const Vector3& punch, float duration, int vibrato, float elasticity, bool snapping) {
    return Punch(t, Position(t, true), punch, duration, vibrato, elasticity, snapping);
}
Tween DOPunchScale(Transform& t, const Vector3& punch, float duration, int vibrato, float elasticity) {
    return Punch(t, Scale(t), punch, duration, vibrato, elasticity, false);
}
Tween DOPunchRotation(Transform& t, const Vector3& punch, float duration, int vibrato, float elasticity) {
    return Punch(t, Euler(t, true), punch, duration, vibrato, elasticity, false);
}

Tween DOJump(Transform& t, const Vector3& end, float jumpPower, int numJumps, float duration, bool snapping) {
    Pose pose = Position(t, false);
    return Make(t, std::make_unique<detail::JumpPlugin>(pose.get, pose.set, end, jumpPower, numJumps, snapping),
                duration);
}
Tween DOLocalJump(Transform& t, const Vector3& end, float jumpPower, int numJumps, float duration, bool snapping) {
    Pose pose = Position(t, true);
    return Make(t, std::make_unique<detail::JumpPlugin>(pose.get, pose.set, end, jumpPower, numJumps, snapping),
                duration);
}

Tween DOShakePosition(Transform& t, float duration, const Vector3& strength, int vibrato, float randomness,
                      bool snapping, bool fadeOut) {
    return Shake(t, Position(t, true), duration, strength, vibrato, randomness, snapping, fadeOut);
}
Tween DOShakePosition(Transform& t, float duration, float strength, int vibrato, float randomness, bool snapping,
                      bool fadeOut) {
    return DOShakePosition(t, duration, Vector3(strength, strength, strength), vibrato, randomness, snapping, fadeOut);
}
Tween DOShakeScale(Transform& t, float duration, const Vector3& strength, int vibrato, float randomness, bool fadeOut) {
    return Shake(t, Scale(t), duration, strength, vibrato, randomness, false, fadeOut);
}
Tween DOShakeScale(Transform& t, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
    return DOShakeScale(t, duration, Vector3(strength, strength, strength), vibrato, randomness, fadeOut);
}
Tween DOShakeRotation(Transform& t, float duration, const Vector3& strength, int vibrato, float randomness,
                      bool fadeOut) {
    return Shake(t, Euler(t, true), duration, strength, vibrato, randomness, false, fadeOut);
}
Tween DOShakeRotation(Transform& t, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
    return DOShakeRotation(t, duration, Vector3(strength, strength, strength), vibrato, randomness, fadeOut);
}

Tween DOPath(Transform& t, std::vector<Vector3> waypoints, float duration, PathType type, int resolution,
             bool closePath) {
    return PathTween(t, false, std::move(waypoints), duration, type, resolution, closePath);
}
Tween DOLocalPath(Transform& t, std::vector<Vector3> waypoints, float duration, PathType type, int resolution,
                  bool closePath) {
    return PathTween(t, true, std::move(waypoints), duration, type, resolution, closePath);
}

Tween DOFade(engine::SpriteRenderer& sprite, float endAlpha, float duration) {
    engine::SpriteRenderer* s = &sprite;
    auto plugin = std::make_unique<ValuePlugin<float>>([s] { return s->color().a; },
                                                       [s](float a) { s->SetColor(s->color().WithAlpha(a)); }, endAlpha);
    return TweenManager::For(sprite.gameObject().host()).CreateTween(std::move(plugin), duration, TweenTarget(sprite));
}

Tween DOColor(engine::SpriteRenderer& sprite, const Color& end, float duration) {
    engine::SpriteRenderer* s = &sprite;
    auto plugin = std::make_unique<ValuePlugin<Color>>([s] { return s->color(); }, [s](Color c) { s->SetColor(c); }, end);
    return TweenManager::For(sprite.gameObject().host()).CreateTween(std::move(plugin), duration, TweenTarget(sprite));
}

}  // namespace platform::tween
