// The report client through frames of the headless host against the local
// report server: the fields of each record in order, the screenshot's id,
// and that records go only to the settings' report address.

#include "online/web/ReportInternal.h"

#if GAME_DEVELOPER_BUILD

#include "online/web/WebQueryExceptions.h"
#include "tests/online/web/WebTestSupport.h"

namespace {

using online::ReportInternal;
using web_test::Fields;
using Json = nlohmann::json;

// The local server lives for the whole suite, while the manager and these settings are made anew
// for each test. Records of earlier tests therefore stay in the server's journal, and a test must
// count from a mark or use a session id of its own.
class ReportClientTest : public web_test::WebWorld {
protected:
    void SetUp() override {
        WebWorld::SetUp();
        urls.UrlReportServer = server->BaseUrl() + "/report";
    }
    online::UrlSettings urls;
};

// The seven records are started together and the journal is read once they have all settled. Since
// their arrival order is open, each is looked up by its path, while the order of fields inside a
// record is compared strictly.
TEST_F(ReportClientTest, EachRecordPostsItsFieldsInOrderWithoutAnApiVersion) {
    // The mark has to be taken before the first call below, or the new records could not be told
    // from older ones.
    const std::size_t from = ReceivedCount();
    std::vector<platform::promise::Promise<void>> sent = {
        ReportInternal::Start(*async, urls, "1.0.0.1", "s-1", "pc"),
        ReportInternal::LevelComplete(*async, urls, "s-1", "3", false, "{\"a\":1}"),
        ReportInternal::LevelComplete(*async, urls, "s-1", "4", true, ""),
        ReportInternal::Error(*async, urls, "s-1", "boom", "at x", "7", "m"),
        ReportInternal::PushLog(*async, urls, "s-1", "line", "at y", "Warning", "8", "m"),
        ReportInternal::PushPerformance(*async, urls, "s-1", 55, 1, 2, 3, 4, 40, 9),
        ReportInternal::Finish(*async, urls, "s-1"),
    };
    for (auto& promise : sent) {
        ASSERT_TRUE(Settle(promise));
        EXPECT_TRUE(promise.IsResolved()) << Failure(promise);
    }
    // The path serves as the key because each of these five is posted once. The performance
    // numbers are distinct so that a swapped argument shows: 1, 2 and 3 go to the three detailed
    // memory fields, and the fourth, 4, goes to "mem", which is sent ahead of them.
    const std::map<std::string, Fields> expected = {
        {"/report/session/start", {{"app_version", "1.0.0.1"}, {"session_guid", "s-1"}, {"device_model", "pc"}}},
        {"/report/session/error_record",
         {{"session_guid", "s-1"}, {"message", "boom"}, {"stacktrace", "at x"}, {"screenshot", "7"}, {"metadata", "m"}}},
        {"/report/session/log_record",
         {{"session_guid", "s-1"}, {"message", "line"}, {"type", "Warning"}, {"stacktrace", "at y"}, {"screenshot", "8"},
          {"metadata", "m"}}},
        {"/report/session/log_performance",
         {{"session_guid", "s-1"}, {"cpu", "55"}, {"mem", "4"}, {"mem_zolt", "1"}, {"mem_reserved", "2"},
          {"mem_allocated", "3"}, {"temp", "40"}, {"level", "9"}}},
        {"/report/session/finish", {{"session_guid", "s-1"}}},
    };
    const Json received = Received(from);
    ASSERT_EQ(received.size(), sent.size());
    std::vector<Fields> levels;
    for (const auto& entry : received) {
        const std::string path = entry["path"];
        // This path arrives twice with different fields, so a map by path could not hold both.
        if (path == "/report/session/level_complete") {
            levels.push_back(FieldsOf(entry));
            continue;
        }
        ASSERT_TRUE(expected.contains(path)) << path;
        EXPECT_EQ(FieldsOf(entry), expected.at(path)) << path;
    }
    ASSERT_EQ(levels.size(), 2u);
    // Fields compare pair by pair. The session is the same in both, so level "3" sorts before "4"
    // whichever arrived first.
    std::sort(levels.begin(), levels.end());
    EXPECT_EQ(levels[0], (Fields{{"session_guid", "s-1"}, {"level", "3"}, {"failed_to_complete", "false"}, {"metadata", "{\"a\":1}"}}));
    EXPECT_EQ(levels[1], (Fields{{"session_guid", "s-1"}, {"level", "4"}, {"failed_to_complete", "true"}, {"metadata", ""}}));
}

TEST_F(ReportClientTest, AScreenshotResolvesWithTheServersId) {
    auto shot = ReportInternal::Screenshot(*async, urls, "s-2", "data:image/webp;base64,AAAA", "{}");
    ASSERT_TRUE(Settle(shot));
    ASSERT_TRUE(shot.IsResolved()) << Failure(shot);
    EXPECT_FALSE(shot.Value().id.empty());
    test_support::BackendHttpClient http(server->Port());
    // No other test uses session "s-2", so the filter leaves exactly the one record posted above.
    const Json records = http.Send("GET", "/test/reports?session_guid=s-2").Json();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]["kind"], "log_screenshot");
    EXPECT_EQ(records[0]["fields"]["screenshot"], "data:image/webp;base64,AAAA");
}

TEST_F(ReportClientTest, RecordsGoOnlyToTheReportAddressAndAFailureIsLost) {
    online::UrlSettings none;
    // Only the backend address is filled in, which shows that it does not stand in for the missing
    // report address.
    none.UrlBackendServer = server->BaseUrl() + "/web";
    auto refused = ReportInternal::Finish(*async, none, "s-3");
    // No frame has been stepped yet, so the promise must have been rejected inside the call
    // itself.
    ASSERT_FALSE(refused.IsPending()) << "nothing is sent without a report address";
    EXPECT_THROW(std::rethrow_exception(refused.Error()), online::WebQueryException);
    auto shot = ReportInternal::Screenshot(*async, none, "s-3", "x", "");
    EXPECT_TRUE(shot.IsRejected());

    // Here the address is present, so the refusal comes back as a reply and needs frames to
    // arrive.
    auto noGuid = ReportInternal::Finish(*async, urls, "");
    ASSERT_TRUE(Settle(noGuid));
    EXPECT_TRUE(noGuid.IsRejected()) << "the server refuses a record without a session";
}

}  // namespace

#endif
