// The player's medals through the leaderboard service and the facade against
// the local server: the total and its queue in the save, one sending at a
// time, the sync at construction, the profile-change merge and the signals.

#include "tests/online/community/LeaderboardFixture.h"

namespace {

using namespace leaderboard_test;
using Strings = std::vector<std::string>;

class LeaderboardMedalsTest : public LeaderboardFixture {};

// Unreachable backend: each medal is saved at once and queued; the next
// AddMedal, once the backend answers, sends the whole queue as one increase.
TEST_F(LeaderboardMedalsTest, MedalsWonOfflineAreKeptAndGoAsOneIncreaseWithTheNextMedal) {
    MakeUnsignedFacade();
    Make();
    leaderboard->AddMedal(2);
    EXPECT_EQ(Total(), 2);
    EXPECT_EQ(Queued(), 2);
    RejectTheGate();
    leaderboard->AddMedal(3);
    RejectTheGate();
    EXPECT_EQ(Count("[MEDAL] Can't sync medals"), 2);
    EXPECT_TRUE(Logged("[MEDAL] Medals to sync: 5"));
    EXPECT_EQ(Total(), 5);
    EXPECT_EQ(Queued(), 5) << "the failed sendings took nothing off";
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(saves.saves.empty()) << "a save was asked for";

    ASSERT_TRUE(FramesUntil([this] { return manager->IsAuthenticated; }));
    leaderboard->AddMedal(1);
    ASSERT_TRUE(FramesUntil([this] { return !journal.empty(); }));
    Settle();
    EXPECT_EQ(journal, (Strings{"Leaderboard", "Medal:6 left:0"}));
    EXPECT_EQ(ServerMedals(), 6);
    EXPECT_EQ(Me().medal_count, 6);
    EXPECT_EQ(Total(), 6);
    EXPECT_EQ(Queued(), 0);

    // A negative count is refused and changes nothing.
    leaderboard->AddMedal(-3);
    EXPECT_TRUE(Logged("[MEDAL] Can't add a negative medal count: -3"));
    EXPECT_EQ(Total(), 6);
    EXPECT_EQ(Queued(), 0);
}

// A first run without a backend queues the medals; the next start with a
// signed-in backend takes the backend's count plus the queue as the total
// (medals another device sent are kept, so are the ones won offline) and
// sends the queue. AddMedal(0) sends only the queue and fires both signals.
TEST_F(LeaderboardMedalsTest, AStartWithASignedInBackendSendsWhatAnEarlierRunQueued) {
    Make();
    leaderboard->AddMedal(4);
    leaderboard->Dispose();
    leaderboard.reset();
    ASSERT_EQ(Queued(), 4);

    SignInAndTakeOver();
    SetServerMedals(7);
    Make();
    EXPECT_EQ(Total(), 11) << "the backend's 7 and the 4 still queued";
    ASSERT_TRUE(FramesUntil([this] { return !journal.empty(); }));
    Settle();
    EXPECT_EQ(journal, (Strings{"Leaderboard", "Medal:11 left:0"}));
    EXPECT_EQ(ServerMedals(), 11);
    EXPECT_EQ(Queued(), 0);

    journal.clear();
    leaderboard->AddMedal(0);
    ASSERT_TRUE(FramesUntil([this] { return journal.size() == 2; }));
    Settle();
    EXPECT_EQ(journal, (Strings{"Leaderboard", "Medal:11 left:0"}));
    EXPECT_EQ(ServerMedals(), 11);
    EXPECT_EQ(Total(), 11);
}

// Medals added while a sending runs wait for it and go with the next one;
// each confirmation takes off exactly what it sent, so nothing is counted
// twice and nothing queued meanwhile is lost.
TEST_F(LeaderboardMedalsTest, MedalsAddedWhileASendingRunsGoWithTheNextOne) {
    SignInAndTakeOver();
    Make();
    ASSERT_TRUE(FramesUntil([this] { return journal.size() == 2; }));
    Settle();
    journal.clear();

    leaderboard->AddMedal(2);
    leaderboard->AddMedal(3);
    leaderboard->AddMedal(1);
    EXPECT_EQ(Total(), 6);
    EXPECT_EQ(Queued(), 6);
    ASSERT_TRUE(FramesUntil([this] { return journal.size() == 4; }));
    Settle();
    EXPECT_EQ(journal, (Strings{"Leaderboard", "Medal:2 left:4", "Leaderboard", "Medal:6 left:0"}));
    EXPECT_EQ(ServerMedals(), 6);
    EXPECT_EQ(Me().medal_count, 6);
    EXPECT_EQ(Queued(), 0);

    // A profile change during a sending sets the count after it: the set
    // holds the increase, which is not added again.
    journal.clear();
    leaderboard->AddMedal(1);
    bus.Fire(online::ProfileChangedSignal{});
    ASSERT_TRUE(FramesUntil([this] { return journal.size() == 2; }));
    Settle();
    EXPECT_EQ(journal, (Strings{"Leaderboard", "Medal:7 left:0"}));
    EXPECT_EQ(ServerMedals(), 7);
    EXPECT_EQ(Total(), 7);
}

// The profile change: cached medals of an older save are added once; the
// larger of the backend's count and the saved total is kept and set.
TEST_F(LeaderboardMedalsTest, AProfileChangeKeepsTheLargerCountAndSetsIt) {
    SignInAndTakeOver();
    Make();
    ASSERT_TRUE(FramesUntil([this] { return journal.size() == 2; }));
    Settle();
    journal.clear();
    struct Case {
        const char* what;
        int backend, saved, cached;
        int total, cachedAfter;
    };
    const Case cases[] = {
        {"a higher backend count raises the total", 20, 5, 0, 20, 0},
        {"a lower backend count takes the saved total", 3, 10, 0, 10, 0},
        {"cached medals are added once", 8, 6, 4, 12, 0},
        {"a negative cache takes nothing off", 8, 6, -4, 8, -4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetServerMedals(c.backend);
        Profile().SetCurrentChallengeMedalCount(c.saved);
        Profile().SetCurrentChallengeMedalCached(c.cached);
        bus.Fire(online::ProfileChangedSignal{});
        EXPECT_EQ(Total(), c.total);
        EXPECT_EQ(Profile().GetCurrentChallengeMedalCached(), c.cachedAfter);
        // The score pushed last: each case's total differs from the one before.
        ASSERT_TRUE(FramesUntil([&] { return MyWorldScore() == c.total; }));
        EXPECT_EQ(ServerMedals(), c.total);
        EXPECT_EQ(Me().medal_count, c.total);
    }
    bus.Fire(online::ProfileChangedSignal{});
    EXPECT_EQ(Total(), 8) << "a second change adds nothing";
    EXPECT_TRUE(journal.empty()) << "a set fires nothing";
}

// The total a profile change sets holds the queue: once it is set, the queue
// is empty and the next medal adds only itself.
TEST_F(LeaderboardMedalsTest, ASetThatSucceedsEmptiesTheQueueItsTotalHolds) {
    SignInAndTakeOver();
    Make();
    ASSERT_TRUE(FramesUntil([this] { return journal.size() == 2; }));
    Settle();
    journal.clear();
    SetServerMedals(6);
    // What a failed sending left: 4 medals in the total and the queue.
    Profile().SetCurrentChallengeMedalCount(10);
    Profile().AddCurrentChallengeMedalCountQueued(4);

    bus.Fire(online::ProfileChangedSignal{});
    ASSERT_TRUE(FramesUntil([this] { return Queued() == 0; }));
    EXPECT_EQ(Me().medal_count, 10);
    EXPECT_EQ(ServerMedals(), 10);

    leaderboard->AddMedal(1);
    ASSERT_TRUE(FramesUntil([this] { return journal.size() == 2; }));
    Settle();
    EXPECT_EQ(journal, (Strings{"Leaderboard", "Medal:11 left:0"}));
    EXPECT_EQ(ServerMedals(), 11);
}

// After Dispose the profile change is no longer heard; a confirmation that
// comes later still takes the medals off the queue and fires only
// MedalUpdatedSignal.
TEST_F(LeaderboardMedalsTest, ALateConfirmationAfterDisposeFiresOnlyTheMedalSignal) {
    SignInAndTakeOver();
    Make();
    ASSERT_TRUE(FramesUntil([this] { return journal.size() == 2; }));
    Settle();
    journal.clear();

    leaderboard->AddMedal(2);
    leaderboard->Dispose();
    ASSERT_TRUE(FramesUntil([this] { return !journal.empty(); }));
    Settle();
    EXPECT_EQ(journal, (Strings{"Medal:2 left:0"}));
    EXPECT_EQ(ServerMedals(), 2);

    Profile().SetCurrentChallengeMedalCached(5);
    bus.Fire(online::ProfileChangedSignal{});
    EXPECT_EQ(Profile().GetCurrentChallengeMedalCached(), 5);
    EXPECT_EQ(Total(), 2);
}

}  // namespace
