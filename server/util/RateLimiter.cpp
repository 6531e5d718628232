#include "server/util/RateLimiter.h"

#include "server/util/ServerClock.h"

#include <algorithm>

namespace server {

bool RateLimiter::Allow(const std::string& key) {
    const std::int64_t now = _clock.NowMs();
    std::lock_guard<std::mutex> lock(_mutex);
    // Full buckets carry no information: drop them now and then so the map
    // stays as small as the set of busy callers.
    if (_buckets.size() > 10000) {
        std::erase_if(_buckets, [&](const auto& entry) {
            return entry.second.tokens + (now - entry.second.at) / 1000.0 * _perSecond >= _burst;
        });
    }
    auto [it, added] = _buckets.try_emplace(key, Bucket{_burst, now});
    Bucket& bucket = it->second;
    if (!added && now > bucket.at) {
        bucket.tokens = std::min(_burst, bucket.tokens + (now - bucket.at) / 1000.0 * _perSecond);
        bucket.at = now;
    }
    if (bucket.tokens < 1.0) return false;
    bucket.tokens -= 1.0;
    return true;
}

}  // namespace server
