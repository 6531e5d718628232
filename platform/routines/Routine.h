#pragma once
// Routine: the return type of a coroutine that resumes over frames.
//
//   Routine Blink(Behaviour& sprite) {
//       for (int i = 0; i < 3; ++i) {
//           sprite.SetEnabled(false);
//           co_await WaitForSeconds(0.25f);
//           sprite.SetEnabled(true);
//           co_await NextFrame();
//       }
//   }
//   StartRoutine(behaviour, Blink(sprite));
//
// Protocol:
// - Calling a routine function runs nothing: the Routine object owns the new
//   coroutine frame (one allocation) and destroys it in its destructor and on
//   move-assignment. StartRoutine (Routines.h) takes it over and runs it at
//   once up to its first suspension; from then on the owner's host resumes it
//   in FramePhase::Routines (or EndOfFrame for WaitForEndOfFrame).
// - Inside a routine, co_await takes the waits of Waits.h, a
//   platform::promise::Promise<T> (its value, or its rejection rethrown), or
//   another Routine, which runs at once, to completion, before the awaiting
//   routine goes on (its exception is rethrown at the co_await). Anything else
//   does not compile.
// - An exception that leaves the started routine ends it and is logged with
//   the name of the owner; other routines go on.

#include "platform/promise/Promise.h"
#include "platform/routines/detail/FramePool.h"
#include "platform/routines/detail/Wait.h"

#include <concepts>
#include <coroutine>
#include <exception>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace platform::routines {

class Routine;
class RoutinePromise;

namespace detail {
class Scheduler;

template <class T>
struct IsPromiseHandle : std::false_type {};
template <class T>
struct IsPromiseHandle<platform::promise::Promise<T>> : std::true_type {};

// What a routine may co_await: the waits of Waits.h and Routine declare
// `using RoutineWaitTag = void;`.
template <class A>
concept RoutineAwaitable = requires { typename std::remove_cvref_t<A>::RoutineWaitTag; };

// co_await on a Promise<T>: no suspension when it has settled; otherwise the
// routine waits until it settles and resumes in the next routine pass. The
// settle callback only sets a flag the awaiter owns, so a result that arrives
// after the routine was stopped (its frame freed) is dropped.
template <class T>
class PromiseAwaiter {
public:
    explicit PromiseAwaiter(platform::promise::Promise<T> promise) : _promise(std::move(promise)) {}

    bool await_ready() const noexcept { return !_promise.IsPending(); }
    void await_suspend(std::coroutine_handle<RoutinePromise> routine);
    T await_resume() const {
        if (_promise.IsRejected()) std::rethrow_exception(_promise.Error());
        if constexpr (!std::is_void_v<T>) return _promise.Value();
    }

private:
    platform::promise::Promise<T> _promise;
    std::shared_ptr<bool> _settled;
};
}  // namespace detail

class RoutinePromise {
public:
    // Frames of ended routines are reused (detail/FramePool.h).
    static void* operator new(std::size_t size) { return detail::AllocateRoutineFrame(size); }
    static void operator delete(void* frame, std::size_t size) noexcept { detail::ReleaseRoutineFrame(frame, size); }

    using Handle = std::coroutine_handle<RoutinePromise>;

    Routine get_return_object() noexcept;
    std::suspend_always initial_suspend() const noexcept { return {}; }

    // Hands control back to the awaiting routine, if any, else to the resumer.
    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle self) const noexcept {
            Handle parent = self.promise()._parent;
            if (!parent) return std::noop_coroutine();
            parent.promise()._child = nullptr;
            return parent;
        }
        void await_resume() const noexcept {}
    };
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception() noexcept { _error = std::current_exception(); }

    template <class T>
    detail::PromiseAwaiter<T> await_transform(const platform::promise::Promise<T>& promise) {
        return detail::PromiseAwaiter<T>(promise);
    }
    template <class A>
        requires(!detail::IsPromiseHandle<std::remove_cvref_t<A>>::value)
    A&& await_transform(A&& awaitable) noexcept {
        static_assert(detail::RoutineAwaitable<A>,
                      "a routine co_awaits the waits of platform/routines/Waits.h, a Promise<T> or another Routine");
        return std::forward<A>(awaitable);
    }

    detail::Wait& wait() noexcept { return _wait; }
    const std::exception_ptr& error() const noexcept { return _error; }
    // Rethrows (once) what a wait's test threw while this routine waited.
    void RethrowWaitError() {
        if (_error) std::rethrow_exception(std::exchange(_error, nullptr));
    }

private:
    friend class Routine;
    friend class detail::Scheduler;

    // What the scheduler's pass reads comes first, next to the frame's resume
    // pointer: one cache line per routine.
    Handle _child;  // the routine this one awaits
    detail::Wait _wait;
    Handle _parent;  // the routine awaiting this one
    // The exception that ended the routine; while it waits, one that the
    // wait's test threw, rethrown inside it when it resumes (the two never
    // meet: a routine that ended waits no more).
    std::exception_ptr _error;
};

class [[nodiscard]] Routine {
public:
    using promise_type = RoutinePromise;
    using Handle = RoutinePromise::Handle;
    using RoutineWaitTag = void;

    Routine() = default;
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            _handle = std::exchange(other._handle, nullptr);
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    // False for a default-constructed or moved-from routine.
    explicit operator bool() const noexcept { return static_cast<bool>(_handle); }
    bool done() const noexcept { return !_handle || _handle.done(); }

    // Awaited by another routine: runs at once (symmetric transfer), and the
    // awaiting routine continues when this one returns.
    bool await_ready() const noexcept { return done(); }
    std::coroutine_handle<> await_suspend(Handle parent) const noexcept {
        _handle.promise()._parent = parent;
        parent.promise()._child = _handle;
        return _handle;
    }
    void await_resume() const {
        if (!_handle) throw std::invalid_argument("co_await on an empty Routine");
        if (_handle.promise()._error) std::rethrow_exception(_handle.promise()._error);
    }

private:
    friend class RoutinePromise;
    friend class detail::Scheduler;

    explicit Routine(Handle handle) noexcept : _handle(handle) {}
    void Reset() noexcept {
        if (_handle) std::exchange(_handle, nullptr).destroy();
    }
    Handle Release() noexcept { return std::exchange(_handle, nullptr); }

    Handle _handle;
};

inline Routine RoutinePromise::get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }

template <class T>
void detail::PromiseAwaiter<T>::await_suspend(std::coroutine_handle<RoutinePromise> routine) {
    _settled = std::make_shared<bool>(false);
    std::weak_ptr<bool> flag = _settled;
    platform::promise::detail::PromiseAccess::State(_promise).OnSettled(
        [flag](platform::promise::detail::PromiseState<T>&) {
            if (auto settled = flag.lock()) *settled = true;
        });
    Wait& wait = routine.promise().wait();
    wait.Request(WaitKind::Settled);
    wait.settled = _settled.get();
}

}  // namespace platform::routines
