#pragma once
// "Now" of the menu's event widgets: the server clock with the device's time
// zone, or the device's universal time where no clock service is bound.

#include "core/time/DateTime.h"
#include "core/time/TimeSpan.h"
#include "online/backend/INetworkTimeManager.h"

#include <algorithm>
#include <chrono>

namespace ui {

inline core::DateTime EventNow(const online::INetworkTimeManager* clock) {
    const auto now = clock != nullptr ? clock->GetUTCDateTimeWithTimeZone() : std::chrono::system_clock::now();
    return std::chrono::time_point_cast<std::chrono::milliseconds>(now);
}

// A span of the events' milliseconds as the countdown formats take it; never negative.
inline core::TimeSpan CountdownSpan(std::chrono::milliseconds span) {
    return std::chrono::duration_cast<core::TimeSpan>(std::max(span, std::chrono::milliseconds(0)));
}

}  // namespace ui
