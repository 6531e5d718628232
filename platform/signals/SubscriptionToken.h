#pragma once
// Owns one subscription made with a callable: destroying or resetting the
// token ends it. Move-only. The token may outlive its bus; it then holds
// nothing and Reset does nothing.

#include <cstdint>
#include <memory>

namespace platform::signals {

class SignalBus;

namespace detail {
class SignalSlotBase;
}

class SubscriptionToken {
public:
    SubscriptionToken() = default;
    SubscriptionToken(SubscriptionToken&& other) noexcept;
    SubscriptionToken& operator=(SubscriptionToken&& other) noexcept;
    SubscriptionToken(const SubscriptionToken&) = delete;
    SubscriptionToken& operator=(const SubscriptionToken&) = delete;
    ~SubscriptionToken();

    // Ends the subscription (safe during a Fire: the listener is not called
    // again, not even later in the same Fire).
    void Reset() noexcept;

private:
    friend class SignalBus;
    SubscriptionToken(std::weak_ptr<detail::SignalSlotBase> slot, std::uint64_t id) noexcept;

    std::weak_ptr<detail::SignalSlotBase> _slot;
    std::uint64_t _id = 0;
};

}  // namespace platform::signals
