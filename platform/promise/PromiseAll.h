#pragma once
// All and Race over lists of promises (included by Promise.h).
//
// All resolves with every value, in the order of the list, once all have
// resolved, and rejects with the first rejection; an empty list resolves at
// once. Race settles like the first promise of the list to settle; an empty
// list rejects with std::invalid_argument, as it could never settle. Both
// count as handling every promise of the list, so later rejections that lose
// are not reported.

#include <cstddef>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "platform/promise/Promise.h"

namespace platform::promise {

template <class T>
    requires(!std::is_void_v<T>)
Promise<std::vector<T>> All(const std::vector<Promise<T>>& promises) {
    Promise<std::vector<T>> out;
    if (promises.empty()) {
        out.Resolve({});
        return out;
    }
    struct Gather {
        std::vector<std::optional<T>> values;
        std::size_t remaining;
    };
    auto gather = std::make_shared<Gather>(Gather{std::vector<std::optional<T>>(promises.size()), promises.size()});
    for (std::size_t i = 0; i < promises.size(); ++i) {
        detail::PromiseAccess::State(promises[i]).OnSettled([out, gather, i](detail::PromiseState<T>& state) {
            if (!out.IsPending()) {
                return;
            }
            if (state.status == detail::Status::Rejected) {
                out.Reject(state.error);
                return;
            }
            gather->values[i].emplace(*state.value);
            if (--gather->remaining == 0) {
                std::vector<T> values;
                values.reserve(gather->values.size());
                for (auto& value : gather->values) {
                    values.push_back(std::move(*value));
                }
                out.Resolve(std::move(values));
            }
        });
    }
    return out;
}

inline Promise<void> All(const std::vector<Promise<void>>& promises) {
    Promise<void> out;
    if (promises.empty()) {
        out.Resolve();
        return out;
    }
    auto remaining = std::make_shared<std::size_t>(promises.size());
    for (const auto& promise : promises) {
        detail::PromiseAccess::State(promise).OnSettled([out, remaining](detail::PromiseState<void>& state) {
            if (!out.IsPending()) {
                return;
            }
            if (state.status == detail::Status::Rejected) {
                out.Reject(state.error);
            } else if (--*remaining == 0) {
                out.Resolve();
            }
        });
    }
    return out;
}

template <class T>
Promise<T> Race(const std::vector<Promise<T>>& promises) {
    Promise<T> out;
    if (promises.empty()) {
        out.Reject(std::make_exception_ptr(std::invalid_argument("Race of an empty list of promises")));
        return out;
    }
    for (const auto& promise : promises) {
        detail::PromiseAccess::State(promise).OnSettled([out](detail::PromiseState<T>& state) {
            if (out.IsPending()) {
                detail::Pass(out, state);
            }
        });
    }
    return out;
}

}  // namespace platform::promise
