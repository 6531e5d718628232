// The facade hands its events, user properties and revenue to the pipeline
// it is given, under the product event's correlation id; the session events
// start and end the pipeline's sessions instead of being queued as they are.
#include "analytics/publisher/custom/CustomAnalytics.h"
#include "analytics/publisher/custom/EventQueue.h"
#include "platform/engine/objects/SceneObject.h"
#include "tests/analytics/publisher/custom/PipelineRig.h"
#include "tests/support/ProductAnalyticsRig.h"

#include <gtest/gtest.h>

namespace {

using namespace pipeline_test;
using analytics::AnalyticsValue;

class FacadeHandOverTest : public test_support::HostFixture {
protected:
    // The pipeline gets the fake clock and the test's own data folder through its options. The
    // facade receives a plain pointer, so the fixture stays the owner.
    FacadeHandOverTest() {
        CustomAnalytics::Options options;
        options.Clock = rig.Clock();
        options.DataFolder = dataPath();
        pipeline = std::make_unique<CustomAnalytics>(rig.MakeSettings(&platform::engine::SceneObject::Create("host")),
                                                     [](const std::string&) {}, std::move(options));
        product.facade.SetCustomAnalytics(pipeline.get());
    }
    // `pipeline` is the last member and dies first, while the facade inside `product` still
    // exists. The facade therefore has to let go of the pointer here, before the members are
    // destroyed.
    ~FacadeHandOverTest() override { product.facade.SetCustomAnalytics(nullptr); }
    // Asking for the time one hour ahead with room for 1000 events yields all that these tests
    // queue. The events are taken out of the ready ones, so a test calls this once and keeps the
    // result.
    std::vector<AnalyticsEventState> Queued() {
        return pipeline->Queue().TryDequeue(rig.Now() + std::chrono::hours(1), 1000);
    }

    PipelineRig rig{*this};
    test_support::ProductAnalyticsRig product;
    std::unique_ptr<CustomAnalytics> pipeline;
};

TEST_F(FacadeHandOverTest, EventsPropertiesAndRevenueReachThePipeline) {
    // The property is set before the event is logged, because the event carries the user
    // properties known at that time. Setting it queues nothing by itself: only two events are
    // found below.
    product.facade.SetUserProperty("language", std::optional<AnalyticsValue>(std::string("English")));
    analytics::ParameterMap parameters{{"level_number", std::int32_t(1)}};
    product.facade.LogEvent("level_won", &parameters);
    product.facade.LogRevenue("coins_1", 1, 0.99f, "r", "s", "iap", analytics::ParameterMap{}, true, std::nullopt);
    auto events = Queued();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].EventName, "level_won");
    // Property values are text in the queue, so the integer 1 arrives as "1".
    EXPECT_EQ(events[0].EventProperties.at("level_number"), "1");
    EXPECT_EQ(events[0].UserProperties.at("language"), "English");
    const auto sent = product.EventsNamed("level_won");
    ASSERT_EQ(sent.size(), 1u);
    // The queued id is a plain string and the product's one a variant, so the string is wrapped to
    // compare like with like.
    EXPECT_EQ(AnalyticsValue(events[0].EventProperties.at("custom_correlation_id")),
              *sent[0].Properties.Find("custom_correlation_id"))
        << "one correlation id for both";
    EXPECT_EQ(events[1].EventName, "Revenue (Verified)");
}

TEST_F(FacadeHandOverTest, SessionEventsDriveThePipelinesSessions) {
    // No frame has been stepped yet, so this is the rig's starting time, midnight on 1 May 2026.
    const core::DateTime t = rig.Now();
    product.facade.LogEvent("start_session", nullptr);
    const std::string session = pipeline->StateManager().PersistentState().LastSessionId;
    EXPECT_EQ(session, pipeline->StateManager().RuntimeState().SessionId);
    EXPECT_EQ(pipeline->StateManager().PersistentState().LastTrackedVersion, "1.2") << "the version is checked";
    analytics::ParameterMap ended{{"time", t}, {"session_id", std::int32_t(1)}};
    product.facade.LogEvent("end_session", &ended);
    // Ending the session empties the stored session id and leaves the index at 1.
    EXPECT_TRUE(pipeline->StateManager().PersistentState().LastSessionId.empty());
    EXPECT_EQ(pipeline->StateManager().PersistentState().LastSessionIndex, 1);
    auto events = Queued();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].EventName, "start_session");
    // The queued event carries the pipeline's own session id, the one read from its state above.
    EXPECT_EQ(events[0].EventProperties.at("session_id"), session);
    EXPECT_EQ(events[1].EventName, "end_session");
    // Times are written with the month first, so this is 1 May and not 5 January.
    EXPECT_EQ(events[1].EventProperties.at("session_time"), "05/01/2026 00:00:00");
}

}  // namespace
