/*
 * Checks how web requests end when run against a loopback HTTP server: resolved with a value, or
 * rejected with one of two exception types. Each test starts a request on the fixture's shared
 * runner, steps frames until the promise settles, and turns the result into a short word that can
 * be compared. Log output goes to a recorder, so a test can also tell which failures are logged
 * and which stay silent. Retries and connection counts are checked with a second kind of server
 * that drops its first connections.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/web/AsyncWebRequest.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/host/Time.h"
#include "platform/routines/RoutineRunner.h"
#include "tests/core/LogTestSupport.h"
#include "tests/core/NetSupport.h"
#include "tests/support/HostFixture.h"
#include "tests/support/LoopbackServer.h"

namespace {

using core::AsyncWebRequest;
using platform::log::LogType;
using platform::promise::Promise;
using testing::HasSubstr;
using NotFound = AsyncWebRequest::NotFoundException;
using NetworkError = AsyncWebRequest::NetworkErrorException;

// Member order matters here: the log handler is built from the recorder, so the recorder has to be
// declared first.
class AsyncWebRequestTest : public test_support::HostFixture {
protected:
    // Waiting sits in its own void function because a gtest ASSERT may not be used in one that
    // returns a value, as Outcome does.
    template <class T>
    void Settle(const Promise<T>& promise) {
        ASSERT_TRUE(core_test::StepUntil(*this, [&] { return !promise.IsPending(); }));
    }

    // The rejection's type, or "resolved".
    template <class T>
    std::string Outcome(const Promise<T>& promise) {
        Settle(promise);
        if (promise.IsResolved()) return "resolved";
        // The error is held as an exception pointer, so rethrowing it is the way to let the catch
        // clauses sort it by type.
        try {
            std::rethrow_exception(promise.Error());
        } catch (const NotFound&) {
            return "NotFound";
        } catch (const NetworkError&) {
            return "NetworkError";
        } catch (...) {
            return "other";
        }
    }

    // Returns a copy, so each call is a snapshot of what has been logged up to then.
    std::vector<core_test::HostLine> Lines() const { return recorder->Lines; }

    test_support::LoopbackServer server;
    std::shared_ptr<core_test::HostRecorder> recorder = std::make_shared<core_test::HostRecorder>();
    platform::log::ScopedLogHandler scoped{recorder};
    platform::routines::RoutineRunner& runner =
        platform::engine::SceneObject::Create("AsyncManager").AddComponent<platform::routines::RoutineRunner>();
    // A port with no listener makes the connection fail outright, which separates this case from
    // an HTTP error status.
    const std::string closed = "http://127.0.0.1:" + std::to_string(core_test::ClosedPort()) + "/x";
};

TEST_F(AsyncWebRequestTest, TextDownloadsResolveRejectAndLogByOutcome) {
    auto ok = AsyncWebRequest::Download(runner, server.Url("/hello.txt"), 5);
    // The promise is still pending straight after the call, since the result only comes with later
    // frames.
    EXPECT_TRUE(ok.IsPending());
    EXPECT_EQ(Outcome(ok), "resolved");
    EXPECT_EQ(ok.Value(), "hello, loopback\n");

    EXPECT_EQ(Outcome(AsyncWebRequest::Download(runner, server.Url("/status/404"), 5)), "NotFound");
    // A 404 on a plain download is silent. The single line expected further down also shows that
    // the broken gzip body logged nothing.
    EXPECT_TRUE(Lines().empty());

    // A body failure still resolves with what the client produced.
    EXPECT_EQ(Outcome(AsyncWebRequest::Download(runner, server.Url("/gzip/broken"), 5)), "resolved");

    EXPECT_EQ(Outcome(AsyncWebRequest::Download(runner, closed, 5)), "NetworkError");
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_EQ(Lines()[0].Type, LogType::Log);
    EXPECT_THAT(Lines()[0].Message, testing::StartsWith("[Trace] [NETWORK] Network error: "));

    // The reply is held back for longer than the time-out of 1, and running out of time is
    // reported like a refused connection.
    EXPECT_EQ(Outcome(AsyncWebRequest::Download(runner, server.Url("/delay/3000"), 1)), "NetworkError");
}

TEST_F(AsyncWebRequestTest, AComponentDownloadStopsWithItsHost) {
    auto& holder = platform::engine::SceneObject::Create("Holder").AddComponent<platform::routines::RoutineRunner>();
    auto done = AsyncWebRequest::DownloadUsingComponent(holder, server.Url("/hello.txt"));
    EXPECT_EQ(Outcome(done), "resolved");

    auto& doomed = platform::engine::SceneObject::Create("Doomed").AddComponent<platform::routines::RoutineRunner>();
    auto orphan = AsyncWebRequest::DownloadUsingComponent(doomed, server.Url("/delay/300"));
    // Destroying the scene object takes away the runner that drives the download while the reply
    // is still outstanding.
    platform::engine::Object::Destroy(&doomed.gameObject());
    Step();
    // The condition is never true, so this steps frames for the full 600 ms, well past the 300 ms
    // delay of the reply. Its false result is expected and ignored.
    core_test::StepUntil(
        *this, [] { return false; }, std::chrono::milliseconds(600));
    // The promise is neither resolved nor rejected once its host is gone, so code waiting on it
    // gets no callback of either kind.
    EXPECT_TRUE(orphan.IsPending());
}

TEST_F(AsyncWebRequestTest, FormPostsSendTheFieldsAndUnpackAskedForGzipReplies) {
    auto echoed = AsyncWebRequest::DownloadPost(runner, server.Url("/echo"), {{"a", "1"}, {"b", "x y"}}, 5);
    EXPECT_EQ(Outcome(echoed), "resolved");
    // Fields keep the order given, are joined with "&", and a space in a value is sent as "+".
    EXPECT_EQ(echoed.Value(), "a=1&b=x+y");
    EXPECT_TRUE(Lines().empty());

    // A field without a value does not stop the post: its key is sent with nothing after the "=",
    // and one warning names the url.
    auto missing = AsyncWebRequest::DownloadPost(runner, server.Url("/echo"), {{"a", std::nullopt}, {"b", "2"}}, 5);
    EXPECT_EQ(Outcome(missing), "resolved");
    EXPECT_EQ(missing.Value(), "a=&b=2");
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_EQ(Lines()[0].Type, LogType::Warning);
    EXPECT_EQ(Lines()[0].Message, "[Warning] [QUERY] Wrong parameter while querying: " + server.Url("/echo"));

    // This form field is what asks for unpacking. The same field set is used against packed, plain
    // and damaged replies.
    const AsyncWebRequest::FormData gzip = {{"format", "gzip"}};
    auto packed = AsyncWebRequest::DownloadPost(runner, server.Url("/gzip/raw"), gzip, 5);
    EXPECT_EQ(Outcome(packed), "resolved");
    EXPECT_EQ(packed.Value(), test_support::LoopbackServer::GzipText());

    // Asking for gzip does not require it: a reply that isn't packed comes back as it is.
    auto plain = AsyncWebRequest::DownloadPost(runner, server.Url("/echo"), gzip, 5);
    EXPECT_EQ(Outcome(plain), "resolved");
    EXPECT_EQ(plain.Value(), "format=gzip");

    // Not asked for: the gzip bytes pass unchanged.
    auto raw = AsyncWebRequest::DownloadPost(runner, server.Url("/gzip/raw"), {{"format", "json"}}, 5);
    EXPECT_EQ(Outcome(raw), "resolved");
    EXPECT_EQ(raw.Value().substr(0, 2), "\x1F\x8B");

    server.Route("/cut", [](const test_support::LoopbackServer::Request&) {
        test_support::LoopbackServer::Reply reply;
        // The body opens with the gzip signature, so it is taken for packed data, but what follows
        // can't be unpacked. That failure rejects as NotFound, not as a network error. The space
        // after \x08 also ends the hex escape.
        reply.Body = "\x1F\x8B\x08 not really gzip";
        return reply;
    });
    EXPECT_EQ(Outcome(AsyncWebRequest::DownloadPost(runner, server.Url("/cut"), gzip, 5)), "NotFound");
}

TEST_F(AsyncWebRequestTest, FormPostFailuresAreLoggedAndRejectedByKind) {
    EXPECT_EQ(Outcome(AsyncWebRequest::DownloadPost(runner, server.Url("/status/404"), {{"a", "1"}}, 5)), "NotFound");
    // Unlike a plain download, a form post logs its 404.
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_THAT(Lines()[0].Message, testing::StartsWith("[Trace] [QUERY] " + server.Url("/status/404") + " failed: "));
    EXPECT_THAT(Lines()[0].Message, testing::EndsWith(" status 404"));

    EXPECT_EQ(Outcome(AsyncWebRequest::DownloadPost(runner, closed, {{"a", "1"}}, 5)), "NetworkError");
    // The recorder isn't cleared between the two posts, so the second failure is found at index 1.
    ASSERT_EQ(Lines().size(), 2u);
    EXPECT_THAT(Lines()[1].Message, testing::StartsWith("[Trace] [QUERY] " + closed + " failed: "));
}

TEST_F(AsyncWebRequestTest, ETagProbeAnswersByStatus) {
    const std::string tag = test_support::LoopbackServer::ETagOf("hello, loopback\n");
    struct Case {
        std::string path;
        std::string etag;
        std::string outcome;
        // Compared only for rows that resolve; in the rejecting rows the value has no effect.
        bool unchanged;
    };
    // The tag that matches gives true and a different one false. 204 and 206 are success codes in
    // HTTP, yet the probe rejects them just as it does 404.
    const std::vector<Case> cases = {
        {"/hello.txt", tag, "resolved", true},   {"/hello.txt", "\"other\"", "resolved", false},
        {"/status/204", tag, "NotFound", false}, {"/status/206", tag, "NotFound", false},
        {"/status/404", tag, "NotFound", false},
    };
    for (const auto& c : cases) {
        auto probe = AsyncWebRequest::GetETagIfNoneMatch(runner, server.Url(c.path), c.etag, 0);
        EXPECT_EQ(Outcome(probe), c.outcome) << c.path;
        if (probe.IsResolved()) {
            EXPECT_EQ(probe.Value(), c.unchanged) << c.path << " " << c.etag;
        }
    }
    const auto requests = server.Requests();
    // One request per row means that no probe was repeated, not even a rejected one. The check
    // also guards the indexing below.
    ASSERT_EQ(requests.size(), cases.size());
    EXPECT_EQ(requests[0].Method, "HEAD");
    EXPECT_EQ(requests[0].Header("If-None-Match"), tag);

    // A refused connection is NotFound for the probe, whereas the downloads report it as
    // NetworkError.
    EXPECT_EQ(Outcome(AsyncWebRequest::GetETagIfNoneMatch(runner, closed, tag, 5)), "NotFound");

    server.ClearRequests();
    // With no tag to compare, the answer is false at once and nothing is sent. The earlier
    // requests were cleared and a few frames are run, so a stray request would show up here.
    auto none = AsyncWebRequest::GetETagIfNoneMatch(runner, server.Url("/hello.txt"), "", 0);
    ASSERT_TRUE(none.IsResolved());
    EXPECT_FALSE(none.Value());
    Step(3);
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(AsyncWebRequestTest, FullDownloadCarriesTheEntityTag) {
    auto tagged = AsyncWebRequest::DownloadWithFullResponse(runner, server.Url("/hello.txt"), 10);
    EXPECT_EQ(Outcome(tagged), "resolved");
    EXPECT_EQ(tagged.Value().Data(), "hello, loopback\n");
    EXPECT_EQ(tagged.Value().ETag(), test_support::LoopbackServer::ETagOf("hello, loopback\n"));

    auto untagged = AsyncWebRequest::DownloadWithFullResponse(runner, server.Url("/status/200"), 10);
    EXPECT_EQ(Outcome(untagged), "resolved");
    // A reply without the header gives an empty optional, not an empty string.
    EXPECT_EQ(untagged.Value().ETag(), std::nullopt);

    EXPECT_EQ(Outcome(AsyncWebRequest::DownloadWithFullResponse(runner, server.Url("/status/404"), 10)), "NotFound");
    // This download is stricter than the plain one, which resolves for the same broken body.
    EXPECT_EQ(Outcome(AsyncWebRequest::DownloadWithFullResponse(runner, server.Url("/gzip/broken"), 10)), "NotFound");
}

TEST_F(AsyncWebRequestTest, DownloadsWithRetrySendAgainAfterConnectionFailures) {
    // The first two connections are dropped and the third is answered, hence the three connections
    // counted below. The last argument of the download is the pause between attempts here, not a
    // time-out.
    core_test::DroppingServer flaky(2, core_test::DroppingServer::OkReply("back", "ETag: \"t1\"\r\n"));
    const double start = platform::engine::Time::unscaledTime();
    auto full = AsyncWebRequest::DownloadWithFullResponse(runner, flaky.Url("/file.json"), 0.25f);
    EXPECT_EQ(Outcome(full), "resolved");
    EXPECT_EQ(full.Value().Data(), "back");
    EXPECT_EQ(full.Value().ETag(), "\"t1\"");
    EXPECT_EQ(flaky.Connections(), 3);
    // Two failed attempts mean two pauses: 2 x 0.25 = 0.5 seconds at least.
    EXPECT_GE(platform::engine::Time::unscaledTime() - start, 0.5);
    EXPECT_TRUE(Lines().empty());
}

TEST_F(AsyncWebRequestTest, DownloadUntilSuccessProbesThenDownloadsAndLogsTheTagAtInfo) {
    auto text = AsyncWebRequest::DownloadUntilSuccess(runner, server.Url("/hello.txt"), 10);
    EXPECT_EQ(Outcome(text), "resolved");
    EXPECT_EQ(text.Value(), "hello, loopback\n");
    const auto requests = server.Requests();
    // One round is a HEAD probe followed by the GET, so success at the first try costs two
    // requests.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].Method, "HEAD");
    EXPECT_EQ(requests[1].Method, "GET");
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_EQ(Lines()[0].Type, LogType::Log);
    EXPECT_EQ(Lines()[0].Message, "[Info] [Etag] Url: " + server.Url("/hello.txt") +
                                      ", etag: " + test_support::LoopbackServer::ETagOf("hello, loopback\n"));

    // A 404 ends the loop with a rejection; it is not treated as a reason to try again.
    EXPECT_EQ(Outcome(AsyncWebRequest::DownloadUntilSuccess(runner, server.Url("/status/404"), 10)), "NotFound");

    // Both the probe and the download of the first round are dropped.
    core_test::DroppingServer flaky(2, core_test::DroppingServer::OkReply("finally"));
    auto retried = AsyncWebRequest::DownloadUntilSuccess(runner, flaky.Url("/x"), 0.25f);
    EXPECT_EQ(Outcome(retried), "resolved");
    EXPECT_EQ(retried.Value(), "finally");
    // The first round loses its HEAD and its GET, and the second gets both through: 2 + 2 = 4. A
    // dropped probe therefore doesn't keep its round from trying the download.
    EXPECT_EQ(flaky.Connections(), 4);
}

}  // namespace
