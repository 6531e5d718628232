// The games-service queue: its order, replacement behind the head and the
// head rule; the handler's reports through frames of the host with a
// service that succeeds, refuses or is never reached.
#include "app/context/ProcessContextConfigs.h"
#include "meta/rewards/achievements/AchievementQueue.h"
#include "meta/rewards/achievements/SocialInterfaceAchievementHandler.h"
#include "platform/services/games/LocalGamesAchievementsService.h"
#include "tests/meta/rewards/achievements/AchievementRig.h"
#include "tests/support/HostFixture.h"

#include <gtest/gtest.h>

namespace {

using meta::AchievementQueue;
using meta::AchievementQueueRecord;
using QueueKind = meta::EAchievementEventType;

// The achievement ids in queue order, head first, so a test can check position and repeats in one
// comparison.
std::vector<std::string> Ids(const AchievementQueue& queue) {
    std::vector<std::string> ids;
    for (const auto& r : queue.Records) ids.push_back(r.AchievementId);
    return ids;
}

TEST(AchievementQueueTest, NewValuesReplaceRecordsBehindTheHeadButNeverTheHead) {
    AchievementQueue queue;
    AchievementQueueRecord out;
    EXPECT_FALSE(queue.Peek(out));
    // The arguments are the platform id, the achievement id and the value, while a record written
    // out in braces starts with the achievement id. Swapping the first two would compile, as both
    // are strings.
    queue.Enqueue("s1", "a", 100);
    queue.Enqueue("s2", "b", 50);
    queue.Enqueue("s3", "c", 100);
    // Here "b" waits behind the head, so its value rises from 50 to 100 in place and it keeps the
    // second position.
    queue.Enqueue("s2", "b", 100);
    EXPECT_EQ(Ids(queue), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(queue.Records[1].AchievementValue, 100.0f);
    queue.Enqueue("s1", "a", 100);
    EXPECT_EQ(Ids(queue), (std::vector<std::string>{"a", "b", "c", "a"})) << "the head is never changed in place";
    // Two records now carry the id "a". The search passes over the head at index 0 and replaces
    // the one at index 3, platform id and value together.
    queue.Enqueue(AchievementQueueRecord{"a", "new", 42});
    EXPECT_EQ(queue.Records[3], (AchievementQueueRecord{"a", "new", 42})) << "a record replaces the later one whole";
    ASSERT_TRUE(queue.Dequeue(out));
    EXPECT_EQ(out.AchievementId, "a");
    EXPECT_EQ(Ids(queue), (std::vector<std::string>{"b", "c", "a"}));
}

class SocialInterfaceHandlerTest : public test_support::HostFixture {
protected:
    // The handler is built over the rig's profile and bus and the local service, and the player
    // counts as signed in from the start. The store flags are left to each test.
    SocialInterfaceHandlerTest() {
        handler = std::make_unique<meta::SocialInterfaceAchievementHandler>(rig.saves, rig.bus, service);
        service.SetAuthenticated(true);
    }
    // The store flags belong to the process, not to the fixture, so they are reset here to keep
    // them out of the next test. The handler must not be null at this point, as it is used without
    // a check.
    ~SocialInterfaceHandlerTest() override {
        handler->Dispose();
        app::Configs::Reset();
    }
    void Stores(bool google) { app::Configs::SetStoresForTests({false, false, google}); }
    // The target is 1, so the default count reaches it and a count of 0 falls short. The platform
    // id is the id with "s_" in front: "a" is reported as "s_a".
    void Unlock(const std::string& id, bool reliable = true, int count = 1) {
        rig.bus.Fire(meta::AchievementProgressSignal{count, 1, id, "s_" + id, reliable});
    }
    // Frames of 1/8 s (exact in binary), the handler ticked in each.
    void Seconds(float seconds) {
        // The half added before the cast rounds to the nearest frame: 29.875 s gives 239 frames
        // and 0.125 s gives 1.
        for (int i = 0; i < static_cast<int>(seconds * 8.0f + 0.5f); ++i) {
            // Time moves first and the handler ticks after it, so each tick sees the frame's new
            // time.
            Step(1, 0.125f);
            handler->Tick();
        }
    }
    // Reads the queue from the profile rather than from the handler, so the checks show what would
    // survive a restart.
    AchievementQueue Queue() { return rig.saves.profile.GetAchievementsQueue<AchievementQueue>(); }

    test_support::AchievementRig rig;
    platform::services::games::LocalGamesAchievementsService service;
    std::unique_ptr<meta::SocialInterfaceAchievementHandler> handler;
};

TEST_F(SocialInterfaceHandlerTest, ABuildWithoutTheServiceKeepsReliableUnlocksAndRetriesEveryThirtySeconds) {
    Unlock("a");
    Unlock("short", true, 0);
    EXPECT_EQ(Ids(Queue()), (std::vector<std::string>{"a"})) << "progress short of the target is not sent";
    Seconds(0.125f);
    EXPECT_EQ(service.PendingCount(), 0u) << "refused before the service";
    EXPECT_FALSE(handler->IsInFlight());
    EXPECT_FLOAT_EQ(handler->WaitTime(), 30.0f);
    // Turning the store on does not cut the wait short. After 29.875 s nothing has been sent; the
    // next 0.25 s passes the 30 s mark and the head goes out.
    Stores(true);
    Seconds(29.875f);
    EXPECT_EQ(service.PendingCount(), 0u);
    Seconds(0.25f);
    EXPECT_EQ(service.PendingId(), "s_a") << "the head is tried again";
}

TEST_F(SocialInterfaceHandlerTest, SuccessesWaitOneSecondAndRefusalsGoToTheBackForFive) {
    Stores(true);
    Unlock("a");
    Unlock("b");
    Seconds(0.125f);
    ASSERT_EQ(service.PendingId(), "s_a");
    EXPECT_TRUE(handler->IsInFlight());
    // The report for "a" is still open here. "c" joins the end, and the second "a" becomes a new
    // record, since the one being reported must stay as it was sent.
    Unlock("c");
    Unlock("a");
    EXPECT_EQ(Ids(Queue()), (std::vector<std::string>{"a", "b", "c", "a"})) << "a value for the head queues behind";
    Seconds(1.0f);
    EXPECT_EQ(service.PendingCount(), 1u) << "one report at a time";

    service.Complete(true);
    EXPECT_EQ(Ids(Queue()), (std::vector<std::string>{"b", "c", "a"}));
    // The pause after a success is 1 s, checked from both sides: still quiet at 0.875 s, and "b"
    // is out after 0.25 s more.
    Seconds(0.875f);
    EXPECT_EQ(service.PendingCount(), 0u);
    Seconds(0.25f);
    ASSERT_EQ(service.PendingId(), "s_b");

    service.Complete(false);
    EXPECT_EQ(Ids(Queue()), (std::vector<std::string>{"c", "a", "b"})) << "a refusal goes to the back";
    // The refusal costs 5 s, for the next record too: "c" waits although it was not the one
    // refused.
    Seconds(4.875f);
    EXPECT_EQ(service.PendingCount(), 0u);
    Seconds(0.25f);
    EXPECT_EQ(service.PendingId(), "s_c");
    EXPECT_EQ(service.Completed()[0].Progress, 100.0);
}

TEST_F(SocialInterfaceHandlerTest, UnreliableUnlocksAreSentOnceAndAnEmptyPlatformIdIsRefused) {
    Stores(true);
    // An unreliable unlock goes to the service at once, without the queue and without a tick.
    Unlock("u", false);
    EXPECT_TRUE(Queue().Records.empty());
    ASSERT_EQ(service.PendingId(), "s_u");
    service.Complete(false);
    // Ten seconds are longer than the waits of 1 s and 5 s seen after a success or a refusal, so a
    // retry would have shown up by now.
    Seconds(10.0f);
    EXPECT_EQ(service.PendingCount(), 0u) << "lost on failure";

    // The unlock is reliable and complete, so it is queued, but with an empty platform id the tick
    // turns it away before the service. The record stays at the head and the 30 s wait begins.
    rig.bus.Fire(meta::AchievementProgressSignal{1, 1, "noid", "", true});
    service.SetAuthenticated(true);
    Seconds(0.125f);
    EXPECT_EQ(service.PendingCount(), 0u);
    EXPECT_FLOAT_EQ(handler->WaitTime(), 30.0f);
    EXPECT_EQ(Ids(Queue()), (std::vector<std::string>{"noid"}));
}

TEST_F(SocialInterfaceHandlerTest, AReportSettlingAfterDisposeChangesNothing) {
    Stores(true);
    Unlock("a");
    Seconds(0.125f);
    // The service still holds the open report when the handler is gone. Its late answer must
    // neither reach the destroyed object nor take "a" out of the stored queue.
    handler->Dispose();
    handler.reset();
    service.Complete(true);
    EXPECT_EQ(Ids(Queue()), (std::vector<std::string>{"a"}));
    // The fixture's destructor calls Dispose on the handler, so a new one has to take the empty
    // place.
    handler = std::make_unique<meta::SocialInterfaceAchievementHandler>(rig.saves, rig.bus, service);
}

TEST_F(SocialInterfaceHandlerTest, ASaveReloadQueuesEveryReachedReliableUnlockAgain) {
    rig.Make({test_support::Achievement(QueueKind::BoosterUsed, "a", 1)});
    rig.Fire(QueueKind::BoosterUsed);
    rig.system->LateTick();
    // The queue read here is a copy, so the change counts only once it is written back. That
    // leaves the stored queue empty, and the "a" found after the reload must have been queued
    // again from the saved progress.
    AchievementQueue queue = Queue();
    AchievementQueueRecord head;
    queue.Dequeue(head);
    rig.saves.profile.SetAchievementsQueue(queue);
    rig.bus.Fire(save::SaveReloadSignal{});
    EXPECT_EQ(Ids(Queue()), (std::vector<std::string>{"a"}));
}

}  // namespace
