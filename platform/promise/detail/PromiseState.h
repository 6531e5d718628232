#pragma once
// The shared state behind every handle of one promise.
//
// Protocol: callbacks registered while pending run, in the order added, when
// the promise settles; a callback registered on a settled promise runs at
// once, unless the state is still running its callbacks, in which case it is
// queued behind them so the order of adding holds. Registering a callback
// marks the rejection as handled: a rejected state destroyed unhandled reports
// its error to the log.
//
// Handles count their state without atomics (AddRef / Release): promises are
// made, copied, settled and dropped on the main thread. The first callback
// is kept inside the state, later ones in a list; states come from a pool.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/promise/detail/Callback.h"
#include "platform/promise/detail/StatePool.h"

namespace platform::promise::detail {

struct Unit {};

template <class T>
using Stored = std::conditional_t<std::is_void_v<T>, Unit, T>;

// Logs a rejection that nobody handled (context "Promise").
void ReportUnhandledRejection(const std::exception_ptr& error) noexcept;
// Logs a failure that escaped a continuation (context "Promise").
void ReportCallbackFailure(const std::exception_ptr& error) noexcept;

enum class Status : std::uint8_t { Pending, Resolved, Rejected };

template <class T>
class PromiseState {
public:
    using Callback = detail::Callback<void(PromiseState&)>;

    PromiseState() = default;
    PromiseState(const PromiseState&) = delete;
    PromiseState& operator=(const PromiseState&) = delete;
    ~PromiseState() {
        if (status == Status::Rejected && !handled) {
            ReportUnhandledRejection(error);
        }
    }

    // Default-initialised: every member has its initialiser, and zeroing the
    // whole block first cost more than the rest of a step.
    static PromiseState* Make() { return ::new (Pool::Allocate()) PromiseState; }
    void AddRef() noexcept { ++_refs; }
    void Release() noexcept {
        if (--_refs == 0) Destroy();
    }

    template <class C>
    void OnSettled(C&& callback) {
        handled = true;
        if (status != Status::Pending && !_flushing) {
            try {
                callback(*this);
            } catch (...) {
                ReportCallbackFailure(std::current_exception());
            }
            return;
        }
        if (!_first && !_more && !_flushing) {
            _first = Callback(std::forward<C>(callback));
        } else {
            if (!_more) _more = std::make_unique<std::vector<Callback>>();
            _more->emplace_back(std::forward<C>(callback));
        }
    }

    // Whether callbacks are still to run or running: a callback added now waits.
    bool Settled() const noexcept { return status != Status::Pending && !_flushing; }

    void Resolve(Stored<T> result) {
        value.emplace(std::move(result));
        status = Status::Resolved;
        if (_first || _more) Flush();
    }

    void Reject(std::exception_ptr failure) {
        error = std::move(failure);
        status = Status::Rejected;
        if (_first || _more) Flush();
    }

    // The flags and the count share the state's first word: a state is made
    // and dropped per step of a chain.
    Status status = Status::Pending;
    bool handled = false;

private:
    bool _flushing = false;
    std::uint32_t _refs = 1;

public:
    std::optional<Stored<T>> value;
    std::exception_ptr error;

private:
    std::unique_ptr<std::vector<Callback>> _more;  // the second callback on, rare
    Callback _first;

    // Named in member bodies only, where the type is complete.
    struct Pool {
        static void* Allocate() { return StatePool<sizeof(PromiseState), alignof(PromiseState)>::Allocate(); }
        static void Free(void* block) noexcept { StatePool<sizeof(PromiseState), alignof(PromiseState)>::Free(block); }
    };

    void Destroy() noexcept {
        this->~PromiseState();
        Pool::Free(this);
    }

    void Flush() {
        AddRef();  // a callback may drop the last handle
        _flushing = true;
        if (_first) {
            Callback callback = std::move(_first);
            Run(callback);
        }
        // Index loop: a callback may queue more callbacks behind itself.
        if (_more) {
            for (std::size_t i = 0; i < _more->size(); ++i) {
                Callback callback = std::move((*_more)[i]);
                Run(callback);
            }
            _more.reset();
        }
        _flushing = false;
        Release();
    }
    void Run(Callback& callback) {
        try {
            callback(*this);
        } catch (...) {
            ReportCallbackFailure(std::current_exception());
        }
    }
};

}  // namespace platform::promise::detail
