#pragma once
// The moment the chat screens measure ages against: the server clock once a
// sample of it has arrived, else the device's clock. Both are UTC, as the
// messages' creation times are, so an age never carries the device's time
// zone.

#include "online/backend/INetworkTimeManager.h"

#include <chrono>

namespace ui::chat {

inline std::chrono::system_clock::time_point ChatNow(const online::INetworkTimeManager* clock) {
    constexpr double kSecondsFrom1900To1970 = 2208988800.0;
    if (clock == nullptr || !clock->IsTimeLoaded()) return std::chrono::system_clock::now();
    const std::chrono::duration<double> since1970(clock->GetTotalSeconds() - kSecondsFrom1900To1970);
    return std::chrono::system_clock::time_point(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(since1970));
}

// Whole and fractional days between two moments (negative for the future).
inline double AgeInDays(std::chrono::system_clock::time_point now, std::chrono::system_clock::time_point then) {
    return std::chrono::duration<double, std::ratio<86400>>(now - then).count();
}

}  // namespace ui::chat
