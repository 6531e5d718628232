/*
 * Carries out the calls made on tween handles and creates the tweens that have no scene object of
 * their own. A handle holds a weak pointer to a core and the generation it was made for; nearly
 * every call first goes through Lock, which turns the two into a usable core or nullptr. Queries
 * then read the core, options write its fields, and control calls pass it to the detail functions.
 * The constructors at the end check their arguments and build a plugin tween on
 * TweenManager::Current(). Invalid arguments are checked before Lock, so they throw even on a
 * handle whose tween is gone.
 */
#include "platform/tween/Tween.h"

#include "platform/tween/TweenManager.h"
#include "platform/tween/detail/Plugins.h"
#include "platform/tween/detail/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace platform::tween {

namespace {

// Shared by delays and the time scale; zero passes. `what` opens the message, so the error names
// the option that was misused.
void CheckTweenTime(float value, const char* what) {
    if (!std::isfinite(value) || value < 0.0f)
        throw std::invalid_argument(std::string(what) + " must be finite and >= 0, got " + std::to_string(value));
}

}  // namespace

// A null core gives generation 0, the same state as a default-made or Reset handle, so all of
// these compare equal.
TweenRef::TweenRef(const std::shared_ptr<detail::TweenCore>& core)
    : _core(core), _generation(core ? core->generation : 0) {}

// Returns nullptr when the core is gone or its generation has moved on: a handle made at
// generation 3 no longer matches once the core is at 4. A non-null result may still be an inactive
// tween, which is why queries and options test active too. The returned shared_ptr keeps the core
// alive for the length of the call.
std::shared_ptr<detail::TweenCore> TweenRef::Lock() const {
    auto core = _core.lock();
    if (core && core->generation != _generation) return nullptr;
    return core;
}

// --- queries ---

bool TweenRef::IsActive() const {
    auto core = Lock();
    return core && core->active;
}

bool TweenRef::IsPlaying() const {
    auto core = Lock();
    return core && core->active && core->playing && !core->complete;
}

// A tween that completed and was then killed answers false, since active is tested first; with
// auto-kill on, use OnComplete to learn of the end.
bool TweenRef::IsComplete() const {
    auto core = Lock();
    return core && core->active && core->complete;
}

// Position runs over all loops, so the time within the current one is what remains after the
// finished loops: duration 2, position 5 and 2 loops done give 5 - 4 = 1. A complete tween returns
// the full duration, because with its last loop counted the subtraction would give 0. The max
// keeps a rounding error from showing as a negative time.
float TweenRef::Elapsed(bool includeLoops) const {
    auto core = Lock();
    if (!core || !core->active) return 0.0f;
    if (includeLoops) return static_cast<float>(core->position);
    if (core->complete) return static_cast<float>(core->duration);
    return static_cast<float>(std::max(0.0, core->position - core->completedLoops * core->duration));
}

float TweenRef::Duration(bool includeLoops) const {
    auto core = Lock();
    if (!core || !core->active) return 0.0f;
    return static_cast<float>(includeLoops ? core->totalDuration() : core->duration);
}

// With duration 2, 3 loops and position 5, the whole is 5 / 6, about 0.83, and the current loop is
// 1 / 2 = 0.5. Endless tweens have no finite total, so they are measured by the current loop
// whatever includeLoops says.
float TweenRef::ElapsedPercentage(bool includeLoops) const {
    auto core = Lock();
    if (!core || !core->active) return 0.0f;
    const bool whole = includeLoops && !core->infinite();
    const double total = whole ? core->totalDuration() : core->duration;
    // Avoids dividing by zero for a tween of no length, which is either not done (0) or done (1).
    if (total <= 0.0) return core->complete ? 1.0f : 0.0f;
    const double elapsed = whole ? core->position : Elapsed(false);
    return static_cast<float>(std::clamp(elapsed / total, 0.0, 1.0));
}

int TweenRef::CompletedLoops() const {
    auto core = Lock();
    return core && core->active ? core->completedLoops : 0;
}

int TweenRef::Loops() const {
    auto core = Lock();
    return core && core->active ? core->loops : 0;
}

float TweenRef::Delay() const {
    auto core = Lock();
    return core && core->active ? static_cast<float>(core->delay) : 0.0f;
}

// An inactive tween and one whose scale was set to 0 both answer 0; IsActive tells them apart.
float TweenRef::timeScale() const {
    auto core = Lock();
    return core && core->active ? core->timeScale : 0.0f;
}

TweenId TweenRef::id() const {
    auto core = Lock();
    return core && core->active ? core->id : TweenId();
}

// owner_before compares the shared ownership without locking, so two handles can still be compared
// after their core is gone. The generation is needed as well, because two tweens that used one
// pooled core in turn have the same owner.
bool TweenRef::operator==(const TweenRef& other) const {
    return _generation == other._generation && !_core.owner_before(other._core) && !other._core.owner_before(_core);
}

// --- control ---

void TweenRef::Complete(bool withCallbacks) {
    if (auto core = Lock()) detail::CompleteTween(*core, withCallbacks);
}

void TweenRef::Kill(bool complete) {
    if (auto core = Lock()) detail::KillTween(*core, complete);
}

void TweenRef::Rewind(bool includeDelay) {
    if (auto core = Lock()) detail::RewindTween(*core, includeDelay);
}

void TweenRef::Restart(bool includeDelay) {
    if (auto core = Lock()) detail::RestartTween(*core, includeDelay);
}

// Only non-finite times are refused here; a negative time is passed on to GotoTween.
void TweenRef::Goto(float time, bool andPlay) {
    if (!std::isfinite(time)) throw std::invalid_argument("Goto: time must be finite");
    if (auto core = Lock()) detail::GotoTween(*core, time, andPlay);
}

void TweenRef::DoPause() {
    if (auto core = Lock()) detail::PauseTween(*core);
}

void TweenRef::DoPlay() {
    if (auto core = Lock()) detail::PlayTween(*core);
}

// --- options ---

void TweenRef::DoSetEase(Ease ease, float param1, float param2) {
    // SetEase(ease) without an overshoot or amplitude arrives with param1 as NaN, which marks it
    // as not given, since 0 could be a real setting.
    auto core = Lock();
    if (!core || !core->active) return;
    core->ease = ease;
    core->easeParam1 = param1;
    core->easeParam2 = param2;
    // Drops a function set earlier. The overload below leaves the ease and its parameters as they
    // are, so a filled customEase is the only sign that a function was chosen.
    core->customEase = nullptr;
}

void TweenRef::DoSetEase(EaseFunction ease) {
    if (!ease) throw std::invalid_argument("SetEase: empty ease function");
    auto core = Lock();
    if (!core || !core->active) return;
    core->customEase = std::move(ease);
}

void TweenRef::DoSetLoops(int loops, LoopType type) {
    if (loops < -1) throw std::invalid_argument("SetLoops: loops must be -1 (endless) or more, got " + std::to_string(loops));
    auto core = Lock();
    if (!core || !core->active) return;
    // Reached only for an active tween, so the same call on a dead handle does nothing instead of
    // throwing.
    if (core->parent != nullptr) throw std::logic_error("SetLoops on a tween inside a sequence");
    core->loops = loops == 0 ? 1 : loops;
    core->loopType = type;
}

void TweenRef::DoSetDelay(float delay) {
    CheckTweenTime(delay, "SetDelay: the delay");
    auto core = Lock();
    if (!core || !core->active) return;
    if (core->parent != nullptr) throw std::logic_error("SetDelay on a tween inside a sequence");
    core->delay = delay;
}

void TweenRef::DoSetRelative(bool relative) {
    auto core = Lock();
    if (!core || !core->active) return;
    // The start value is read when the tween starts and a relative end builds on it, so a later
    // change of the flag is refused.
    if (core->startupDone) throw std::logic_error("SetRelative must be set before the tween starts");
    core->relative = relative;
}

void TweenRef::DoFrom(bool relative) {
    auto core = Lock();
    if (!core || !core->active) return;
    detail::MakeFrom(*core, relative);
}

void TweenRef::DoSetUpdate(bool ignoreTimeScale) {
    auto core = Lock();
    if (core && core->active) core->ignoreTimeScale = ignoreTimeScale;
}

void TweenRef::DoSetId(TweenId id) {
    auto core = Lock();
    if (core && core->active) core->id = std::move(id);
}

// Goes through the manager instead of writing a field, because the manager is what looks tweens up
// by target.
void TweenRef::DoSetTarget(const TweenTarget& target) {
    auto core = Lock();
    if (core && core->active) core->manager->Bind(core, target);
}

// Inside a sequence the call is ignored without an error, whereas SetLoops and SetDelay throw
// there.
void TweenRef::DoSetAutoKill(bool autoKill) {
    auto core = Lock();
    if (core && core->active && core->parent == nullptr) core->autoKill = autoKill;
}

void TweenRef::DoSetTimeScale(float scale) {
    CheckTweenTime(scale, "SetTimeScale: the scale");
    auto core = Lock();
    if (core && core->active) core->timeScale = scale;
}

// Passing an empty function clears the hook, as it replaces the stored one.
void TweenRef::DoSetCallback(Hook hook, std::function<void()> callback) {
    auto core = Lock();
    if (!core || !core->active) return;
    switch (hook) {
        case Hook::Start: core->onStart = std::move(callback); break;
        case Hook::Play: core->onPlay = std::move(callback); break;
        case Hook::Update: core->onUpdate = std::move(callback); break;
        case Hook::StepComplete: core->onStepComplete = std::move(callback); break;
        case Hook::Complete: core->onComplete = std::move(callback); break;
        case Hook::Kill: core->onKill = std::move(callback); break;
    }
}

// --- constructors ---

Sequence Tween::Sequence() { return TweenManager::Current().CreateSequence(); }

namespace {
// T must come out the same from getter, setter and end value. Empty functions are refused now, at
// the caller, and not on the first frame when they would be called. The tween starts without a
// target.
template <class T>
Tween MakeValue(std::function<T()> getter, std::function<void(T)> setter, T end, float duration) {
    if (!getter || !setter) throw std::invalid_argument("Tween::To needs a getter and a setter");
    return detail::MakeTween<detail::ValuePlugin<T>>(TweenManager::Current(), duration, TweenTarget(), std::move(getter),
                                                      std::move(setter), end);
}
}  // namespace

// One plain overload per supported type keeps the plugin templates in this source file; Tween::To
// in the header only has to wrap its lambdas and pick an overload.
Tween Tween::MakeTo(std::function<float()> getter, std::function<void(float)> setter, float end, float duration) {
    return MakeValue(std::move(getter), std::move(setter), end, duration);
}
Tween Tween::MakeTo(std::function<int()> getter, std::function<void(int)> setter, int end, float duration) {
    return MakeValue(std::move(getter), std::move(setter), end, duration);
}
Tween Tween::MakeTo(std::function<engine::Vector2()> getter, std::function<void(engine::Vector2)> setter,
                    engine::Vector2 end, float duration) {
    return MakeValue(std::move(getter), std::move(setter), end, duration);
}
Tween Tween::MakeTo(std::function<engine::Vector3()> getter, std::function<void(engine::Vector3)> setter,
                    engine::Vector3 end, float duration) {
    return MakeValue(std::move(getter), std::move(setter), end, duration);
}
Tween Tween::MakeTo(std::function<engine::Color()> getter, std::function<void(engine::Color)> setter,
                    engine::Color end, float duration) {
    return MakeValue(std::move(getter), std::move(setter), end, duration);
}

// The wait is the duration of an empty tween, not its delay, so Elapsed and Duration report it.
// The callback sits in the OnComplete hook, so calling OnComplete on the returned handle replaces
// it.
Tween Tween::DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale) {
    CheckTweenTime(delay, "DelayedCall: the delay");
    Tween tween = detail::MakeTween<detail::EmptyPlugin>(TweenManager::Current(), delay, TweenTarget());
    return tween.OnComplete(std::move(callback)).SetUpdate(ignoreTimeScale);
}

// Both ends are given, so unlike To there is no getter and no start value to read.
Tween Tween::VirtualFloat(float from, float to, float duration, std::function<void(float)> onUpdate) {
    if (!onUpdate) throw std::invalid_argument("VirtualFloat needs an update callback");
    return detail::MakeTween<detail::VirtualPlugin>(TweenManager::Current(), duration, TweenTarget(), from, to,
                                                    std::move(onUpdate));
}

}  // namespace platform::tween
