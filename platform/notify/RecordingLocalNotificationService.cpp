/*
 * Keeps channels and posts in memory instead of handing them to an OS. A channel must be
 * registered before a post names it, and each post is stamped with the count of withdrawals so
 * far. Cancelling only raises that count and deletes nothing, so the pending posts are found by
 * comparing stamps.
 */
#include "platform/notify/RecordingLocalNotificationService.h"

#include <stdexcept>

namespace platform::notify {

void RecordingLocalNotificationService::RegisterChannel(const NotificationChannel& channel) {
    // The OS keeps one channel per id; registering again updates it.
    for (NotificationChannel& known : _channels) {
        if (known.Id == channel.Id) {
            known = channel;
            return;
        }
    }
    _channels.push_back(channel);
}

void RecordingLocalNotificationService::CancelAllNotifications() { ++_withdrawals; }

void RecordingLocalNotificationService::SendNotification(const LocalNotification& notification,
                                                         const std::string& channelId) {
    if (FindChannel(channelId) == nullptr) {
        throw std::invalid_argument("notification posted on the unregistered channel \"" + channelId + "\"");
    }
    _posted.push_back(Post{notification, channelId, _withdrawals});
}

bool RecordingLocalNotificationService::Receive(const std::string& intentData) {
    if (!_received) return false;
    // A copy: the callback may detach itself.
    ReceivedCallback callback = _received;
    callback(intentData);
    return true;
}

// The pointer goes into _channels, so a later RegisterChannel with a new id may leave it dangling.
const NotificationChannel* RecordingLocalNotificationService::FindChannel(const std::string& id) const {
    for (const NotificationChannel& channel : _channels) {
        if (channel.Id == id) return &channel;
    }
    return nullptr;
}

std::vector<RecordingLocalNotificationService::Post> RecordingLocalNotificationService::Pending() const {
    std::vector<Post> pending;
    for (const Post& post : _posted) {
        // After two withdrawals only posts with Round 2 match; those stamped 0 or 1 were
        // withdrawn.
        if (post.Round == _withdrawals) pending.push_back(post);
    }
    return pending;
}

}  // namespace platform::notify
