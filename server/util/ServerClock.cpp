/*
 * Reads the system clock until Set or a first Advance switches NowMs over to the stored time.
 */
#include "server/util/ServerClock.h"

#include <chrono>

namespace server {

std::int64_t ServerClock::NowMs() const {
    if (_driven.load()) return _ms.load();
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void ServerClock::Set(std::int64_t ms) {
    // Stored before the flag, so a reader that sees the flag finds the time.
    _ms.store(ms);
    _driven.store(true);
}

void ServerClock::Advance(std::int64_t ms) {
    if (!_driven.load()) Set(NowMs());
    _ms.fetch_add(ms);
}

}  // namespace server
