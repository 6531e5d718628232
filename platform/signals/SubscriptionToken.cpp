/*
 * Ties a subscription's life to a token through a weak reference to the slot and the
 * subscription's id, with 0 for an empty token.
 */
#include "platform/signals/SubscriptionToken.h"

#include <utility>

#include "platform/signals/detail/SignalSlot.h"

namespace platform::signals {

SubscriptionToken::SubscriptionToken(std::weak_ptr<detail::SignalSlotBase> slot, std::uint64_t id) noexcept
    : _slot(std::move(slot)), _id(id) {}

SubscriptionToken::SubscriptionToken(SubscriptionToken&& other) noexcept
    : _slot(std::move(other._slot)), _id(std::exchange(other._id, 0)) {}

SubscriptionToken& SubscriptionToken::operator=(SubscriptionToken&& other) noexcept {
    if (this != &other) {
        // Without this the subscription held so far would stay live with no token left to end it.
        Reset();
        _slot = std::move(other._slot);
        _id = std::exchange(other._id, 0);
    }
    return *this;
}

SubscriptionToken::~SubscriptionToken() { Reset(); }

void SubscriptionToken::Reset() noexcept {
    // The token is emptied before Remove, since destroying the listener may run code that resets
    // this token again.
    std::weak_ptr<detail::SignalSlotBase> slot = std::move(_slot);
    _slot.reset();
    const std::uint64_t id = std::exchange(_id, 0);
    if (auto live = slot.lock()) {
        live->Remove(id);
    }
}

}  // namespace platform::signals
