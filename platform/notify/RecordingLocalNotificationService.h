#pragma once
// The local-notification service of this machine: it records what the game
// asks of the OS and shows nothing. Posted() is every post in order,
// Pending() the posts since the last withdrawal (what the OS would hold),
// Withdrawals() the number of CancelAllNotifications calls. Receive plays
// the OS delivering a notification of the app: the attached callback gets
// the intent data (false when none is attached).

#include "platform/notify/ILocalNotificationService.h"

#include <cstddef>
#include <string>
#include <vector>

namespace platform::notify {

class RecordingLocalNotificationService final : public ILocalNotificationService {
public:
    struct Post {
        LocalNotification Notification;
        std::string ChannelId;
        // Withdrawals() when it was posted.
        std::size_t Round = 0;
    };

    void RegisterChannel(const NotificationChannel& channel) override;
    void CancelAllNotifications() override;
    // Throws std::invalid_argument for a channel that was never registered.
    void SendNotification(const LocalNotification& notification, const std::string& channelId) override;
    void SetReceivedCallback(ReceivedCallback callback) override { _received = std::move(callback); }

    bool Receive(const std::string& intentData);

    const std::vector<NotificationChannel>& Channels() const { return _channels; }
    const NotificationChannel* FindChannel(const std::string& id) const;
    const std::vector<Post>& Posted() const { return _posted; }
    std::vector<Post> Pending() const;
    std::size_t Withdrawals() const { return _withdrawals; }
    bool HasReceivedCallback() const { return static_cast<bool>(_received); }

private:
    std::vector<NotificationChannel> _channels;
    std::vector<Post> _posted;
    std::size_t _withdrawals = 0;
    ReceivedCallback _received;
};

}  // namespace platform::notify
