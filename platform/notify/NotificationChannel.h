#pragma once
// A notification channel as the OS service registers it.

#include <cstdint>
#include <string>
#include <vector>

namespace platform::notify {

struct NotificationChannel {
    // The service's importance values.
    static constexpr int ImportanceDefault = 3;
    static constexpr int ImportanceHigh = 4;
    // The service's lock-screen visibility values.
    static constexpr int LockScreenPrivate = 0;
    static constexpr int LockScreenPublic = 1;

    std::string Id;
    std::string Name;
    std::string Description;
    int Importance = ImportanceDefault;
    std::string Group;
    bool CanShowBadge = false;
    bool EnableLights = false;
    bool EnableVibration = false;
    bool CanBypassDnd = false;
    std::vector<std::int64_t> VibrationPattern;
    int LockScreenVisibility = LockScreenPrivate;

    bool operator==(const NotificationChannel&) const = default;
};

}  // namespace platform::notify
