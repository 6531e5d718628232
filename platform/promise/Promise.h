#pragma once
// Promise<T> and Promise<void>: a cheap, copyable handle to the shared state
// of one asynchronous result.
//
// Protocol:
// - A promise starts pending and is settled exactly once, by Resolve or
//   Reject; settling it again throws PromiseStateException. Settle only on the
//   main thread (workers hand results over through MainThreadDispatcher); the
//   state takes no lock. Handles, too, are made, copied and dropped on the
//   main thread only: they count their state with a plain integer.
// - Then, Catch and Finally return a new promise. Callbacks run synchronously
//   when the promise settles, in the order they were added; added to a
//   settled promise they run at once. A callback that throws rejects the
//   promise it returned. Then passes rejections on untouched, Catch passes
//   values on untouched, Finally passes either outcome on.
// - A callback returning a Promise<U> is flattened: the returned promise
//   settles like that one.
// - Unhandled rejection: a rejected promise whose last handle goes away with
//   no callback attached (and its Error() never read) is logged through
//   Debug::LogException with the context "Promise". A rejection that flows
//   down a chain is thus reported once, by the promise at the chain's end.

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/promise/PromiseStateException.h"
#include "platform/promise/detail/PromiseState.h"

namespace platform::promise {

template <class T>
class Promise;

namespace detail {

template <class T>
struct IsPromise : std::false_type {};
template <class U>
struct IsPromise<Promise<U>> : std::true_type {};

// The value type of the promise a callback's result R turns into.
template <class R>
struct Unwrap {
    using type = std::remove_cvref_t<R>;
};
template <class U>
struct Unwrap<Promise<U>> {
    using type = U;
};
template <class R>
using UnwrapT = typename Unwrap<std::remove_cvref_t<R>>::type;

// What F returns when called with the value of a Promise<T>.
template <class T, class F>
struct ThenResult {
    using type = std::invoke_result_t<F&, const T&>;
};
template <class F>
struct ThenResult<void, F> {
    using type = std::invoke_result_t<F&>;
};

struct PromiseAccess {
    template <class T>
    static PromiseState<T>& State(const Promise<T>& promise) {
        return *promise._state;
    }
};

// Settles `out` like `state` (value or error).
template <class T>
void Pass(const Promise<T>& out, PromiseState<T>& state);

// Calls f(args...) and settles `out` with what it returns (a value, nothing,
// or a promise to follow); a throw rejects `out`.
template <class U, class F, class... Args>
void Run(const Promise<U>& out, F& f, const Args&... args);

// Calls f(args...), which returns a value or nothing, and gives a promise
// settled with the outcome; a throw rejects it.
template <class U, class F, class... Args>
Promise<U> Settle(F& f, const Args&... args);

}  // namespace detail

template <class T>
class Promise {
    using State = detail::PromiseState<T>;

public:
    using ValueType = T;

    Promise() : _state(State::Make()) {}
    // No move constructor: a handle always refers to a state (a moved-from
    // one would not). Move assignment swaps, so both keep one.
    Promise(const Promise& other) noexcept : _state(other._state) { _state->AddRef(); }
    Promise& operator=(const Promise& other) noexcept {
        other._state->AddRef();
        std::exchange(_state, other._state)->Release();
        return *this;
    }
    // Swaps: the moved-from handle keeps a state (this one's old one) and
    // releases it when it goes, so `p = p.Then(...)` counts nothing.
    Promise& operator=(Promise&& other) noexcept {
        std::swap(_state, other._state);
        return *this;
    }
    ~Promise() { _state->Release(); }

    static Promise Create() { return Promise(); }

    static Promise Resolved(detail::Stored<T> value)
        requires(!std::is_void_v<T>)
    {
        Promise promise;
        promise.Resolve(std::move(value));
        return promise;
    }
    static Promise Resolved()
        requires std::is_void_v<T>
    {
        Promise promise;
        promise.Resolve();
        return promise;
    }
    static Promise Rejected(std::exception_ptr error) {
        Promise promise;
        promise.Reject(std::move(error));
        return promise;
    }
    template <class E>
        requires(!std::is_same_v<std::decay_t<E>, std::exception_ptr>)
    static Promise Rejected(const E& error) {
        return Rejected(std::make_exception_ptr(error));
    }

    void Resolve(detail::Stored<T> value) const
        requires(!std::is_void_v<T>)
    {
        CheckPending("resolve");
        _state->Resolve(std::move(value));  // the state keeps itself while its callbacks run
    }
    void Resolve() const
        requires std::is_void_v<T>
    {
        CheckPending("resolve");
        _state->Resolve(detail::Unit{});
    }

    void Reject(std::exception_ptr error) const {
        if (!error) {
            throw std::invalid_argument("Cannot reject a promise with an empty exception_ptr");
        }
        CheckPending("reject");
        _state->Reject(std::move(error));
    }
    // Rejects with a copy of `error` (of its static type E).
    template <class E>
        requires(!std::is_same_v<std::decay_t<E>, std::exception_ptr>)
    void Reject(const E& error) const {
        Reject(std::make_exception_ptr(error));
    }

    bool IsPending() const { return _state->status == detail::Status::Pending; }
    bool IsResolved() const { return _state->status == detail::Status::Resolved; }
    bool IsRejected() const { return _state->status == detail::Status::Rejected; }

    // The value of a resolved promise; PromiseStateException otherwise.
    std::add_lvalue_reference_t<const T> Value() const
        requires(!std::is_void_v<T>)
    {
        if (!IsResolved()) {
            throw PromiseStateException(IsPending() ? "Promise value read while the promise is pending"
                                                    : "Promise value read while the promise is rejected");
        }
        return *_state->value;
    }

    // The error of a rejected promise (empty otherwise). Reading it counts as
    // handling the rejection.
    std::exception_ptr Error() const {
        if (IsRejected()) {
            _state->handled = true;
        }
        return _state->error;
    }

    // f(const T&) or f() for Promise<void>; returns U, void or Promise<U>.
    template <class F>
    auto Then(F f) const -> Promise<detail::UnwrapT<typename detail::ThenResult<T, F>::type>> {
        using U = detail::UnwrapT<typename detail::ThenResult<T, F>::type>;
        using R = std::remove_cvref_t<typename detail::ThenResult<T, F>::type>;
        auto step = [](const Promise<U>& out, F& f, State& state) {
            if (state.status == detail::Status::Rejected) {
                out.Reject(state.error);
            } else if constexpr (std::is_void_v<T>) {
                detail::Run(out, f);
            } else {
                detail::Run(out, f, *state.value);
            }
        };
        if constexpr (!detail::IsPromise<R>::value) {
            // The common case: the result is made settled, with no step to
            // run and no pending state to settle afterwards. (A resolved
            // state has no rejection to mark handled.)
            if (_state->status == detail::Status::Resolved && _state->Settled()) {
                if constexpr (std::is_void_v<T>) {
                    return detail::Settle<U>(f);
                } else {
                    return detail::Settle<U>(f, *_state->value);
                }
            }
        }
        if (_state->Settled()) {
            // At once, as OnSettled would, without a callback to hold `out`.
            _state->handled = true;
            Promise<U> out;
            try {
                step(out, f, *_state);
            } catch (...) {
                detail::ReportCallbackFailure(std::current_exception());
            }
            return out;
        }
        Promise<U> out;
        _state->OnSettled([out, f = std::move(f), step](State& state) mutable { step(out, f, state); });
        return out;
    }

    // Catch(f(std::exception_ptr)) handles every rejection; Catch<E>(f(const
    // E&)) only those holding an E (others pass on). f recovers by returning
    // a T (nothing for Promise<void>) or a Promise<T> to follow.
    template <class E = std::exception_ptr, class F>
    Promise Catch(F f) const {
        static_assert(std::is_invocable_v<F&, const E&>, "the Catch handler must take the caught error");
        using R = std::remove_cvref_t<std::invoke_result_t<F&, const E&>>;
        static_assert(std::is_same_v<detail::UnwrapT<R>, T> || (!detail::IsPromise<R>::value && std::is_convertible_v<R, T>),
                      "a Catch handler recovers: it returns T (nothing for Promise<void>) or Promise<T>");
        Promise out;
        _state->OnSettled([out, f = std::move(f)](State& state) mutable {
            if (state.status == detail::Status::Resolved) {
                detail::Pass(out, state);
                return;
            }
            if constexpr (std::is_same_v<E, std::exception_ptr>) {
                detail::Run(out, f, state.error);
            } else {
                try {
                    std::rethrow_exception(state.error);
                } catch (const E& error) {
                    detail::Run(out, f, error);
                    return;
                } catch (...) {
                }
                out.Reject(state.error);
            }
        });
        return out;
    }

    // f() runs on either outcome; the outcome passes on (a throw from f
    // rejects the returned promise with f's error instead).
    template <class F>
    Promise Finally(F f) const {
        static_assert(std::is_invocable_v<F&>, "the Finally handler takes nothing");
        Promise out;
        _state->OnSettled([out, f = std::move(f)](State& state) mutable {
            try {
                std::invoke(f);
            } catch (...) {
                out.Reject(std::current_exception());
                return;
            }
            detail::Pass(out, state);
        });
        return out;
    }

private:
    friend struct detail::PromiseAccess;

    void CheckPending(const char* operation) const {
        if (IsPending()) [[likely]] {
            return;
        }
        ThrowSettled(operation);
    }
    // Out of line, so that a settle inlines to its few stores.
    [[gnu::noinline, gnu::cold]] void ThrowSettled(const char* operation) const {
        throw PromiseStateException(std::string("Cannot ") + operation + " a promise that is already " +
                                    (IsResolved() ? "resolved" : "rejected"));
    }

    State* _state;  // counted: see PromiseState
};

namespace detail {

template <class T>
void Pass(const Promise<T>& out, PromiseState<T>& state) {
    if (state.status == Status::Rejected) {
        out.Reject(state.error);
    } else if constexpr (std::is_void_v<T>) {
        out.Resolve();
    } else {
        out.Resolve(*state.value);
    }
}

template <class U, class F, class... Args>
[[gnu::always_inline]] inline Promise<U> Settle(F& f, const Args&... args) {
    using R = std::remove_cvref_t<std::invoke_result_t<F&, const Args&...>>;
    try {
        if constexpr (std::is_void_v<R>) {
            static_assert(std::is_void_v<U>, "a handler that returns nothing gives a Promise<void>");
            std::invoke(f, args...);
            return Promise<U>::Resolved();
        } else {
            return Promise<U>::Resolved(std::invoke(f, args...));
        }
    } catch (...) {
        return Promise<U>::Rejected(std::current_exception());
    }
}

template <class U, class F, class... Args>
void Run(const Promise<U>& out, F& f, const Args&... args) {
    using R = std::remove_cvref_t<std::invoke_result_t<F&, const Args&...>>;
    if constexpr (IsPromise<R>::value) {
        static_assert(std::is_same_v<typename R::ValueType, U>);
        std::optional<R> inner;
        try {
            inner.emplace(std::invoke(f, args...));
        } catch (...) {
            out.Reject(std::current_exception());
            return;
        }
        PromiseAccess::State(*inner).OnSettled([out](PromiseState<U>& state) { Pass(out, state); });
    } else if constexpr (std::is_void_v<R>) {
        try {
            std::invoke(f, args...);
        } catch (...) {
            out.Reject(std::current_exception());
            return;
        }
        static_assert(std::is_void_v<U>, "a handler that returns nothing gives a Promise<void>");
        out.Resolve();
    } else {
        std::optional<Stored<U>> result;
        try {
            result.emplace(std::invoke(f, args...));
        } catch (...) {
            out.Reject(std::current_exception());
            return;
        }
        out.Resolve(std::move(*result));
    }
}

}  // namespace detail

}  // namespace platform::promise

#include "platform/promise/PromiseAll.h"
