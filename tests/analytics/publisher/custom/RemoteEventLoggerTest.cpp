// Batches on the wire to the local event receiver, through frames of the
// host on a fake clock: what the receiver gets, the user id it assigns, the
// outcome of each of its faults, the time-out of a silent server, and how
// the logger reads answers.
#include "analytics/publisher/custom/AnalyticsStateManager.h"
#include "analytics/publisher/custom/AnalyticsUpdateTrigger.h"
#include "analytics/publisher/custom/CustomAnalytics.h"
#include "analytics/publisher/custom/EventQueue.h"
#include "analytics/publisher/custom/RemoteEventLogger.h"
#include "analytics/publisher/custom/UserIdTracker.h"
#include "platform/engine/objects/SceneObject.h"
#include "tests/analytics/publisher/custom/PipelineRig.h"
#include "tests/support/BackendServerFixture.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

using namespace pipeline_test;
using platform::engine::SceneObject;
using Json = nlohmann::json;
namespace fs = std::filesystem;

// Here the whole pipeline runs against a local server. The tests never call its update themselves:
// stepping the host drives it, and the results are read from the receiver, the event files and the
// pipeline's state.
class RemoteEventLoggerTest : public test_support::HostFixture {
protected:
    // Each call uses the same data folder, so a second pipeline in one test starts with what the
    // first one saved.
    std::unique_ptr<CustomAnalytics> Pipeline() {
        CustomAnalytics::Options options;
        options.Clock = rig.Clock();
        options.DataFolder = dataPath();
        return std::make_unique<CustomAnalytics>(rig.MakeSettings(object, server.BaseUrl() + "/analytics"),
                                                 [this](const std::string& id) { assigned.push_back(id); },
                                                 std::move(options));
    }
    // Frames (and a little real time for the loopback) until `done`.
    bool StepUntil(const std::function<bool()>& done, int frames = 900) {
        // The fake clock moves by frames but the loopback needs real time, hence the sleep. The
        // condition is tested before each step, so a state already reached costs no frame.
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    Json Received() { return test_support::BackendHttpClient(server.Port()).Send("GET", "/test/analytics/received").Json(); }
    void Faults(const Json& faults) {
        // A failed ASSERT returns only from this helper; the test that called it goes on.
        ASSERT_EQ(test_support::BackendHttpClient(server.Port())
                      .Send("POST", "/test/analytics/receiver", faults.dump())
                      .status,
                  200);
    }
    int Files() {
        int n = 0;
        if (!fs::exists(dataPath() / "Analytics" / "Cache")) return 0;
        for (const auto& entry : fs::directory_iterator(dataPath() / "Analytics" / "Cache")) {
            // Event files are named by their id and have no extension, so other files in the
            // folder are not counted. A folder that does not exist yet counts as empty.
            n += entry.path().extension().empty();
        }
        return n;
    }
    // The pipeline was made with `object`, so it goes before the base fixture takes the host down.
    void TearDown() override {
        pipeline.reset();
        HostFixture::TearDown();
    }

    test_support::BackendServerFixture server;
    PipelineRig rig{*this};
    SceneObject* object = &SceneObject::Create("[EngineContext]");
    std::vector<std::string> assigned;
    std::unique_ptr<CustomAnalytics> pipeline;
};

TEST_F(RemoteEventLoggerTest, TheReceiverGetsTheBatchAndAssignsTheSessionAUserId) {
    pipeline = Pipeline();
    analytics::ParameterMap properties{{"level", std::int32_t(3)}, {"won", true}};
    pipeline->LogEvent("level_won", &properties);
    // The file is written when the event is logged, before anything is sent.
    EXPECT_EQ(Files(), 1);
    // Just past the 30 s interval, which a single event has to wait for.
    StepSeconds(31.0f);
    ASSERT_TRUE(StepUntil([&] { return Files() == 0; })) << "the answered event's file is deleted";

    const Json received = Received()["receiver"];
    ASSERT_EQ(received.size(), 1u);
    const Json& event = received[0];
    EXPECT_EQ(event["AppId"], "Lorvane_QA");
    EXPECT_EQ(event["EventName"], "level_won");
    EXPECT_EQ(event["Version"], 1);
    EXPECT_EQ(event["SessionId"], pipeline->StateManager().RuntimeState().SessionId);
    // Values travel as text: the integer 3 becomes "3" and true becomes "True".
    EXPECT_EQ(event["EventProperties"], (Json{{"level", "3"}, {"won", "True"}}));
    EXPECT_EQ(event["UserProperties"]["store"], "google");
    // The event is the only one logged, so the reported queue size does not include the event
    // itself.
    EXPECT_EQ(event["UserProperties"]["ca_queue_size"], "0");
    // This is the time of logging, not the time of sending more than 30 s later.
    EXPECT_EQ(event["ClientEventTime"], "2026-05-01T00:00:00+00:00");

    ASSERT_EQ(assigned.size(), 1u);
    EXPECT_EQ(pipeline->UserId(), assigned[0]);
    EXPECT_EQ(pipeline->StateManager().RuntimeState().UserIdRevision, 1);
    EXPECT_EQ(pipeline->StateManager().PersistentState().LastUploadError, "");
    // The searched text is the start of the key in the settings, which must not appear in any log
    // line.
    for (const auto& line : rig.lines) {
        EXPECT_EQ(line.text.find("6f1d2c3b-4a59"), std::string::npos) << "the key in: " << line.text;
    }
    EXPECT_TRUE(rig.Logged("EventLogger.LogEventRoutine: started, url = " + server.BaseUrl() +
                           "/analytics/EventReceiver/batch"));

    // The next start: the id comes back before any event is sent.
    pipeline.reset();
    assigned.clear();
    pipeline = Pipeline();
    EXPECT_EQ(assigned.size(), 1u);
}

// `faults` is the setting sent to the receiver. `lastError` is not looked at when `stillInUse` is
// true, since then no outcome is reported at all.
struct FaultCase {
    const char* name;
    Json faults;
    const char* lastError;
    bool stillInUse;
};

class ReceiverFaultTest : public RemoteEventLoggerTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(ReceiverFaultTest, EachFaultGivesItsOutcome) {
    const FaultCase& c = GetParam();
    // Set before the pipeline exists, so the first batch already meets the fault.
    Faults(c.faults);
    pipeline = Pipeline();
    pipeline->LogEvent("level_won", nullptr);
    // The folder holds exactly this event's file, and its name is the id. It must be read after
    // LogEvent, because the iterator is dereferenced without a check for an empty folder.
    const std::string id = fs::directory_iterator(dataPath() / "Analytics" / "Cache")->path().filename().string();
    StepSeconds(31.0f);
    // A reference, so the conditions below see each change that the pipeline makes.
    auto& state = pipeline->StateManager().PersistentState();
    if (c.stillInUse) {
        // An event missing from the answer gets no outcome and sets no error, so the end of the
        // request can only be seen in the log.
        ASSERT_TRUE(StepUntil([&] { return rig.Logged("EventLogger.LogEventRoutine: finished"); }));
        EXPECT_TRUE(pipeline->Queue().LookupUse(id)->IsUsed) << "an omitted event waits for the next run";
        EXPECT_FALSE(state.LastUploadError.has_value());
    } else {
        ASSERT_TRUE(StepUntil([&] { return state.LastUploadError.has_value(); }));
        EXPECT_EQ(*state.LastUploadError, c.lastError);
        // A failed event is back in the queue with one failure counted, ready for another try
        // after its delay.
        EXPECT_FALSE(pipeline->Queue().LookupUse(id)->IsUsed);
        EXPECT_EQ(pipeline->Queue().Lookup(id)->RetryCount, 1);
    }
    EXPECT_EQ(Files(), 1) << "the file stays";
}

// "invalid" and "omit" name the events they apply to; the other two faults are plain switches.
INSTANTIATE_TEST_SUITE_P(Faults, ReceiverFaultTest,
                         ::testing::Values(FaultCase{"status500", Json{{"status500", true}}, "server 500", false},
                                           FaultCase{"dropped", Json{{"drop", true}}, "connection", false},
                                           FaultCase{"invalid", Json{{"invalid", {"level_won"}}}, "invalid", false},
                                           FaultCase{"omitted", Json{{"omit", {"level_won"}}}, "", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RemoteEventLoggerTest, ASilentServerCountsAsAConnectionFailureAfterSixtySeconds) {
    // The server waits 20 s of real time, while the frames run through 60 s of fake time much
    // faster, so the time-out comes first.
    Faults({{"delayMs", 20000}});
    pipeline = Pipeline();
    pipeline->LogEvent("level_won", nullptr);
    StepSeconds(31.0f);
    auto& state = pipeline->StateManager().PersistentState();
    // The batch leaves at about 30 s. 31 s and 57 s make 88 s, so the request has then waited
    // about 58 s.
    StepSeconds(57.0f);
    EXPECT_FALSE(state.LastUploadError.has_value()) << "still waiting at 58 s";
    // 200 frames are a little over 3 s of fake time, enough to pass the 60 s mark.
    ASSERT_TRUE(StepUntil([&] { return state.LastUploadError.has_value(); }, 200));
    EXPECT_EQ(*state.LastUploadError, "connection");
    EXPECT_EQ(Files(), 1);
    test_support::BackendHttpClient(server.Port()).Send("POST", "/test/analytics/reset", "{}");
}

TEST_F(RemoteEventLoggerTest, AFutureEventTimeIsSentAsTheUploadTime) {
    pipeline = Pipeline();
    AnalyticsEventState event;
    event.Id = "9b2e3a4c-1d5f-4e6a-8b7c-0d1e2f3a4b5c";
    event.EventName = "level_won";
    event.SessionId = pipeline->StateManager().RuntimeState().SessionId;
    // One hour ahead of the clock, so the event is still in the future when it is sent about 30 s
    // later.
    event.EventTime = rig.Now() + std::chrono::hours(1);
    // This event is built by hand, so its file is written here. Without it the folder would have
    // no event file, and the wait for Files() == 0 would end before anything was sent.
    pipeline->StateManager().SaveEvent(event.Id, event);
    pipeline->Queue().Enqueue(event);
    StepSeconds(31.0f);
    ASSERT_TRUE(StepUntil([&] { return Files() == 0; }));
    const Json sent = Received()["receiver"].at(0);
    EXPECT_EQ(sent["ClientEventTime"], sent["ClientUploadTime"]);
    EXPECT_TRUE(rig.Logged("UploadTime as EventTime"));
}

// The answer reader on its own.
class AnswerTest : public test_support::HostFixture {
protected:
    // Treats `body` as the answer to a batch of kA and kB and returns the reports in order. The
    // handler writes to a local list, so this relies on all reports being made before
    // HandleLogResponse returns.
    std::vector<std::pair<std::string, EventStatus>> Read(const std::string& body, long status) {
        std::vector<std::pair<std::string, EventStatus>> reports;
        logger.HandleLogResponse(body, status, {kA, kB}, [&](const std::string& id, EventStatus s) {
            reports.emplace_back(id, s);
        });
        return reports;
    }
    static constexpr const char* kA = "11111111-1111-4111-8111-111111111111";
    static constexpr const char* kB = "22222222-2222-4222-8222-222222222222";
    // Each member is built from those above it, so the order of declaration must stay.
    PipelineRig rig{*this};
    CustomAnalyticsSettings settings = rig.MakeSettings(nullptr);
    AnalyticsStateManager manager{settings, dataPath(), rig.Clock()};
    std::vector<std::string> assigned;
    UserIdTracker tracker{settings, manager, [this](const std::string& id) { assigned.push_back(id); }};
    RemoteEventLogger logger{settings, tracker, manager};
};

TEST_F(AnswerTest, ResultsMapToStatuses) {
    // The first key has no dashes and the second has braces, yet both are matched to the ids as
    // sent. Field names match in either case, unknown fields are ignored, and a key that is no
    // GUID is logged and skipped.
    auto reports = Read(R"({"results":{"11111111111141118111111111111111":{"success":true},
        "{22222222-2222-4222-8222-222222222222}":{"Success":false,"ValidationErrors":[]},
        "nope":{"Success":true}}, "Unknown": 1})",
                        200);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].first, kA);
    EXPECT_EQ(reports[0].second.State, EventStatusState::Success);
    EXPECT_EQ(reports[1].first, kB);
    EXPECT_EQ(reports[1].second.State, EventStatusState::ServerFailed) << "empty errors are no validation failure";
    EXPECT_TRUE(rig.Logged("failed to parse GUID from 'nope'"));

    // kB is missing from this answer and gets no report, which is how an omitted event stays in
    // use.
    reports = Read(R"({"Results":{"11111111-1111-4111-8111-111111111111":{"Success":false,
        "ValidationErrors":[{"PropertyName":"x"}]}}})", 200);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].second.State, EventStatusState::ValidationFailed);
}

TEST_F(AnswerTest, AnswersWithoutResultsOrBodies) {
    // Valid JSON without results gives no outcome for either event, only a log line.
    EXPECT_TRUE(Read("{}", 200).empty());
    EXPECT_TRUE(rig.Logged("EventLogger.HandleLogResponse: unexpected null results in response: {}"));

    // No body, a body that is not JSON, and one whose user ids are not GUIDs: with status 500 each
    // reports both events as failed on the server. Only the two that have a body also report an
    // exception.
    for (const std::string body : {std::string(""), std::string("<html>"), std::string(R"({"UserIds":{"x":"y"}})")}) {
        // Cleared for each body, so the count below belongs to this one alone.
        rig.exceptions.clear();
        auto reports = Read(body, 500);
        ASSERT_EQ(reports.size(), 2u) << body;
        EXPECT_EQ(reports[0].second.State, EventStatusState::ServerFailed);
        EXPECT_EQ(reports[1].second.ResponseCode, 500);
        EXPECT_EQ(rig.exceptions.size(), body.empty() ? 0u : 1u);
    }
}

TEST_F(AnswerTest, OnlyTheRunsSessionGetsTheAssignedUserId) {
    const std::string other = "33333333-3333-4333-8333-333333333333";
    // The id is assigned to a session that is not this run's, so it is ignored.
    Read(R"({"UserIds":{")" + other + R"(":"44444444-4444-4444-8444-444444444444"},"Results":{}})", 200);
    EXPECT_TRUE(assigned.empty());
    // The same answer for the run's own session reaches both the callback and the saved state.
    Read(R"({"UserIds":{")" + manager.RuntimeState().SessionId + R"(":"44444444-4444-4444-8444-444444444444"},"Results":{}})",
         200);
    EXPECT_EQ(assigned, std::vector<std::string>{"44444444-4444-4444-8444-444444444444"});
    EXPECT_EQ(manager.PersistentState().UserId, "44444444-4444-4444-8444-444444444444");
}

TEST_F(RemoteEventLoggerTest, TheEmptyLoggerAnswersEveryBatchAtOnce) {
    EmptyEventLogger empty;
    std::vector<std::pair<std::string, EventStatus>> reports;
    AnalyticsEventState a, b;
    a.Id = "11111111-1111-4111-8111-111111111111";
    b.Id = "22222222-2222-4222-8222-222222222222";
    // No frame is stepped afterwards, so both reports must come during this call.
    empty.LogEvents({a, b}, object->AddComponent<AnalyticsUpdateTrigger>(),
                    [&](const std::string& id, EventStatus s) { reports.emplace_back(id, s); });
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[1].first, b.Id);
    EXPECT_EQ(reports[1].second.State, EventStatusState::Success);
    // No request was made, so there is no HTTP status and -1 takes its place.
    EXPECT_EQ(reports[1].second.ResponseCode, -1);
}

}  // namespace
