#pragma once
// The local reminders' installer asset
// (content/settings/LocalNotificationSystemInstaller.json): declares the
// schedule, cancel and received signals, binds the allowed hours under
// "MinHour" and "MaxHour" and the logging flag under "IsLogging", each for
// the system only, this machine's notification service (the recording one:
// the desktop shows no notifications), and AndroidLocalNotificationSystem
// once under its interfaces and its own type, made when the context is
// built. Hours outside 0..23, or a first hour after the last, fail the
// install naming the file.

#include "platform/di/SettingsInstaller.h"
#include "platform/json/Json.h"

#include <cstdint>

namespace online {

struct LocalNotificationSystemInstallerSettings {
    bool IsLogging = false;
    std::int32_t MaxHour = 20;
    std::int32_t MinHour = 10;
};
PLATFORM_JSON_RECORD_WITH_DEFAULT(LocalNotificationSystemInstallerSettings, IsLogging, MaxHour, MinHour)

class LocalNotificationSystemInstaller
    : public platform::di::SettingsInstaller<LocalNotificationSystemInstallerSettings> {
public:
    LocalNotificationSystemInstaller() : SettingsInstaller("LocalNotificationSystemInstaller") {}
    explicit LocalNotificationSystemInstaller(LocalNotificationSystemInstallerSettings settings)
        : SettingsInstaller("LocalNotificationSystemInstaller", std::move(settings)) {}

    void InstallBindings() override;
};

}  // namespace online
