#pragma once
// A handle to one tween (a shortcut tween such as DOMove, a value tween, a
// delayed call, or a sequence seen as a tween), plus the constructors that
// need no target. See TweenBase.h for the handle's protocol and Shortcuts.h
// for the tweens of transforms and sprites.
//
//   float volume = 1;
//   Tween fade = Tween::To([&] { return volume; }, [&](float v) { volume = v; }, 0.0f, 0.5f)
//                    .SetEase(Ease::Linear).OnComplete([] { StopMusic(); });
//   Tween::DelayedCall(0.2f, [] { OpenTab(); });  // real time by default
//
// New tweens play at once and first advance in the next Tweens phase of their
// host's frame (a tween made inside that phase waits for the next frame).
// They act on the manager of Host::Current(); EngineException without a host.

#include "platform/engine/render/Color.h"
#include "platform/engine/transform/Vector2.h"
#include "platform/engine/transform/Vector3.h"
#include "platform/tween/TweenBase.h"

#include <functional>
#include <type_traits>
#include <utility>

namespace platform::tween {

class Tween : public FluentTween<Tween> {
public:
    Tween() = default;
    // A sequence (or any handle) as a plain tween handle.
    Tween(const TweenRef& other) : FluentTween(other) {}  // NOLINT: implicit like a base

    // An empty sequence; fill it with Append, Join, Insert ...
    static platform::tween::Sequence Sequence();

    // Tweens a value through a getter and a setter: float, int (rounded to
    // the nearest, halves away from zero), Vector2, Vector3 or Color. The
    // start value is read from the getter when the tween starts. Give the
    // tween a target (SetTarget) when the lambdas use an object that may be
    // destroyed, so it stops with that object.
    template <class Getter, class Setter>
    static Tween To(Getter&& getter, Setter&& setter,
                    std::type_identity_t<std::decay_t<std::invoke_result_t<Getter&>>> endValue, float duration) {
        using T = std::decay_t<std::invoke_result_t<Getter&>>;
        static_assert(std::is_same_v<T, float> || std::is_same_v<T, int> || std::is_same_v<T, engine::Vector2> ||
                          std::is_same_v<T, engine::Vector3> || std::is_same_v<T, engine::Color>,
                      "Tween::To animates float, int, Vector2, Vector3 or Color");
        return MakeTo(std::function<T()>(std::forward<Getter>(getter)),
                      std::function<void(T)>(std::forward<Setter>(setter)), endValue, duration);
    }

    // Calls `callback` once after `delay` seconds (of real time unless
    // ignoreTimeScale is false); it is the tween's OnComplete.
    static Tween DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale = true);
    // A tween of nothing: `onUpdate` gets the value from `from` to `to` on every move.
    static Tween VirtualFloat(float from, float to, float duration, std::function<void(float)> onUpdate);

private:
    friend class TweenManager;
    explicit Tween(const std::shared_ptr<detail::TweenCore>& core) : FluentTween(core) {}

    static Tween MakeTo(std::function<float()> getter, std::function<void(float)> setter, float end, float duration);
    static Tween MakeTo(std::function<int()> getter, std::function<void(int)> setter, int end, float duration);
    static Tween MakeTo(std::function<engine::Vector2()> getter, std::function<void(engine::Vector2)> setter,
                        engine::Vector2 end, float duration);
    static Tween MakeTo(std::function<engine::Vector3()> getter, std::function<void(engine::Vector3)> setter,
                        engine::Vector3 end, float duration);
    static Tween MakeTo(std::function<engine::Color()> getter, std::function<void(engine::Color)> setter,
                        engine::Color end, float duration);
};

}  // namespace platform::tween

#include "platform/tween/Sequence.h"
