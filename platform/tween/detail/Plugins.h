/*
 * Holds the plugins that turn a tween's eased progress into a value, and MakeTween, which builds
 * one inside a core. The core calls Startup once to fix the start and end, or MakeFrom in its
 * place, and then Apply for each step with u and a count of increments. u can leave [0, 1] with a
 * custom ease. Value types join in through the overloads of Add, Sub, Mul and Snap, which
 * ValuePlugin and Interpolate pick by argument type.
 */
#pragma once
// Tween-internal: what the kinds of tweens animate.

#include "platform/engine/render/Color.h"
#include "platform/engine/transform/Vector2.h"
#include "platform/engine/transform/Vector3.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenPath.h"
#include "platform/tween/detail/TweenCore.h"

#include <cmath>
#include <functional>
#include <utility>
#include <vector>

namespace platform::tween::detail {

// Arithmetic of the value types, for interpolation.
inline float Add(float a, float b) { return a + b; }
inline float Sub(float a, float b) { return a - b; }
inline float Mul(float a, float s) { return a * s; }
inline float Snap(float a) { return std::round(a); }
inline engine::Vector2 Add(engine::Vector2 a, engine::Vector2 b) { return a + b; }
inline engine::Vector2 Sub(engine::Vector2 a, engine::Vector2 b) { return a - b; }
inline engine::Vector2 Mul(engine::Vector2 a, float s) { return a * s; }
inline engine::Vector2 Snap(engine::Vector2 a) { return {std::round(a.x), std::round(a.y)}; }
inline engine::Vector3 Add(const engine::Vector3& a, const engine::Vector3& b) { return a + b; }
inline engine::Vector3 Sub(const engine::Vector3& a, const engine::Vector3& b) { return a - b; }
inline engine::Vector3 Mul(const engine::Vector3& a, float s) { return a * s; }
inline engine::Vector3 Snap(const engine::Vector3& a) { return {std::round(a.x), std::round(a.y), std::round(a.z)}; }
inline engine::Color Add(const engine::Color& a, const engine::Color& b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}
inline engine::Color Sub(const engine::Color& a, const engine::Color& b) {
    return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a};
}
inline engine::Color Mul(const engine::Color& a, float s) { return {a.r * s, a.g * s, a.b * s, a.a * s}; }
// Colours ignore snapping, because rounding channels between 0 and 1 would leave just 0 or 1.
inline engine::Color Snap(const engine::Color& a) { return a; }

template <class T>
T Interpolate(const T& start, const T& change, float u, int increments) {
    // Increments are whole extra changes: start 10, change 5, two increments and u 0.5 give 10 +
    // 10 + 2.5 = 22.5.
    return Add(Add(start, Mul(change, static_cast<float>(increments))), Mul(change, u));
}
// Integers take the nearest whole value, halves away from zero.
inline int Interpolate(int start, int change, float u, int increments) {
    // The sum is rounded once, at the end, in double: start 0, change 5 and u 0.5 give 2.5 and so
    // 3. As a plain function it is chosen over the template for int.
    return static_cast<int>(std::lround(static_cast<double>(start) +
                                        static_cast<double>(change) * (static_cast<double>(increments) + u)));
}
inline int Add(int a, int b) { return a + b; }
inline int Sub(int a, int b) { return a - b; }
inline int Snap(int a) { return a; }

// A value read through a getter and written through a setter.
template <class T>
class ValuePlugin : public TweenPlugin {
public:
    // For a relative tween, end is the change rather than the target value until Startup adds the
    // start.
    ValuePlugin(std::function<T()> getter, std::function<void(T)> setter, T end, bool snapping = false)
        : _getter(std::move(getter)), _setter(std::move(setter)), _end(end), _snapping(snapping) {}

    // The start is read here and not in the constructor, so changes made while the tween waits for
    // its delay count. A relative end of 3 from a start of 10 becomes 13; a second call would add
    // again.
    void Startup(bool relative) override {
        _start = _getter();
        if (relative) _end = Add(_start, _end);
        Resolved();
    }
    // Swaps the roles: the given value becomes the start and the current one the end. With a
    // current value of 10 and a relative 3 the tween runs from 13 to 10.
    void MakeFrom(bool relative) override {
        T current = _getter();
        T from = relative ? Add(current, _end) : _end;
        // _end must be read into from before it is overwritten here.
        _end = current;
        _start = from;
        Resolved();
        // The start value is shown at once, before the first step of the tween.
        Set(_start);
    }
    void Apply(float u, int increments) override { Set(Interpolate(_start, Sub(_end, _start), u, increments)); }

protected:
    // Start and end are known (a rotation adjusts its end here).
    virtual void Resolved() {}
    // Rounds what is written, not the stored values, so rounding errors do not add up over steps.
    void Set(const T& value) { _setter(_snapping ? Snap(value) : value); }

    std::function<T()> _getter;
    std::function<void(T)> _setter;
    T _start{};
    T _end{};
    bool _snapping = false;
};

// Euler angles; Fast turns each axis the short way (within 180 degrees).
class RotationPlugin final : public ValuePlugin<engine::Vector3> {
public:
    RotationPlugin(std::function<engine::Vector3()> getter, std::function<void(engine::Vector3)> setter,
                   const engine::Vector3& end, RotateMode mode)
        : ValuePlugin(std::move(getter), std::move(setter), end), _mode(mode) {}

    void Startup(bool relative) override {
        // Must be set before the base call, which runs Resolved() and reads it there.
        _relative = relative;
        ValuePlugin::Startup(relative);
    }

protected:
    void Resolved() override;

private:
    RotateMode _mode;
    bool _relative = false;
};

// The damped back-and-forth of a punch: 0 at both ends.
float PunchWave(float u, int swings, float elasticity);

// Adds a damped swing to the start value; as PunchWave is 0 at u 1, the value ends where it began.
class PunchPlugin final : public TweenPlugin {
public:
    PunchPlugin(std::function<engine::Vector3()> getter, std::function<void(engine::Vector3)> setter,
                const engine::Vector3& punch, int swings, float elasticity, bool snapping)
        : _getter(std::move(getter)), _setter(std::move(setter)), _punch(punch), _swings(swings),
          _elasticity(elasticity), _snapping(snapping) {}
    void Startup(bool) override { _start = _getter(); }
    void Apply(float u, int) override;

private:
    std::function<engine::Vector3()> _getter;
    std::function<void(engine::Vector3)> _setter;
    engine::Vector3 _punch;
    int _swings;
    float _elasticity;
    bool _snapping;
    engine::Vector3 _start;
};

// Random offsets drawn when the shake is made; the last one is back at 0.
std::vector<engine::Vector3> ShakeOffsets(float duration, const engine::Vector3& strength, int vibrato,
                                          float randomness, bool fadeOut);

// Moves through a ready list of offsets around the start value, spread evenly over the tween.
class ShakePlugin final : public TweenPlugin {
public:
    ShakePlugin(std::function<engine::Vector3()> getter, std::function<void(engine::Vector3)> setter,
                std::vector<engine::Vector3> offsets, bool snapping)
        : _getter(std::move(getter)), _setter(std::move(setter)), _offsets(std::move(offsets)), _snapping(snapping) {}
    void Startup(bool) override { _start = _getter(); }
    void Apply(float u, int) override;

private:
    std::function<engine::Vector3()> _getter;
    std::function<void(engine::Vector3)> _setter;
    std::vector<engine::Vector3> _offsets;  // 0, random..., 0
    bool _snapping;
    engine::Vector3 _start;
};

// Writes points of a TweenPath; the increments shift the whole path by its last point minus its
// first.
class PathPlugin final : public TweenPlugin {
public:
    PathPlugin(std::function<engine::Vector3()> getter, std::function<void(engine::Vector3)> setter,
               std::vector<engine::Vector3> waypoints, PathType type, int resolution, bool closed)
        : _getter(std::move(getter)), _setter(std::move(setter)), _waypoints(std::move(waypoints)), _type(type),
          _resolution(resolution), _closed(closed) {}
    void Startup(bool relative) override;
    void Apply(float u, int increments) override;

private:
    std::function<engine::Vector3()> _getter;
    std::function<void(engine::Vector3)> _setter;
    // Kept until Startup, because the path needs the start value as its first point.
    std::vector<engine::Vector3> _waypoints;
    PathType _type;
    int _resolution;
    bool _closed;
    TweenPath _path;
};

// A straight move from the start to the end with numJumps hops of
// jumpPower on y on top of it; each hop is a parabola that is 0 at its ends.
class JumpPlugin final : public TweenPlugin {
public:
    // A jump count below 1 is taken as 1, so the move still has one hop.
    JumpPlugin(std::function<engine::Vector3()> getter, std::function<void(engine::Vector3)> setter,
               const engine::Vector3& end, float jumpPower, int numJumps, bool snapping)
        : _getter(std::move(getter)), _setter(std::move(setter)), _end(end), _jumpPower(jumpPower),
          _numJumps(numJumps < 1 ? 1 : numJumps), _snapping(snapping) {}
    void Startup(bool relative) override {
        _start = _getter();
        if (relative) _end = _start + _end;
    }
    void Apply(float u, int increments) override;

private:
    std::function<engine::Vector3()> _getter;
    std::function<void(engine::Vector3)> _setter;
    engine::Vector3 _end;
    float _jumpPower;
    int _numJumps;
    bool _snapping;
    engine::Vector3 _start;
};

// Passes a number running between two given values to a callback; both ends are known from the
// start, so Startup has nothing to read.
class VirtualPlugin final : public TweenPlugin {
public:
    VirtualPlugin(float from, float to, std::function<void(float)> onUpdate)
        : _from(from), _to(to), _onUpdate(std::move(onUpdate)) {}
    void Startup(bool) override {}
    void Apply(float u, int increments) override { _onUpdate(Interpolate(_from, _to - _from, u, increments)); }

private:
    float _from;
    float _to;
    std::function<void(float)> _onUpdate;
};

// Animates nothing (delayed calls).
class EmptyPlugin final : public TweenPlugin {
public:
    // The core still runs the delay, loops and callbacks of such a tween around these empty steps.
    void Startup(bool) override {}
    void Apply(float, int) override {}
};

// A root tween whose plugin is built in its core (no allocation for a
// pooled core and a plugin that fits); as TweenManager::CreateTween.
template <class Plugin, class... Args>
Tween MakeTween(TweenManager& manager, float duration, const TweenTarget& target, Args&&... args) {
    std::shared_ptr<TweenCore> core = manager.NewTweenCore(duration);
    try {
        core->plugin.Emplace<Plugin>(std::forward<Args>(args)...);
    } catch (...) {
        core->active = false;  // registered already: the next pass drops it
        throw;
    }
    return manager.FinishTween(core, target);
}

}  // namespace platform::tween::detail
