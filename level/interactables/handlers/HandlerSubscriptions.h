#pragma once
// The subscriptions of one handler, ended together in the order they were
// made. A signal that the level does not declare (a test scene without a
// task system or workers) is skipped: the handler then never hears it.

#include "platform/signals/SignalBus.h"
#include "platform/signals/SubscriptionToken.h"

#include <utility>
#include <vector>

namespace level {

class HandlerSubscriptions {
public:
    HandlerSubscriptions() = default;
    HandlerSubscriptions(const HandlerSubscriptions&) = delete;
    HandlerSubscriptions& operator=(const HandlerSubscriptions&) = delete;
    ~HandlerSubscriptions() { Clear(); }

    template <class TSignal, class F>
    void Add(platform::signals::SignalBus& bus, F&& listener) {
        if (!bus.IsDeclared<TSignal>()) return;
        _tokens.push_back(bus.Subscribe<TSignal>(std::forward<F>(listener)));
    }
    void Clear() {
        for (auto& token : _tokens) token.Reset();
        _tokens.clear();
    }
    bool Empty() const { return _tokens.empty(); }

private:
    std::vector<platform::signals::SubscriptionToken> _tokens;
};

}  // namespace level
