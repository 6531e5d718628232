// The scheduler through frames of the host on a fake clock: the preload of
// earlier runs' files, the interval and batch-size rules, retry delays, the
// outcome table and the user-id tracker.
#include "analytics/publisher/custom/AnalyticsStateManager.h"
#include "analytics/publisher/custom/AnalyticsUpdateTrigger.h"
#include "analytics/publisher/custom/EventQueue.h"
#include "analytics/publisher/custom/EventScheduler.h"
#include "analytics/publisher/custom/UserIdTracker.h"
#include "platform/engine/objects/SceneObject.h"
#include "tests/analytics/publisher/custom/PipelineRig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using namespace pipeline_test;
using platform::engine::SceneObject;

// Each test drives the scheduler by hand. Build makes it over the test's data folder, Preload runs
// it until the folder is read, Enqueue adds events, and Frame gives it the chance to send a batch
// to the recording logger. The logger answers nothing by itself, so a sent batch stays in use
// until the test reports an outcome.
class EventSchedulerTest : public test_support::HostFixture {
protected:
    // The scheduler is made from the queue and the manager, and the queue from the manager, so
    // they are let go in the reverse order. Settings, clock and data folder stay the same, so a
    // second Build in one test acts as the next run over the files that the first one left.
    void Build() {
        scheduler.reset();
        queue.reset();
        manager = std::make_unique<AnalyticsStateManager>(settings, dataPath(), rig.Clock());
        queue = std::make_unique<EventQueue>(settings, *manager);
        scheduler = std::make_unique<EventScheduler>(settings, *context, *manager, *queue, logger);
    }
    // One frame: the host steps, then the scheduler ticks.
    void Frame(float dt = 1.0f / 60.0f) {
        // The host moves the clock first, so Update sees the time at the end of this frame.
        Step(1, dt);
        scheduler->Update();
    }
    void Frames(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) Frame(dt);
    }
    // Past the preload of an empty folder.
    void Preload() {
        while (!scheduler->IsPreloadFinished()) Frame();
    }
    // The events carry this run's session id and empty property maps. Enqueue also writes each one
    // to disk, which the test of earlier runs relies on.
    void Enqueue(int count) {
        for (int i = 0; i < count; ++i) queue->Enqueue("level_won", manager->RuntimeState().SessionId, {}, {}, {});
    }
    // The scheduler was given a reference to the component on `object`, so it goes before the base
    // fixture takes the host down.
    void TearDown() override {
        scheduler.reset();
        HostFixture::TearDown();
    }

    // Member order matters: the callbacks in `settings` point at `rig`, and the last three members
    // are made from those above them. Destruction runs in reverse, so nothing is destroyed before
    // its users.
    PipelineRig rig{*this};
    CustomAnalyticsSettings settings = rig.MakeSettings(nullptr);
    SceneObject* object = &SceneObject::Create("[EngineContext]");
    AnalyticsUpdateTrigger* context = &object->AddComponent<AnalyticsUpdateTrigger>();
    RecordingLogger logger;
    std::unique_ptr<AnalyticsStateManager> manager;
    std::unique_ptr<EventQueue> queue;
    std::unique_ptr<EventScheduler> scheduler;
};

TEST_F(EventSchedulerTest, BatchesLeaveByIntervalOrAtOnceAboveTheBatchSize) {
    Build();
    Preload();
    // Exactly 30 is not above the batch size, so only the interval can release these events.
    Enqueue(30);
    Frames(10);
    EXPECT_TRUE(logger.batches.empty()) << "30 ready events wait for the interval";
    // StepSeconds moves time without calling Update, so each one is followed by a Frame. Ten
    // frames, 29.5 s and one more frame make about 29.7 s since the events were queued; the 0.6 s
    // below takes that past 30 s.
    StepSeconds(29.5f);
    Frame();
    EXPECT_TRUE(logger.batches.empty());
    StepSeconds(0.6f);
    Frame();
    ASSERT_EQ(logger.batches.size(), 1u);
    EXPECT_EQ(logger.batches[0].size(), 30u);

    // The first 30 events were never answered and are still in use, so only these 31 count as
    // ready. One batch takes 30 and leaves 1, which is no longer above the limit.
    Enqueue(31);
    Frame();
    ASSERT_EQ(logger.batches.size(), 2u) << "more than 30 ready: a batch in the same frame";
    EXPECT_EQ(logger.batches[1].size(), 30u);
    Frames(30);
    EXPECT_EQ(logger.batches.size(), 2u) << "the last one waits for the interval";
    StepSeconds(30.1f);
    Frame();
    ASSERT_EQ(logger.batches.size(), 3u);
    EXPECT_EQ(logger.batches[2].size(), 1u);
}

TEST_F(EventSchedulerTest, NothingLeavesWhileUnreachableOrDisabled) {
    Build();
    Preload();
    // 40 events are above the batch size, so a batch would leave in the first frame if nothing
    // held it back.
    Enqueue(40);
    rig.reachability = NetworkReachability::NotReachable;
    Frames(3);
    // The network comes back before the pipeline is disabled, so each condition is tested alone.
    // It comes back as carrier data, which counts as reachable in the last frame.
    rig.reachability = NetworkReachability::ReachableViaCarrierDataNetwork;
    rig.enabled = false;
    Frames(3);
    EXPECT_TRUE(logger.batches.empty());
    rig.enabled = true;
    Frame();
    // Only one batch leaves: the 10 events that remain are not above 30 and wait for the interval.
    EXPECT_EQ(logger.batches.size(), 1u);
}

TEST_F(EventSchedulerTest, EarlierRunsAreReadOneFilePerFrameBeforeAnythingLeaves) {
    Build();
    Enqueue(35);
    scheduler.reset();
    queue.reset();
    Build();
    // The first frame only lists the ids. The next 35 read one file each, and one more finds
    // nothing left and ends the preload, 37 frames in all.
    Frame();
    EXPECT_TRUE(rig.Logged("EventScheduler.TryPreloadEvents: found 35 persisted event IDs"));
    Frames(35);
    EXPECT_EQ(queue->TotalSize(), 35);
    EXPECT_FALSE(scheduler->IsPreloadFinished());
    EXPECT_TRUE(logger.batches.empty());
    // 35 ready events are above the batch size, so this frame can send without waiting for the
    // interval.
    Frame();
    EXPECT_TRUE(scheduler->IsPreloadFinished());
    ASSERT_EQ(logger.batches.size(), 1u) << "the frame that ends the preload sends";
}

// One event's life: `failures` holds the answers in order, one per send, and may end with a
// success; `code` goes with each of them. `dropped` means that the event has left both the queue
// and the disk, which a success causes too. An empty `exception` means that none may be reported.
struct OutcomeCase {
    const char* name;
    std::vector<EventStatusState> failures;
    std::int64_t code;
    bool dropped;
    const char* lastError;
    const char* exception;
};

class OutcomeTableTest : public EventSchedulerTest, public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(OutcomeTableTest, EachFailureReturnsOrDropsTheEvent) {
    const OutcomeCase& c = GetParam();
    Build();
    Preload();
    Enqueue(1);
    // Taking the event out is how the test learns its id. Putting it back does not count as a
    // failure, since the case of four server failures still ends with the event in the queue.
    const std::string id = [&] {
        auto batch = queue->TryDequeue(rig.Now(), 1);
        return batch.at(0).Id;
    }();
    queue->ReturnToQueue(id);
    for (std::size_t i = 0; i < c.failures.size(); ++i) {
        // Past the interval and the delay of this run's failures so far.
        StepSeconds(static_cast<float>(std::max(31.0, std::exp(static_cast<double>(i)) * 2.0 + 1.0)), 5.0f);
        Frame();
        // This also proves that the event was still queued after the answers before this one. It
        // has to stop the test, because Answer looks up batch i.
        ASSERT_EQ(logger.batches.size(), i + 1) << c.name;
        logger.Answer(i, c.failures[i], c.code);
    }
    EXPECT_EQ(queue->Lookup(id) == nullptr, c.dropped);
    EXPECT_EQ(std::filesystem::exists(manager->EventPath(id)), !c.dropped);
    // A success writes an empty string, so "-" keeps an error that was never set apart from one
    // that was cleared.
    EXPECT_EQ(manager->PersistentState().LastUploadError.value_or("-"), c.lastError);
    if (c.exception[0] != '\0') {
        EXPECT_EQ(rig.CountExceptions(c.exception), 1);
    } else {
        // The streamed message is evaluated only when the check fails, so front() is not called on
        // an empty list.
        EXPECT_TRUE(rig.exceptions.empty()) << rig.exceptions.front();
    }
}

using S = EventStatusState;
// The limits show in pairs of cases. One validation failure keeps the event, but a validation
// failure that comes after other failures drops it, even as the first of its kind. Server and
// unknown failures drop it at the fifth, connection failures at the tenth.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, OutcomeTableTest,
    ::testing::Values(
        OutcomeCase{"success", {S::Success}, 200, true, "", ""},
        OutcomeCase{"validation once", {S::ValidationFailed}, 200, false, "invalid", ""},
        OutcomeCase{"validation twice", {S::ValidationFailed, S::ValidationFailed}, 200, true, "invalid",
                    "EventValidationFailedException"},
        OutcomeCase{"connection thrice then validation",
                    {S::ConnectionFailed, S::ConnectionFailed, S::ConnectionFailed, S::ValidationFailed}, 200, true,
                    "invalid", "EventValidationFailedException"},
        OutcomeCase{"server four times", {S::ServerFailed, S::ServerFailed, S::ServerFailed, S::ServerFailed}, 500,
                    false, "server 500", ""},
        OutcomeCase{"server five times",
                    {S::ServerFailed, S::ServerFailed, S::ServerFailed, S::ServerFailed, S::ServerFailed}, 503, true,
                    "server 503", "ServerErrorException"},
        OutcomeCase{"unknown five times",
                    {S::UnknownFailed, S::UnknownFailed, S::UnknownFailed, S::UnknownFailed, S::UnknownFailed}, -1,
                    true, "unknown", "ServerErrorException"},
        OutcomeCase{"connection ten times", std::vector<S>(10, S::ConnectionFailed), -1, true, "connection",
                    "ConnectionErrorException"},
        OutcomeCase{"a failure, then success", {S::ServerFailed, S::Success}, 200, true, "", ""}),
    [](const auto& info) {
        std::string name = info.param.name;
        // Test names may hold only letters, digits and underscores, so "a failure, then success"
        // becomes "a_failure__then_success". The cast is needed because isalnum is undefined for
        // negative char values.
        for (char& ch : name) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return name;
    });

TEST_F(EventSchedulerTest, AnUnknownStatusLeavesTheEventInUse) {
    Build();
    Preload();
    Enqueue(31);
    Frame();
    ASSERT_EQ(logger.batches.size(), 1u);
    const std::string id = logger.batches[0][0];
    // The handler is called directly because Answer would report on all 30 events of the batch.
    // The value 9 matches no named state, so the event is neither dropped nor returned.
    logger.handlers[0](id, EventStatus{static_cast<EventStatusState>(9), 200});
    EXPECT_TRUE(rig.Logged("EventScheduler.OnEventSent: unknown status 9"));
    ASSERT_NE(queue->LookupUse(id), nullptr);
    EXPECT_TRUE(queue->LookupUse(id)->IsUsed);
}

TEST_F(EventSchedulerTest, RetryDelaysGrowByEToTheNInThisRunOnly) {
    Build();
    Preload();
    Enqueue(1);
    const std::string id = queue->TryDequeue(rig.Now(), 1).at(0).Id;
    queue->ReturnToQueue(id);
    for (int failure = 1; failure <= 3; ++failure) {
        // 400 s is longer than the interval and than the longest delay met in this loop, about
        // 14.8 s after two failures.
        StepSeconds(400.0f, 1.0f);
        Frame();
        ASSERT_EQ(logger.batches.size(), static_cast<std::size_t>(failure));
        logger.Answer(failure - 1, S::ConnectionFailed, -1);
    }
    // No time passes between the third answer and this line, so this is the moment from which the
    // delay counts.
    const core::DateTime failedAt = rig.Now();
    const double wait = std::exp(3.0) * 2.0;  // about 40.2 s
    // GetUnusedCount takes the time as an argument, so both sides of the limit are checked without
    // stepping: 40166 ms after the failure the event still waits, at 40176 ms it is ready. The 5
    // ms margins cover the rounding to whole milliseconds.
    EXPECT_EQ(queue->GetUnusedCount(failedAt + std::chrono::milliseconds(static_cast<long long>(wait * 1000) - 5)), 0);
    EXPECT_EQ(queue->GetUnusedCount(failedAt + std::chrono::milliseconds(static_cast<long long>(wait * 1000) + 5)), 1);
    EXPECT_EQ(queue->Lookup(id)->RetryCount, 3);

    // Another run: the persisted count stays, this run's count starts at 0.
    Build();
    Preload();
    ASSERT_NE(queue->Lookup(id), nullptr);
    EXPECT_EQ(queue->Lookup(id)->RetryCount, 3);
    // Only the few frames of the preload have passed, far less than 40 s, so the old delay no
    // longer applies although RetryCount is still 3.
    EXPECT_EQ(queue->GetUnusedCount(rig.Now()), 1);
}

TEST_F(EventSchedulerTest, AChangedExternalIdMarksTheUserIdDirtyOnce) {
    Build();
    std::vector<std::string> assigned;
    UserIdTracker tracker(settings, *manager, [&](const std::string& id) { assigned.push_back(id); });
    // "level" is not an external id, so it leaves the flag alone.
    tracker.TryMarkUserIdAsDirty("level", "3");
    EXPECT_FALSE(manager->PersistentState().IsUserIdDirty);
    tracker.TryMarkUserIdAsDirty("facebook_id", "fb-1");
    EXPECT_TRUE(manager->PersistentState().IsUserIdDirty);
    EXPECT_EQ(manager->RuntimeState().UserIdRevision, 1);
    // The same value again is no change, so the revision stays at 1.
    tracker.TryMarkUserIdAsDirty("facebook_id", "fb-1");
    EXPECT_EQ(manager->RuntimeState().UserIdRevision, 1);

    // Assigning an id clears the flag, raises the revision once more and calls the callback once.
    tracker.AssignNewUserId("0f8fad5b-d9cb-469f-a165-70867728950e");
    EXPECT_FALSE(manager->PersistentState().IsUserIdDirty);
    EXPECT_EQ(manager->RuntimeState().UserIdRevision, 2);
    EXPECT_EQ(assigned, std::vector<std::string>{"0f8fad5b-d9cb-469f-a165-70867728950e"});
    // The new manager reads its state from disk, so the id and the property below must have been
    // saved. `tracker` was made with the manager replaced here and is not used after this.
    Build();
    EXPECT_EQ(manager->PersistentState().UserId, "0f8fad5b-d9cb-469f-a165-70867728950e");
    EXPECT_EQ(manager->PersistentState().PermanentUserProperties.at("facebook_id"), "fb-1");
}

}  // namespace
