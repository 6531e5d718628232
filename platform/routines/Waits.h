#pragma once
// The waits a routine co_awaits. Every wait but WaitForEndOfFrame is tested
// first in the routine pass (FramePhase::Routines) of the frame after the one
// it began in, so a routine resumes at most once per pass:
// - NextFrame (WaitForFrame): the next routine pass.
// - WaitForEndOfFrame: FramePhase::EndOfFrame of the current frame (of the
//   next frame when awaited outside a frame or during the end of frame).
// - WaitForSeconds(s): the first pass at which the host's scaled time has
//   advanced by s since the co_await (Time::time; time scale 0 waits
//   forever). WaitForSecondsRealtime(s): the same on unscaled time
//   (Time::unscaledTime, the sum of the frames' dt), so a paused game still
//   counts. Negative seconds count as 0; NaN throws std::invalid_argument.
// - WaitUntil(pred) / WaitWhile(pred): pred is tested at the co_await (no
//   suspension when it already allows going on), then once per pass. An
//   exception from pred is rethrown inside the routine. A named predicate is
//   copied; one written in place must be trivially destructible (it captures
//   by reference or plain values), else the wait does not compile: name an
//   owning predicate first (`auto ready = [held] {...}; co_await
//   WaitUntil(ready);`). g++ 12 gives a lambda written inside a co_await
//   expression a bitwise twin that no code can reach and destroys both, so
//   an owning capture would be freed twice.
// The predicate is stored in the wait itself, so no wait allocates.

#include "platform/routines/Routine.h"

#include <cmath>
#include <concepts>
#include <coroutine>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace platform::routines {

struct NextFrame {
    using RoutineWaitTag = void;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<RoutinePromise> routine) const noexcept {
        routine.promise().wait().Request(detail::WaitKind::NextFrame);
    }
    void await_resume() const noexcept {}
};
using WaitForFrame = NextFrame;

struct WaitForEndOfFrame {
    using RoutineWaitTag = void;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<RoutinePromise> routine) const noexcept {
        routine.promise().wait().Request(detail::WaitKind::EndOfFrame);
    }
    void await_resume() const noexcept {}
};

namespace detail {
template <WaitKind Kind>
class TimedWait {
public:
    using RoutineWaitTag = void;
    explicit TimedWait(double seconds) : _seconds(seconds) {
        if (std::isnan(seconds)) throw std::invalid_argument("a routine cannot wait NaN seconds");
    }
    double seconds() const noexcept { return _seconds; }
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<RoutinePromise> routine) const noexcept {
        routine.promise().wait().RequestSeconds(Kind, _seconds < 0.0 ? 0.0 : _seconds);
    }
    void await_resume() const noexcept {}

private:
    double _seconds;
};

// WaitUntil (Ready == true) and WaitWhile (Ready == false).
template <class F, bool Ready>
class PredicateWait {
    static_assert(std::is_invocable_v<F&>, "the predicate takes no arguments");
    static_assert(std::is_convertible_v<std::invoke_result_t<F&>, bool>, "the predicate returns bool");

public:
    using RoutineWaitTag = void;
    template <class P>
    explicit PredicateWait(P&& predicate) : _predicate(std::forward<P>(predicate)) {
        // A temporary's closure is destroyed twice by the compiler (see the
        // header comment); only a trivial destructor survives that.
        static_assert(std::is_lvalue_reference_v<P> || std::is_trivially_destructible_v<F>,
                      "WaitUntil/WaitWhile: a predicate written in place must capture only references or plain "
                      "values; name a predicate with owning captures first and pass the name");
    }

    bool await_ready() { return Test(this); }
    void await_suspend(std::coroutine_handle<RoutinePromise> routine) {
        _routine = &routine.promise();
        Wait& wait = _routine->wait();
        wait.Request(WaitKind::Predicate);
        wait.test = &PredicateWait::Test;
        wait.context = this;
    }
    void await_resume() {
        if (_routine != nullptr) _routine->RethrowWaitError();
    }

private:
    static bool Test(void* self) {
        return static_cast<bool>(static_cast<PredicateWait*>(self)->_predicate()) == Ready;
    }

    F _predicate;
    RoutinePromise* _routine = nullptr;
};
}  // namespace detail

class WaitForSeconds : public detail::TimedWait<detail::WaitKind::Seconds> {
public:
    explicit WaitForSeconds(double seconds) : TimedWait(seconds) {}
};

class WaitForSecondsRealtime : public detail::TimedWait<detail::WaitKind::SecondsRealtime> {
public:
    explicit WaitForSecondsRealtime(double seconds) : TimedWait(seconds) {}
};

// Taken by forwarding reference so that a named predicate is known as one
// and copied, and a temporary is checked.
template <class F>
class WaitUntil : public detail::PredicateWait<F, true> {
public:
    template <class P>
        requires std::same_as<std::decay_t<P>, F>
    explicit WaitUntil(P&& predicate) : detail::PredicateWait<F, true>(std::forward<P>(predicate)) {}
};
template <class P>
WaitUntil(P&&) -> WaitUntil<std::decay_t<P>>;

template <class F>
class WaitWhile : public detail::PredicateWait<F, false> {
public:
    template <class P>
        requires std::same_as<std::decay_t<P>, F>
    explicit WaitWhile(P&& predicate) : detail::PredicateWait<F, false>(std::forward<P>(predicate)) {}
};
template <class P>
WaitWhile(P&&) -> WaitWhile<std::decay_t<P>>;

}  // namespace platform::routines
