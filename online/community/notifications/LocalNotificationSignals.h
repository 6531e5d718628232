#pragma once
// The local reminders' signals, declared by LocalNotificationSystemInstaller.
// Times are local wall-clock dates and times (the fields as the device's
// clock shows them).

#include <chrono>
#include <string>

namespace online {

// Plans a reminder; a plan replaces the earlier one of the same id.
struct ScheduleLocalNotificationSignal {
    std::string NotificationId;
    std::string Title;
    std::string Text;
    std::chrono::system_clock::time_point Time{};
};

// Withdraws the planned reminder of that id; nothing when none is planned.
struct CancelLocalNotificationSignal {
    std::string NotificationId;
};

// A notification of the app arrived while it runs; the id is its intent data.
struct LocalNotificationReceived {
    std::string NotificationId;
};

}  // namespace online
