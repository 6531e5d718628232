// Event intake, user properties, sessions and versions of the pipeline's
// entry point, over several runs (each run a new CustomAnalytics on the same
// data folder).
#include "analytics/publisher/custom/CustomAnalytics.h"
#include "analytics/publisher/custom/EventQueue.h"
#include "platform/engine/objects/SceneObject.h"
#include "tests/analytics/publisher/custom/PipelineRig.h"

#include <gtest/gtest.h>

namespace {

using namespace pipeline_test;
using platform::engine::SceneObject;
using analytics::AnalyticsValue;

// Feeds events, revenue and user properties into the pipeline's entry point and reads them back
// from its queue as stored text. Starting a run replaces the pipeline but keeps the data folder,
// so saved state such as versions, session index and user id carries over. Order matters within a
// run: user properties are captured when an event is logged, so a later change shows up only in
// later events, and session and version calls update the state that the next events and runs build
// on. The closing tests move the clock instead and watch the flush timer.
class CustomAnalyticsTest : public test_support::HostFixture {
protected:
    void Run(std::string version = "1.2", bool whiteListAll = true) {
        // Destroys the old pipeline before the new one is built. Assignment alone would construct
        // the new one first, and two would be alive on the same folder for a moment.
        pipeline.reset();
        CustomAnalytics::Options options;
        options.Clock = rig.Clock();
        options.DataFolder = dataPath();
        pipeline = std::make_unique<CustomAnalytics>(rig.MakeSettings(object, "http://127.0.0.1:9", {}, version, whiteListAll),
                                                     [this](const std::string& id) { assigned.push_back(id); },
                                                     std::move(options));
        // The new key is a valid one; the endpoint is never reached here.
    }
    // The queued events of this run, in queue order.
    std::vector<AnalyticsEventState> Queued() { return pipeline->Queue().TryDequeue(rig.Now() + std::chrono::hours(1), 10000); }
    // Keeps the queue order, so the first match is the one logged first.
    std::vector<AnalyticsEventState> Named(const std::string& name) {
        std::vector<AnalyticsEventState> out;
        for (auto& e : Queued()) {
            if (e.EventName == name) out.push_back(e);
        }
        return out;
    }
    // The pipeline has to go before the base class takes the host down; left to the member
    // destructors it would live past that point.
    void TearDown() override {
        pipeline.reset();
        HostFixture::TearDown();
    }

    PipelineRig rig{*this};
    SceneObject* object = &SceneObject::Create("[EngineContext]");
    // Declared before the pipeline, whose callback writes into it, so that it is destroyed after
    // it.
    std::vector<std::string> assigned;
    std::unique_ptr<CustomAnalytics> pipeline;
};

TEST_F(CustomAnalyticsTest, AcceptedNamesAndPropertyTexts) {
    // With the white list not open to all, start_session is turned away with a log line, while
    // level_won further down is accepted.
    Run("1.2", /*whiteListAll=*/false);
    pipeline->LogEvent("start_session", nullptr);
    EXPECT_TRUE(rig.Logged("CustomAnalytics.LogEvent: event 'start_session' is skipped"));
    pipeline->LogEvent("", nullptr);
    EXPECT_TRUE(rig.Logged("CustomAnalytics.LogEvent: trying to log event with empty name"));

    // Values whose text form is easy to get wrong: an empty optional becomes an empty text, a bool
    // is capitalised, and the date is written month first, so 2 January 2026 gives 01/02/2026
    // 00:00:00.
    analytics::ParameterMap properties{{"absent", std::optional<double>()}, {"flag", true}, {"count", std::int32_t(5)},
                                       {"when", core::DateTime(std::chrono::sys_days(std::chrono::year(2026) / 1 / 2))},
                                       {"custom_correlation_id", std::string("given")}};
    // The id passed as an argument wins over the "given" in the properties and is stored in lower
    // case.
    pipeline->LogEvent("level_won", &properties, {}, "0F8FAD5B-D9CB-469F-A165-70867728950E");
    auto events = Queued();
    ASSERT_EQ(events.size(), 1u);
    const auto& p = events[0].EventProperties;
    EXPECT_EQ(p.at("absent"), "");
    EXPECT_EQ(p.at("flag"), "True");
    EXPECT_EQ(p.at("count"), "5");
    EXPECT_EQ(p.at("when"), "01/02/2026 00:00:00");
    EXPECT_EQ(p.at("custom_correlation_id"), "0f8fad5b-d9cb-469f-a165-70867728950e");
    EXPECT_EQ(events[0].SessionId, pipeline->StateManager().RuntimeState().SessionId);
    // Still 1 after the events were fetched above: reading the queue this way does not take them
    // out.
    EXPECT_EQ(pipeline->QueueSize(), 1);

    // The switch works on the running pipeline; the event logged before it stays queued.
    rig.enabled = false;
    pipeline->LogEvent("level_won", nullptr);
    EXPECT_EQ(pipeline->QueueSize(), 1) << "nothing while disabled";
}

TEST_F(CustomAnalyticsTest, UserPropertiesOfTheRun) {
    Run();
    pipeline->SetUserProperty("language", AnalyticsValue(std::string("Klingon")));
    pipeline->SetUserProperty("paying", AnalyticsValue(false));
    pipeline->OnIpDetected("203.0.113.7");
    pipeline->SetUserProperty("", AnalyticsValue(1));
    EXPECT_TRUE(rig.Logged("CustomAnalytics.SetUserProperty: trying to set property with empty name"));
    pipeline->LogEvent("a", nullptr);
    // Written straight into the state in place of a failed upload. Event b picks it up, and c
    // still carries it although the state has been cleared by then.
    pipeline->StateManager().PersistentState().LastUploadError = "server 500";
    pipeline->LogEvent("b", nullptr);
    pipeline->StateManager().PersistentState().LastUploadError = "";
    pipeline->LogEvent("c", nullptr);
    auto events = Queued();
    ASSERT_EQ(events.size(), 3u);
    const auto& first = events[0].UserProperties;
    EXPECT_EQ(first.at("language"), "Klingon") << "the owner's value stays";
    EXPECT_EQ(first.at("paying"), "False");
    EXPECT_EQ(first.at("ip"), "203.0.113.7");
    EXPECT_EQ(first.at("library_version"), "2.4.0");
    EXPECT_EQ(first.at("version"), "1.2");
    EXPECT_EQ(first.at("start_version"), "1.2");
    EXPECT_EQ(first.at("first_seen"), "05/01/2026 00:00:00");
    EXPECT_EQ(first.at("session_index"), "0");
    // The size is taken before the event itself is added, so the first event reports 0 and the
    // second 1.
    EXPECT_EQ(first.at("ca_queue_size"), "0");
    EXPECT_FALSE(first.contains("ca_last_upload_error"));
    EXPECT_EQ(events[1].UserProperties.at("ca_queue_size"), "1");
    EXPECT_EQ(events[1].UserProperties.at("ca_last_upload_error"), "server 500");
    EXPECT_EQ(events[2].UserProperties.at("ca_last_upload_error"), "server 500") << "a written error stays this run";
}

TEST_F(CustomAnalyticsTest, RevenueKeepsItsOwnFields) {
    Run();
    // price is also a field of the revenue event itself, so the caller's 999 gives way to 0.99,
    // while shop has no counterpart and passes through.
    analytics::ParameterMap extra{{"price", std::string("999")}, {"shop", std::string("main")}};
    pipeline->LogRevenue("coins_1", 2, 0.99f, "receipt", "signature", "iap", &extra, true);
    pipeline->LogRevenue("coins_1", 1, 0.99f, "r", "s", "iap", nullptr, false);
    auto events = Queued();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].EventName, "Revenue (Unverified)");
    std::vector<AnalyticsEventState> verified{events[0]};
    EXPECT_EQ(verified[0].EventName, "Revenue (Verified)");
    // The price is that of one item and is not multiplied by the quantity of 2.
    EXPECT_EQ(verified[0].EventProperties.at("price"), "0.99");
    EXPECT_EQ(verified[0].EventProperties.at("shop"), "main");
    EXPECT_EQ(verified[0].EventProperties.at("quantity"), "2");
    EXPECT_EQ(verified[0].EventProperties.at("isVerified"), "True");
}

TEST_F(CustomAnalyticsTest, SessionsAndVersionsOverThreeRuns) {
    const auto t = rig.Now();
    // Run 1 on 1.2: a fresh start.
    Run("1.2");
    // On an empty data folder there is no session to close, so the call does no more here than log
    // that; the queue is later found to hold the two starts.
    pipeline->EndPreviousSession(t);
    EXPECT_TRUE(rig.Logged("CustomAnalytics.EndPreviousSession: no previous session found"));
    pipeline->StartNewSession(t);
    const std::string first = pipeline->StateManager().RuntimeState().SessionId;
    pipeline->StartNewSession(t);
    const std::string second = pipeline->StateManager().RuntimeState().SessionId;
    EXPECT_NE(first, second) << "a second start in one run opens a new session";
    pipeline->TryLogUpdateVersion();
    EXPECT_TRUE(rig.Logged("CustomAnalytics.TryLogUpdateVersion: fresh start on '1.2' detected"));
    auto starts = Named("start_session");
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(starts[0].SessionId, first);
    EXPECT_EQ(starts[0].EventProperties.at("session_index"), "0");
    // Both starts report 0 because the index counts runs and not starts; the third run reports 2.
    EXPECT_EQ(starts[1].EventProperties.at("session_index"), "0");
    EXPECT_EQ(starts[1].EventProperties.at("session_id"), second);

    // Run 2, still 1.2, killed without an end: the session stays open.
    Run("1.2");
    pipeline->TryLogUpdateVersion();
    EXPECT_TRUE(rig.Logged("CustomAnalytics.TryLogUpdateVersion: version is up to date with '1.2'"));
    // The end event is logged in this run but describes the one before: it carries the id of the
    // session left open, second, and that run's index 0.
    pipeline->EndPreviousSession(t);
    pipeline->StartNewSession(t);
    auto ends = Named("end_session");
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].SessionId, second);
    EXPECT_EQ(ends[0].EventProperties.at("session_index"), "0");

    // Run 3 on 1.3.
    Run("1.3");
    pipeline->EndPreviousSession(t);
    pipeline->StartNewSession(t);
    // The stored last version is 1.2 and the running one 1.3, so one update event is due. The
    // fresh start and the unchanged version before it add none to the count.
    pipeline->TryLogUpdateVersion();
    auto all = Queued();
    int updates = 0;
    for (const auto& e : all) {
        if (e.EventName == "update_version") {
            ++updates;
            EXPECT_EQ(e.EventProperties.at("previous_version"), "1.2");
            EXPECT_EQ(e.EventProperties.at("current_version"), "1.3");
            // The start version is recorded once at the fresh start and stays 1.2, while the last
            // tracked version moves on to 1.3.
            EXPECT_EQ(e.UserProperties.at("start_version"), "1.2");
        }
        // Starts of earlier runs may still be in the queue, so the current session id picks out
        // the one of this run.
        if (e.EventName == "start_session" && e.SessionId == pipeline->StateManager().RuntimeState().SessionId) {
            EXPECT_EQ(e.EventProperties.at("session_index"), "2");
        }
    }
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(pipeline->StateManager().PersistentState().StartVersion, "1.2");
    EXPECT_EQ(pipeline->StateManager().PersistentState().LastTrackedVersion, "1.3");
}

TEST_F(CustomAnalyticsTest, AStoredUserIdIsAnnouncedAtConstructionAndFlushTimeNeverGoesNegative) {
    Run();
    // Set directly and saved, so that the next run finds a user id it did not create itself.
    pipeline->StateManager().PersistentState().UserId = "0f8fad5b-d9cb-469f-a165-70867728950e";
    pipeline->StateManager().SavePersistentState();
    // The full interval is 30 seconds. After 10 seconds 20 remain, and after 40 more the
    // difference would be -20, which is held at zero.
    EXPECT_EQ(pipeline->TimeToFlush(), std::chrono::seconds(30));
    StepSeconds(10.0f);
    // The clock moves in frames, so the remainder is compared with a small tolerance.
    EXPECT_NEAR(std::chrono::duration<double>(pipeline->TimeToFlush()).count(), 20.0, 0.05);
    StepSeconds(40.0f);
    EXPECT_EQ(pipeline->TimeToFlush(), core::TimeSpan::zero());
    // Drops anything announced during the first run; the comparison then shows that constructing
    // the second pipeline announced the stored id exactly once.
    assigned.clear();
    Run();
    EXPECT_EQ(assigned, std::vector<std::string>{"0f8fad5b-d9cb-469f-a165-70867728950e"});
}

TEST_F(CustomAnalyticsTest, InsideTheEditorTheEmptyLoggerAnswersEveryBatch) {
    // Set before the run starts, so the pipeline is constructed with the editor flag already on.
    host().Application().isEditor = true;
    Run();
    ASSERT_TRUE(pipeline->UsesEmptyLogger());
    pipeline->LogEvent("level_won", nullptr);
    pipeline->LogEvent("level_quit", nullptr);
    EXPECT_EQ(pipeline->QueueSize(), 2);
    // One second past the 30-second interval, so a flush is due. The empty logger answers without
    // a server, and the answered events leave both the queue size and the total.
    StepSeconds(31.0f);
    EXPECT_EQ(pipeline->QueueSize(), 0);
    EXPECT_EQ(pipeline->Queue().TotalSize(), 0);
    host().Application().isEditor = false;
}

}  // namespace
