// The local reminders in the assembled game: a player in the menu with lives
// below half goes to the background; the reminders the planners queued are
// posted to this machine's recording notification service with their ids
// and English texts, and coming back withdraws them.

#include "tests/apps/game/LevelRoad.h"

#include "meta/economy/lives/EnergyManager.h"
#include "online/community/notifications/AndroidLocalNotificationSystem.h"
#include "platform/notify/RecordingLocalNotificationService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Collects each post's IntentData in the order given, duplicates kept. The test finds the lives
// reminder by this string, which is also its key in the system's queue.
std::vector<std::string> NotificationsInGameIds(
    const std::vector<platform::notify::RecordingLocalNotificationService::Post>& posts) {
    std::vector<std::string> ids;
    for (const auto& post : posts) ids.push_back(post.Notification.IntentData);
    return ids;
}

TEST(NotificationsInGameTest, GoingToTheBackgroundPostsTheLivesReminderAndComingBackWithdrawsIt) {
    game_test::LevelRoad road{apps::play::RoadMode::Game};
    ASSERT_TRUE(road.Boot()) << road.BootError();
    ASSERT_TRUE(road.ToMenu());
    road.Step(60);
    auto& service = road.Project().Resolve<platform::notify::RecordingLocalNotificationService>();
    auto& system = road.Project().Resolve<online::AndroidLocalNotificationSystem>();
    auto& lives = road.Project().Resolve<meta::EnergyManager>();
    // Starting from an empty list means that whatever is pending after the pause was posted by the
    // pause.
    EXPECT_TRUE(service.Pending().empty()) << "nothing reaches the OS while the game runs";
    ASSERT_NE(service.FindChannel("default_channel_id"), nullptr);

    while (lives.GetCurrentEnergy() > lives.GetMaximumEnergy() / 2) lives.SpendEnergy();
    road.Step();
    // Queued but not yet posted: the system's queue and the service's pending list are separate,
    // and the pause below carries the entry from one to the other.
    ASSERT_EQ(system.Queue().count("energyrestored"), 1u) << "lives " << lives.GetCurrentEnergy();

    road.host().SetPaused(true);
    road.Step();
    // A copy, so the ids and the loop below read the same set of posts.
    const auto posted = service.Pending();
    const std::vector<std::string> ids = NotificationsInGameIds(posted);
    // Looks for membership, not an exact list, because other reminders may be posted alongside
    // this one.
    ASSERT_NE(std::find(ids.begin(), ids.end(), "energyrestored"), ids.end()) << ::testing::PrintToString(ids);
    for (const auto& post : posted) {
        EXPECT_EQ(post.ChannelId, "default_channel_id");
        // The channel is checked for every post, the texts only for the lives reminder.
        if (post.Notification.IntentData != "energyrestored") continue;
        EXPECT_EQ(post.Notification.Title, "Lives are full!");
        EXPECT_EQ(post.Notification.Text, "All your lives are back. Time to play!");
        EXPECT_EQ(post.Notification.SmallIcon, "notification");
    }
    // Counted before resuming, so earlier withdrawals don't matter: from 1 the count must reach
    // exactly 2.
    const std::size_t withdrawals = service.Withdrawals();

    road.host().SetPaused(false);
    road.Step();
    EXPECT_EQ(service.Withdrawals(), withdrawals + 1);
    EXPECT_TRUE(service.Pending().empty());
    EXPECT_EQ(system.Queue().count("energyrestored"), 1u) << "kept for the next trip";
}

}  // namespace
