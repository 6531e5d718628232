#pragma once
// The handle machinery shared by Tween and Sequence.
//
// A handle is a weak reference to one tween: copies refer to the same tween,
// and every call on the handle of a killed (or never created) tween does
// nothing and answers "inactive" (0, false). The fluent setters return the
// handle, so options chain: DOMove(t, p, 1).SetEase(Ease::InBack).OnComplete(f).
//
// Options and callbacks may be set until the tween starts (its first frame);
// setting a callback replaces the previous one of that kind. Callbacks run on
// the main thread; one that throws is logged and the tween goes on.
// Callbacks, per move: OnStart (first start, after the delay), OnPlay (each
// time it goes from paused to playing), then OnUpdate, OnStepComplete (once
// per finished loop) and OnComplete; OnKill when it is killed (also by
// auto-kill after completing, or by the destruction of its target).
//
// A tween inside a sequence is driven by the sequence: Pause, Play, Restart,
// Rewind, Complete, Kill and Goto on it log a warning and do nothing, and
// SetLoops and SetDelay throw std::logic_error.

#include "platform/tween/Ease.h"
#include "platform/tween/TweenTarget.h"
#include "platform/tween/TweenTypes.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <type_traits>

namespace platform::tween {

namespace detail {
struct TweenCore;
}
class Sequence;

class TweenRef {
public:
    TweenRef() = default;

    // Not killed. A completed tween with auto-kill off stays active.
    bool IsActive() const;
    // Active, not paused and not complete (also while its delay runs).
    bool IsPlaying() const;
    bool IsComplete() const;
    // Seconds played, without the delay; over all loops or within the current one.
    float Elapsed(bool includeLoops = true) const;
    // One loop, or all of them (infinity for endless loops).
    float Duration(bool includeLoops = true) const;
    // Elapsed / Duration in [0, 1] (within the current loop for endless tweens).
    float ElapsedPercentage(bool includeLoops = true) const;
    int CompletedLoops() const;
    int Loops() const;
    float Delay() const;
    float timeScale() const;
    TweenId id() const;

    // Jumps to the end: values at their end, OnUpdate, OnStepComplete and
    // OnComplete (and a sequence's callbacks on the way) fire unless
    // withCallbacks is false. An endless tween ends with its current loop.
    // Then auto-kill applies.
    void Complete(bool withCallbacks = true);
    // Stops the tween for good; OnKill fires. With `complete`, Complete() first.
    void Kill(bool complete = false);
    // Back to the start values and paused; OnStart fires again on the next start.
    void Rewind(bool includeDelay = true);
    // Rewind and play.
    void Restart(bool includeDelay = true);
    // To `time` seconds (over all loops) without callbacks; reaching the end
    // completes it (OnComplete fires). Plays on only with andPlay.
    void Goto(float time, bool andPlay = false);

    // Same tween.
    bool operator==(const TweenRef& other) const;
    // Forgets the tween (the tween itself goes on).
    void Reset() {
        _core.reset();
        _generation = 0;
    }

protected:
    explicit TweenRef(const std::shared_ptr<detail::TweenCore>& core);
    // The tween, or nullptr once its core is gone or serves a later tween.
    std::shared_ptr<detail::TweenCore> Lock() const;

    void DoSetEase(Ease ease, float param1, float param2);
    void DoSetEase(EaseFunction ease);
    void DoSetLoops(int loops, LoopType type);
    void DoSetDelay(float delay);
    void DoSetRelative(bool relative);
    void DoFrom(bool relative);
    void DoSetUpdate(bool ignoreTimeScale);
    void DoSetId(TweenId id);
    void DoSetTarget(const TweenTarget& target);
    void DoSetAutoKill(bool autoKill);
    void DoSetTimeScale(float scale);
    enum class Hook { Start, Play, Update, StepComplete, Complete, Kill };
    void DoSetCallback(Hook hook, std::function<void()> callback);
    void DoPause();
    void DoPlay();

private:
    friend class Sequence;
    // Cores are pooled: the generation tells this tween from a later one on the same core.
    std::weak_ptr<detail::TweenCore> _core;
    std::uint32_t _generation = 0;
};

template <class Self>
class FluentTween : public TweenRef {
public:
    Self SetEase(Ease ease) { return Do([&] { DoSetEase(ease, Nan(), 0.0f); }); }
    // Back: the overshoot; Elastic: the amplitude (and the period, <= 0 for the default).
    Self SetEase(Ease ease, float overshootOrAmplitude, float period = 0.0f) {
        return Do([&] { DoSetEase(ease, overshootOrAmplitude, period); });
    }
    Self SetEase(EaseFunction ease) { return Do([&] { DoSetEase(std::move(ease)); }); }
    // loops: 1 or more, or -1 for endless (0 counts as 1); std::invalid_argument below -1.
    Self SetLoops(int loops, LoopType type = LoopType::Restart) { return Do([&] { DoSetLoops(loops, type); }); }
    // Seconds before the first start; std::invalid_argument when negative or not finite.
    Self SetDelay(float delay) { return Do([&] { DoSetDelay(delay); }); }
    // Frame time without the engine's time scale (the manager's still applies).
    Self SetUpdate(bool ignoreTimeScale) { return Do([&] { DoSetUpdate(ignoreTimeScale); }); }
    Self SetId(TweenId id) { return Do([&] { DoSetId(std::move(id)); }); }
    // What Kill(target) and friends find this tween by; an engine target also
    // ends the tween when its scene object is destroyed.
    Self SetTarget(const TweenTarget& target) { return Do([&] { DoSetTarget(target); }); }
    // Killed when complete (the default); off keeps it for Restart and Rewind.
    Self SetAutoKill(bool autoKill = true) { return Do([&] { DoSetAutoKill(autoKill); }); }
    // This tween's own speed factor; std::invalid_argument when negative or not finite.
    Self SetTimeScale(float scale) { return Do([&] { DoSetTimeScale(scale); }); }
    Self OnStart(std::function<void()> f) { return Do([&] { DoSetCallback(Hook::Start, std::move(f)); }); }
    Self OnPlay(std::function<void()> f) { return Do([&] { DoSetCallback(Hook::Play, std::move(f)); }); }
    Self OnUpdate(std::function<void()> f) { return Do([&] { DoSetCallback(Hook::Update, std::move(f)); }); }
    Self OnStepComplete(std::function<void()> f) {
        return Do([&] { DoSetCallback(Hook::StepComplete, std::move(f)); });
    }
    Self OnComplete(std::function<void()> f) { return Do([&] { DoSetCallback(Hook::Complete, std::move(f)); }); }
    Self OnKill(std::function<void()> f) { return Do([&] { DoSetCallback(Hook::Kill, std::move(f)); }); }
    Self Pause() { return Do([&] { DoPause(); }); }
    Self Play() { return Do([&] { DoPlay(); }); }

    // The end value is relative to the start value.
    Self SetRelative(bool relative = true)
        requires(!std::is_same_v<Self, Sequence>)
    {
        return Do([&] { DoSetRelative(relative); });
    }
    // Runs from the given end value to the current value, which it jumps to at
    // once; relative: from current + end. std::logic_error once started, and
    // for punches, shakes and paths.
    Self From(bool isRelative = false)
        requires(!std::is_same_v<Self, Sequence>)
    {
        return Do([&] { DoFrom(isRelative); });
    }

protected:
    FluentTween() = default;
    explicit FluentTween(const std::shared_ptr<detail::TweenCore>& core) : TweenRef(core) {}
    explicit FluentTween(const TweenRef& other) : TweenRef(other) {}

private:
    static float Nan() { return std::numeric_limits<float>::quiet_NaN(); }
    template <class F>
    Self Do(F&& f) {
        f();
        return static_cast<Self&>(*this);
    }
};

}  // namespace platform::tween
