#pragma once
// The OS service that shows the app's notifications while it is not running.
//
// Protocol: a caller registers its channel once, then posts notifications on
// it; CancelAllNotifications withdraws every notification of the app, the
// planned ones and the ones shown. The received callback runs on the main
// thread when a notification of the app arrives while the app runs; setting
// an empty callback detaches it.

#include "platform/notify/LocalNotification.h"
#include "platform/notify/NotificationChannel.h"

#include <functional>
#include <string>

namespace platform::notify {

class ILocalNotificationService {
public:
    using ReceivedCallback = std::function<void(const std::string& intentData)>;

    virtual ~ILocalNotificationService() = default;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void CancelAllNotifications() = 0;
    virtual void SendNotification(const LocalNotification& notification, const std::string& channelId) = 0;
    virtual void SetReceivedCallback(ReceivedCallback callback) = 0;
};

}  // namespace platform::notify
