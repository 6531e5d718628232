/*
 * Tests two start-up helpers: one downloads a list of files and keeps their text under given keys,
 * the other turns a backend's time reply into seconds counted from 1900. The prefetcher keeps its
 * results in static state, so its fixture resets it around each test, and it needs stepped frames
 * for its downloads. The time tests use a backend whose promises are already settled, so they run
 * without frames or a server.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/web/FilePrefetcher.h"
#include "core/web/NtpTime.h"
#include "online/backend/IServiceTimeBackend.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/routines/RoutineRunner.h"
#include "tests/core/NetSupport.h"
#include "tests/support/HostFixture.h"
#include "tests/support/LoopbackServer.h"

namespace {

using core::FilePrefetcher;
using core::NtpTime;

class FilePrefetcherTest : public test_support::HostFixture {
protected:
    // Reset on both sides: before, so that a test starts empty whatever ran earlier, and after, so
    // that it leaves nothing behind.
    FilePrefetcherTest() { FilePrefetcher::Reset(); }
    ~FilePrefetcherTest() override { FilePrefetcher::Reset(); }

    test_support::LoopbackServer server;
    platform::routines::RoutineRunner& host =
        platform::engine::SceneObject::Create("Boot").AddComponent<platform::routines::RoutineRunner>();
};

TEST_F(FilePrefetcherTest, StoresTheFilesThatArrivedAndDropsTheRest) {
    const std::string closed = "http://127.0.0.1:" + std::to_string(core_test::ClosedPort()) + "/ab.json";
    // Two entries share a key, one gets a 404 and one can't connect.
    auto done = FilePrefetcher::PreFetch(host, {{server.Url("/hello.txt"), "hello"},
                                                {server.Url("/status/404"), "missing"},
                                                {closed, "unreachable"},
                                                {server.Url("/min_version.json"), "hello"}});
    ASSERT_TRUE(core_test::StepUntil(*this, [&] { return !done.IsPending(); }));
    // Failed files don't reject the promise. A caller has to ask for each key to learn whether it
    // arrived.
    EXPECT_TRUE(done.IsResolved());
    EXPECT_TRUE(FilePrefetcher::IsPreFetched("hello"));
    // Both downloads of "hello" succeeded; the one that completed first stays.
    const std::string& text = FilePrefetcher::GetPreFetched("hello");
    EXPECT_TRUE(text == "hello, loopback\n" || text.find("versions") != std::string::npos) << text;
    EXPECT_FALSE(FilePrefetcher::IsPreFetched("missing"));
    EXPECT_FALSE(FilePrefetcher::IsPreFetched("unreachable"));
    EXPECT_THROW(FilePrefetcher::GetPreFetched("missing"), std::out_of_range);

    // A copy is needed because the text above is a reference into the prefetcher; comparing
    // through it later could compare the stored string with itself.
    const std::string first = text;
    auto again = FilePrefetcher::PreFetch(
        host, {{server.Url("/min_version.json"), "hello"}, {server.Url("/hello.txt"), "hello"}});
    ASSERT_TRUE(core_test::StepUntil(*this, [&] { return !again.IsPending(); }));
    // A key that is already stored keeps its text, even when later downloads for it succeed.
    EXPECT_EQ(FilePrefetcher::GetPreFetched("hello"), first);
}

TEST_F(FilePrefetcherTest, AnEmptyListIsDoneAtOnce) { EXPECT_TRUE(FilePrefetcher::PreFetch(host, {}).IsResolved()); }

// A backend whose reply is given by the test (or that fails).
class ScriptedBackend final : public online::IServiceTimeBackend {
public:
    explicit ScriptedBackend(std::string reply, bool fails = false) : _reply(std::move(reply)), _fails(fails) {}
    // Both results are settled before they are returned, which is why the tests can read the
    // answer without waiting.
    platform::promise::Promise<std::string> GetNtpTime() override {
        if (_fails) return platform::promise::Promise<std::string>::Rejected(std::runtime_error("not connected"));
        return platform::promise::Promise<std::string>::Resolved(_reply);
    }

private:
    std::string _reply;
    bool _fails;
};

TEST(NtpTimeTest, ServerMillisecondsBecomeSecondsSince1900) {
    // The time arrives as a string inside the JSON. The "success" flag is false here and the
    // answer still counts as valid.
    const std::string reply = R"({"status":200,"data":{"response":{"data":"1700000000123"},"success":false}})";
    ScriptedBackend backend(reply);
    auto result = NtpTime::GetNtpTime(backend);
    ASSERT_TRUE(result.IsResolved());
    EXPECT_TRUE(result.Value().first);
    // 1700000000123 ms are 1700000000.123 s since 1970. Adding the 2208988800 s between 1900 and
    // 1970 gives 3908988800.123.
    EXPECT_DOUBLE_EQ(result.Value().second, 1700000000.123 + 2208988800.0);

    ScriptedBackend zero(R"({"data":{"response":{"data":"0"}}})");
    // Zero is a valid time and yields just the offset, while a negative one falls back, as the
    // next test shows.
    EXPECT_EQ(NtpTime::GetNtpTime(zero).Value(), (NtpTime::Result{true, 2208988800.0}));
}

TEST(NtpTimeTest, AnUnusableAnswerFallsBackToTheDeviceClock) {
    // In order: no JSON, no data, no response, a negative number, trailing letters, an empty
    // string, 2^64 (one more than 64 unsigned bits can hold), and a JSON number where a string is
    // expected.
    const std::vector<std::string> replies = {
        "not json",
        R"({"status":200})",
        R"({"data":{"success":true}})",
        R"({"data":{"response":{"data":"-5"}}})",
        R"({"data":{"response":{"data":"12ab"}}})",
        R"({"data":{"response":{"data":""}}})",
        R"({"data":{"response":{"data":"18446744073709551616"}}})",
        R"({"data":{"response":{"data":1700000000123}}})",
    };
    for (const auto& reply : replies) {
        ScriptedBackend backend(reply);
        // The clock is read before and after the call, so the fallback value must lie between the
        // two readings.
        const double before = NtpTime::LocalTime();
        auto result = NtpTime::GetNtpTime(backend);
        ASSERT_TRUE(result.IsResolved()) << reply;
        EXPECT_FALSE(result.Value().first) << reply;
        EXPECT_GE(result.Value().second, before) << reply;
        EXPECT_LE(result.Value().second, NtpTime::LocalTime()) << reply;
    }
    ScriptedBackend offline("", /*fails=*/true);
    // A rejected backend promise is turned into a resolved one whose first part is false, so
    // callers need no error path for it.
    auto result = NtpTime::GetNtpTime(offline);
    ASSERT_TRUE(result.IsResolved());
    EXPECT_FALSE(result.Value().first);
}

TEST(NtpTimeTest, LocalTimeCountsFrom1900) {
    // The clock's own zero is 1970, so it maps to the bare offset; 1500 ms later adds 1.5, which
    // shows that fractions are kept.
    EXPECT_DOUBLE_EQ(NtpTime::ToNtpSeconds(std::chrono::system_clock::time_point{}), 2208988800.0);
    EXPECT_DOUBLE_EQ(NtpTime::ToNtpSeconds(std::chrono::system_clock::time_point{std::chrono::milliseconds(1500)}),
                     2208988801.5);
}

TEST(NtpTimeTest, TheBackendsMillisecondsBecomeSecondsFrom1900) {
    // The same time as in the first of these tests but with "success" set to true, and the result
    // is the same.
    ScriptedBackend backend(R"({"status":200,"data":{"response":{"data":"1700000000123"},"success":true}})", false);
    auto result = NtpTime::GetNtpTime(backend);
    ASSERT_TRUE(result.IsResolved());
    EXPECT_EQ(result.Value(), (NtpTime::Result{true, 1700000000.123 + 2208988800.0}));
}

}  // namespace
