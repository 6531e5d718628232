#pragma once
// One local notification as the OS service posts it. The fire time is a
// local wall-clock date and time (its fields read as the device's clock
// shows them), not a UTC instant.

#include <chrono>
#include <string>

namespace platform::notify {

struct LocalNotification {
    std::string Title;
    std::string Text;
    std::chrono::system_clock::time_point FireTime{};
    std::string SmallIcon;
    std::string LargeIcon;
    // Handed back by the received callback when the notification arrives.
    std::string IntentData;

    bool operator==(const LocalNotification&) const = default;
};

}  // namespace platform::notify
