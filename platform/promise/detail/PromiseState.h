#pragma once
// The shared state behind every handle of one promise.
//
// Protocol: callbacks registered while pending run, in the order added, when
// the promise settles; a callback registered on a settled promise runs at
// once, unless the state is still running its callbacks, in which case it is
// queued behind them so the order of adding holds. Registering a callback
// marks the rejection as handled: a rejected state destroyed unhandled reports
// its error to the log.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/promise/detail/UniqueFunction.h"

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
    using Callback = UniqueFunction<void(PromiseState&)>;

    PromiseState() = default;
    PromiseState(const PromiseState&) = delete;
    PromiseState& operator=(const PromiseState&) = delete;
    ~PromiseState() {
        if (status == Status::Rejected && !handled) {
            ReportUnhandledRejection(error);
        }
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
        _callbacks.emplace_back(std::forward<C>(callback));
    }

    void Resolve(Stored<T> result) {
        value.emplace(std::move(result));
        status = Status::Resolved;
        Flush();
    }

    void Reject(std::exception_ptr failure) {
        error = std::move(failure);
        status = Status::Rejected;
        Flush();
    }

    Status status = Status::Pending;
    bool handled = false;
    std::optional<Stored<T>> value;
    std::exception_ptr error;

private:
    void Flush() {
        _flushing = true;
        // Index loop: a callback may queue more callbacks behind itself.
        for (std::size_t i = 0; i < _callbacks.size(); ++i) {
            Callback callback = std::move(_callbacks[i]);
            try {
                callback(*this);
            } catch (...) {
                ReportCallbackFailure(std::current_exception());
            }
        }
        _callbacks.clear();
        _flushing = false;
    }

    std::vector<Callback> _callbacks;
    bool _flushing = false;
};

}  // namespace platform::promise::detail
