// The recording notification service: what the OS would hold after posts and
// withdrawals, the channel check, and the received callback.

#include "platform/notify/RecordingLocalNotificationService.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using platform::notify::LocalNotification;
using platform::notify::NotificationChannel;
using platform::notify::RecordingLocalNotificationService;

LocalNotification NotifyServiceNote(const std::string& id) {
    LocalNotification note;
    note.Title = id + " title";
    note.IntentData = id;
    return note;
}

std::vector<std::string> NotifyServiceIds(const std::vector<RecordingLocalNotificationService::Post>& posts) {
    std::vector<std::string> ids;
    for (const auto& post : posts) ids.push_back(post.Notification.IntentData);
    return ids;
}

TEST(RecordingLocalNotificationServiceTest, AWithdrawalEmptiesWhatTheOsHoldsButKeepsTheRecord) {
    RecordingLocalNotificationService service;
    service.RegisterChannel(NotificationChannel{.Id = "main"});
    service.SendNotification(NotifyServiceNote("a"), "main");
    service.SendNotification(NotifyServiceNote("b"), "main");
    EXPECT_EQ(NotifyServiceIds(service.Pending()), (std::vector<std::string>{"a", "b"}));

    service.CancelAllNotifications();
    EXPECT_TRUE(service.Pending().empty());
    service.SendNotification(NotifyServiceNote("c"), "main");
    EXPECT_EQ(NotifyServiceIds(service.Pending()), (std::vector<std::string>{"c"}));
    EXPECT_EQ(NotifyServiceIds(service.Posted()), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(service.Withdrawals(), 1u);
    EXPECT_EQ(service.Posted().back().ChannelId, "main");
}

TEST(RecordingLocalNotificationServiceTest, ChannelsAreKeptOncePerIdAndPostsNeedOne) {
    RecordingLocalNotificationService service;
    EXPECT_THROW(service.SendNotification(NotifyServiceNote("a"), "main"), std::invalid_argument);
    service.RegisterChannel(NotificationChannel{.Id = "main", .Name = "Old"});
    service.RegisterChannel(NotificationChannel{.Id = "main", .Name = "New"});
    ASSERT_EQ(service.Channels().size(), 1u);
    EXPECT_EQ(service.FindChannel("main")->Name, "New");
    EXPECT_EQ(service.FindChannel("other"), nullptr);
    EXPECT_TRUE(service.Posted().empty());
}

TEST(RecordingLocalNotificationServiceTest, AReceivedNotificationReachesTheAttachedCallbackOnly) {
    RecordingLocalNotificationService service;
    EXPECT_FALSE(service.Receive("a"));
    std::vector<std::string> received;
    service.SetReceivedCallback([&](const std::string& data) {
        received.push_back(data);
        service.SetReceivedCallback({});  // detaching from inside the call is safe
    });
    EXPECT_TRUE(service.Receive("a"));
    EXPECT_FALSE(service.Receive("b"));
    EXPECT_EQ(received, (std::vector<std::string>{"a"}));
    EXPECT_FALSE(service.HasReceivedCallback());
}

}  // namespace
