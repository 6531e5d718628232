#pragma once
// The server's clock in milliseconds since 1970-01-01 UTC. It follows the
// system clock unless a test has driven it (test mode only): from then on it
// stands at the time set and moves only when advanced.

#include <atomic>
#include <cstdint>

namespace server {

class ServerClock {
public:
    std::int64_t NowMs() const;
    void Set(std::int64_t ms);
    void Advance(std::int64_t ms);
    bool IsDriven() const { return _driven.load(); }

private:
    std::atomic<bool> _driven{false};
    std::atomic<std::int64_t> _ms{0};
};

}  // namespace server
