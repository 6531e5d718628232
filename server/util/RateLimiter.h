#pragma once
// Request-rate bounds: one token bucket per key (a player, or the address of
// a caller not signed in). A bucket holds up to `burst` requests and refills
// at `perSecond`; a request finding it empty is refused. Times come from the
// server clock, so a driven clock drives the refill too.

#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>

namespace server {

class ServerClock;

class RateLimiter {
public:
    RateLimiter(const ServerClock& clock, double perSecond, double burst)
        : _clock(clock), _perSecond(perSecond), _burst(burst) {}

    // True when the request may go on (and takes one token).
    bool Allow(const std::string& key);

private:
    struct Bucket {
        double tokens = 0;
        std::int64_t at = 0;
    };
    const ServerClock& _clock;
    double _perSecond;
    double _burst;
    std::mutex _mutex;
    std::unordered_map<std::string, Bucket> _buckets;
};

}  // namespace server
