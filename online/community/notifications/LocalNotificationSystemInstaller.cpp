/*
 * Validates the settings, then binds what AndroidLocalNotificationSystem is built from. The checks
 * come first, so bad hours throw before this installer has declared or bound anything. The signals
 * are declared ahead of the system, whose constructor subscribes to schedule and cancel.
 */
#include "online/community/notifications/LocalNotificationSystemInstaller.h"

#include "analytics/core/IGameAnalyticsGroup.h"
#include "core/logging/LogSystem.h"
#include "online/community/notifications/AndroidLocalNotificationSystem.h"
#include "online/community/notifications/LocalNotificationSignals.h"
#include "online/remote/IABTestManager.h"
#include "platform/di/DiContainer.h"
#include "platform/notify/RecordingLocalNotificationService.h"
#include "save/ISaveManager.h"

#include <string>

namespace online {

namespace {

// Both ends count as valid, so 0 and 23 pass while -1 and 24 throw; the field name tells the two
// settings apart in the message.
void CheckNotificationHour(const char* field, std::int32_t hour) {
    if (hour < 0 || hour > 23) {
        throw platform::di::DiException(
            "installer \"LocalNotificationSystemInstaller\" (settings/LocalNotificationSystemInstaller.json): " +
            std::string(field) + " " + std::to_string(hour) + " is no hour of the day (0 to 23)");
    }
}

}  // namespace

void LocalNotificationSystemInstaller::InstallBindings() {
    const LocalNotificationSystemInstallerSettings& settings = Settings();
    CheckNotificationHour("MinHour", settings.MinHour);
    CheckNotificationHour("MaxHour", settings.MaxHour);
    // Equal hours pass: 10 and 10 allow 10:00 to 10:59. A reversed pair would break
    // MoveIntoAllowedHours: with MinHour 20 and MaxHour 10, 15:00 would move to 20:00, still past
    // the maximum.
    if (settings.MinHour > settings.MaxHour) {
        throw platform::di::DiException(
            "installer \"LocalNotificationSystemInstaller\" (settings/LocalNotificationSystemInstaller.json): MinHour " +
            std::to_string(settings.MinHour) + " is after MaxHour " + std::to_string(settings.MaxHour));
    }
    auto& c = Container();
    c.DeclareSignal<ScheduleLocalNotificationSignal>();
    c.DeclareSignal<CancelLocalNotificationSignal>();
    // The analytics installer may have declared it already (its session handler hears it).
    if (!c.Bus().IsDeclared<LocalNotificationReceived>()) c.DeclareSignal<LocalNotificationReceived>();
    // Both hours are plain 32-bit integers, so only the ids keep them apart; they must match the
    // ids in the system's Inject list.
    c.Bind<std::int32_t>().WithId("MinHour").FromInstance(settings.MinHour).WhenInjectedInto<AndroidLocalNotificationSystem>();
    c.Bind<std::int32_t>().WithId("MaxHour").FromInstance(settings.MaxHour).WhenInjectedInto<AndroidLocalNotificationSystem>();
    c.Bind<bool>().WithId("IsLogging").FromInstance(settings.IsLogging).WhenInjectedInto<AndroidLocalNotificationSystem>();
    c.Bind<platform::notify::ILocalNotificationService, platform::notify::RecordingLocalNotificationService>()
        .To<platform::notify::RecordingLocalNotificationService>()
        .AsSingle();
    c.BindInterfacesAndSelfTo<AndroidLocalNotificationSystem>().AsSingle().NonLazy();
}

}  // namespace online
