/*
 * Builds the tweens that move, scale, rotate, punch, shake or recolour a transform or sprite. A
 * transform shortcut picks a Pose, which names one value of that transform, and hands it to a
 * helper such as VectorTween, AxisTween or Punch, or straight to Make. The pose is turned into a
 * getter and a setter, which Make passes to detail::MakeTween, with the plugin type choosing the
 * motion. The two sprite shortcuts call detail::MakeTween themselves with lambdas on the renderer.
 * The getters and setters hold raw pointers, so each tween must have that same object as its
 * target in order to end with it.
 */
#include "platform/tween/Shortcuts.h"

#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/transform/Transform.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/detail/Plugins.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

namespace platform::tween {

using engine::Color;
using engine::Vector3;
using detail::ValuePlugin;

namespace {

// Takes the manager from the host that owns the transform's scene object, not from
// TweenManager::Current() as the value tweens in Tween.cpp do, so the tween runs on the object's
// own host whichever host is current.
TweenManager& ManagerOf(Transform& transform) { return TweenManager::For(transform.gameObject().host()); }

// The common exit of the transform tweens: it adds the manager and the target, so a helper
// supplies only what is special to its plugin. Arguments are forwarded, which lets temporaries and
// moved waypoint or offset lists reach MakeTween without a copy on the way.
template <class Plugin, class... Args>
Tween Make(Transform& transform, float duration, Args&&... args) {
    return detail::MakeTween<Plugin>(ManagerOf(transform), duration, TweenTarget(transform), std::forward<Args>(args)...);
}

// One pose value of a transform; the tween checks the target is alive before
// reading or writing it. Small enough that the getters and setters built on
// it are stored inside their std::function.
struct Pose {
    enum class Kind : std::uint8_t { Position, LocalPosition, Scale, Euler, LocalEuler };
    Transform* t;
    Kind kind;

    // Get and Set choose by kind on each call. AxisTween uses them because its lambdas need the
    // axis as well; whole-vector tweens use getter() and setter(), which choose once.
    Vector3 Get() const {
        switch (kind) {
            case Kind::Position: return t->position();
            case Kind::LocalPosition: return t->localPosition();
            case Kind::Scale: return t->localScale();
            case Kind::Euler: return t->eulerAngles();
            case Kind::LocalEuler: return t->localEulerAngles();
        }
        // Each enumerator returns above, so only a value outside the enumeration would get here
        // and read as a default Vector3.
        return {};
    }
    void Set(const Vector3& v) const {
        switch (kind) {
            case Kind::Position: t->SetPosition(v); return;
            case Kind::LocalPosition: t->SetLocalPosition(v); return;
            case Kind::Scale: t->SetLocalScale(v); return;
            case Kind::Euler: t->SetEulerAngles(v); return;
            case Kind::LocalEuler: t->SetLocalEulerAngles(v); return;
        }
    }
    // Each kind its own lambda: the tween's every move calls the setter.
    std::function<Vector3()> getter() const {
        // The lambdas capture this local pointer and not `this`: a Pose is a short-lived value in
        // the shortcut that made it, while the returned function lives on in the tween.
        Transform* at = t;
        switch (kind) {
            case Kind::Position: return [at] { return at->position(); };
            case Kind::LocalPosition: return [at] { return at->localPosition(); };
            case Kind::Scale: return [at] { return at->localScale(); };
            case Kind::Euler: return [at] { return at->eulerAngles(); };
            case Kind::LocalEuler: return [at] { return at->localEulerAngles(); };
        }
        return {};
    }
    // Mirrors getter(), so a kind added to the enumeration needs a case in both of them, and in
    // Get and Set, or its tweens would receive an empty function.
    std::function<void(Vector3)> setter() const {
        Transform* at = t;
        switch (kind) {
            case Kind::Position: return [at](Vector3 v) { at->SetPosition(v); };
            case Kind::LocalPosition: return [at](Vector3 v) { at->SetLocalPosition(v); };
            case Kind::Scale: return [at](Vector3 v) { at->SetLocalScale(v); };
            case Kind::Euler: return [at](Vector3 v) { at->SetEulerAngles(v); };
            case Kind::LocalEuler: return [at](Vector3 v) { at->SetLocalEulerAngles(v); };
        }
        return {};
    }
};

// World or local is settled here once; the code that receives the pose no longer needs to know
// which space it writes to.
Pose Position(Transform& transform, bool local) {
    return {&transform, local ? Pose::Kind::LocalPosition : Pose::Kind::Position};
}

Pose Scale(Transform& transform) { return {&transform, Pose::Kind::Scale}; }

Pose Euler(Transform& transform, bool local) {
    return {&transform, local ? Pose::Kind::LocalEuler : Pose::Kind::Euler};
}

// One axis (0 x, 1 y, 2 z) of a pose value.
Tween AxisTween(Transform& transform, Pose pose, int axis, float end, float duration, bool snapping) {
    // The pose is taken apart because a captured Pose is padded to 16 bytes on a 64-bit platform,
    // and the axis would then push the lambda to 24. Captured singly, pointer (8), kind (1, padded
    // to 4) and axis (4) come to exactly 16.
    Transform* t = pose.t;
    const Pose::Kind kind = pose.kind;
    auto get = [t, kind, axis] {
        Vector3 v = Pose{t, kind}.Get();
        return axis == 0 ? v.x : (axis == 1 ? v.y : v.z);
    };
    // Reads the whole vector afresh on each write and replaces one component: with axis 1 and
    // value 5, (1, 2, 3) becomes (1, 5, 3). The other two axes keep whatever was last written to
    // them, so an x tween and a y tween can run on one transform together.
    auto set = [t, kind, axis](float value) {
        const Pose pose{t, kind};
        Vector3 v = pose.Get();
        (axis == 0 ? v.x : (axis == 1 ? v.y : v.z)) = value;
        pose.Set(v);
    };
    // A further capture would break the build here instead of quietly costing a heap allocation
    // for every axis tween.
    static_assert(sizeof(get) <= 16 && sizeof(set) <= 16, "kept inside std::function's own storage");
    return Make<ValuePlugin<float>>(transform, duration, get, set, end, snapping);
}

// Writes all three components on each move, so unlike AxisTween it overrides anything else that
// changes the same value meanwhile.
Tween VectorTween(Transform& transform, Pose pose, const Vector3& end, float duration, bool snapping) {
    return Make<ValuePlugin<Vector3>>(transform, duration, pose.getter(), pose.setter(), end, snapping);
}

// Turns a rate per second into a whole number of swings for the full duration, never below one. A
// vibrato of 5 over 2 seconds gives 10; 10 over 0.04 seconds gives 0.4, which rounds to 0 and is
// raised to 1. A negative vibrato counts as 0 and so also gives one swing.
int Swings(int vibrato, float duration) {
    return std::max(1, static_cast<int>(std::lround(static_cast<double>(std::max(0, vibrato)) * duration)));
}

// Elasticity outside 0..1 is pulled to the nearer bound without an error, so 1.5 acts as 1.
Tween Punch(Transform& transform, Pose pose, const Vector3& punch, float duration, int vibrato, float elasticity,
            bool snapping) {
    return Make<detail::PunchPlugin>(transform, duration, pose.getter(), pose.setter(), punch, Swings(vibrato, duration),
                                     std::clamp(elasticity, 0.0f, 1.0f), snapping);
}

Tween Shake(Transform& transform, Pose pose, float duration, const Vector3& strength, int vibrato, float randomness,
            bool snapping, bool fadeOut) {
    // Checked here because ShakeOffsets works from the duration before Make is reached. The
    // isfinite test is needed besides the comparison, since NaN < 0 is false.
    if (!std::isfinite(duration) || duration < 0.0f)
        throw std::invalid_argument("tween duration must be finite and >= 0, got " + std::to_string(duration));
    // The offsets are drawn once, now, and moved into the plugin, so the random numbers are used
    // up when the shake is made and not when it starts.
    auto offsets = detail::ShakeOffsets(duration, strength, vibrato, randomness, fadeOut);
    return Make<detail::ShakePlugin>(transform, duration, pose.getter(), pose.setter(), std::move(offsets), snapping);
}

// Both checks come before a tween exists, so a bad call throws and leaves nothing playing. The
// list is taken by value and moved along from DOPath to the plugin, so a caller that passes a
// temporary or moves its vector pays for no copy.
Tween PathTween(Transform& transform, bool local, std::vector<Vector3> waypoints, float duration, PathType type,
                int resolution, bool closePath) {
    if (waypoints.empty()) throw std::invalid_argument("a path needs at least one waypoint");
    if (resolution < 1) throw std::invalid_argument("path resolution must be at least 1, got " + std::to_string(resolution));
    Pose pose = Position(transform, local);
    return Make<detail::PathPlugin>(transform, duration, pose.getter(), pose.setter(), std::move(waypoints), type,
                                    resolution, closePath);
}

}  // namespace

Tween DOMove(Transform& t, const Vector3& end, float duration, bool snapping) {
    return VectorTween(t, Position(t, false), end, duration, snapping);
}
// The single-axis moves differ only in the axis index, 0, 1 or 2, and in the space. In world space
// the setter reads and writes the world position, so the two other world coordinates are kept.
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
// Uniform scale: an end of 2 becomes (2, 2, 2). The three axes start from their own current
// values, so an uneven scale evens out only at the end.
Tween DOScale(Transform& t, float end, float duration) {
    return VectorTween(t, Scale(t), Vector3(end, end, end), duration, false);
}
Tween DOScaleX(Transform& t, float end, float duration) { return AxisTween(t, Scale(t), 0, end, duration, false); }
Tween DOScaleY(Transform& t, float end, float duration) { return AxisTween(t, Scale(t), 1, end, duration, false); }
Tween DOScaleZ(Transform& t, float end, float duration) { return AxisTween(t, Scale(t), 2, end, duration, false); }

// Rotations use RotationPlugin and not VectorTween, because the plugin has to be given the mode
// along with the end angles.
Tween DORotate(Transform& t, const Vector3& endEuler, float duration, RotateMode mode) {
    Pose pose = Euler(t, false);
    return Make<detail::RotationPlugin>(t, duration, pose.getter(), pose.setter(), endEuler, mode);
}
Tween DOLocalRotate(Transform& t, const Vector3& endEuler, float duration, RotateMode mode) {
    Pose pose = Euler(t, true);
    return Make<detail::RotationPlugin>(t, duration, pose.getter(), pose.setter(), endEuler, mode);
}

// Acts on the local position, so the punch is measured along the parent's axes and the object
// still follows a parent that moves during it.
Tween DOPunchPosition(Transform& t, const Vector3& punch, float duration, int vibrato, float elasticity, bool snapping) {
    return Punch(t, Position(t, true), punch, duration, vibrato, elasticity, snapping);
}
Tween DOPunchScale(Transform& t, const Vector3& punch, float duration, int vibrato, float elasticity) {
    return Punch(t, Scale(t), punch, duration, vibrato, elasticity, false);
}
Tween DOPunchRotation(Transform& t, const Vector3& punch, float duration, int vibrato, float elasticity) {
    return Punch(t, Euler(t, true), punch, duration, vibrato, elasticity, false);
}

// Like DOMove this works on the world position; DOLocalJump differs only in the pose it picks.
Tween DOJump(Transform& t, const Vector3& end, float jumpPower, int numJumps, float duration, bool snapping) {
    Pose pose = Position(t, false);
    return Make<detail::JumpPlugin>(t, duration, pose.getter(), pose.setter(), end, jumpPower, numJumps, snapping);
}
Tween DOLocalJump(Transform& t, const Vector3& end, float jumpPower, int numJumps, float duration, bool snapping) {
    Pose pose = Position(t, true);
    return Make<detail::JumpPlugin>(t, duration, pose.getter(), pose.setter(), end, jumpPower, numJumps, snapping);
}

Tween DOShakePosition(Transform& t, float duration, const Vector3& strength, int vibrato, float randomness,
                      bool snapping, bool fadeOut) {
    return Shake(t, Position(t, true), duration, strength, vibrato, randomness, snapping, fadeOut);
}
// Building the Vector3 is what selects the per-axis overload above; a strength of 2 becomes (2, 2,
// 2).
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
// Shakes the local Euler angles, so the strength is in degrees per axis. No snapping is offered
// for scale and rotation shakes, hence the fixed false.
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

// The setter takes the sprite's current colour on each write and changes only its alpha, so red,
// green and blue may be changed by other code during the fade.
Tween DOFade(engine::SpriteRenderer& sprite, float endAlpha, float duration) {
    engine::SpriteRenderer* s = &sprite;
    return detail::MakeTween<ValuePlugin<float>>(
        TweenManager::For(sprite.gameObject().host()), duration, TweenTarget(sprite), [s] { return s->color().a; },
        [s](float a) { s->SetColor(s->color().WithAlpha(a)); }, endAlpha);
}

// Writes the whole colour, alpha included, so when it runs beside a DOFade on the same sprite, the
// alpha is that of whichever wrote last.
Tween DOColor(engine::SpriteRenderer& sprite, const Color& end, float duration) {
    engine::SpriteRenderer* s = &sprite;
    return detail::MakeTween<ValuePlugin<Color>>(TweenManager::For(sprite.gameObject().host()), duration,
                                                 TweenTarget(sprite), [s] { return s->color(); },
                                                 [s](Color c) { s->SetColor(c); }, end);
}

}  // namespace platform::tween
