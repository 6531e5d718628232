/*
 * Drives the HTTP client against a loopback server and checks both what the caller gets back and
 * what the server saw. SendSync returns the response directly, while Send works in the background
 * and queues its callback on the dispatcher, where it waits until the test thread drains. Waiting
 * without draining therefore lets a test hold a finished transfer in the queue. Timing checks
 * compare elapsed time with the delay requested in the URL. The last test needs no network, as it
 * only builds requests.
 */
#include "platform/net/HttpClient.h"

#include "NetTestSupport.h"
#include "platform/dispatch/MainThreadDispatcher.h"
#include "platform/net/Gzip.h"
#include "tests/support/LoopbackServer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using platform::net::FormFields;
using platform::net::HttpClient;
using platform::net::HttpOutcome;
using platform::net::HttpRequest;
using platform::net::HttpResponse;
using test_support::LoopbackServer;
using testing::HasSubstr;

// Members are destroyed in reverse order, so the client goes before the dispatcher it was built
// on, and the server goes last.
class HttpClientTest : public testing::Test {
protected:
    LoopbackServer server;
    platform::dispatch::MainThreadDispatcher dispatcher;
    // Optional so that a test can destroy the client early or replace it with one built from other
    // options.
    std::optional<HttpClient> client{std::in_place, dispatcher};

    // Sends through the worker and waits for the callback by draining.
    HttpResponse SendAndDrain(HttpRequest request) {
        std::optional<HttpResponse> response;
        client->Send(std::move(request), [&](const HttpResponse& r) { response = r; });
        EXPECT_TRUE(net_test::DrainUntil(dispatcher, [&] { return response.has_value(); }));
        // If the wait ran out, the failure is already recorded and a default response avoids
        // reading an empty optional.
        return response.value_or(HttpResponse());
    }
};

TEST_F(HttpClientTest, EachRequestEndsInOneOfFourOutcomes) {
    struct Case {
        std::string url;
        HttpOutcome outcome;
        long status;
        std::string body;
        std::string error;
    };
    // Some expected errors lack their first letter, so that they match whether or not the message
    // capitalizes the word. An HTTP error still delivers the server's body, while a failed
    // connection has status 0 and no body.
    const std::vector<Case> cases = {
        {server.Url("/hello.txt"), HttpOutcome::Success, 200, "hello, loopback\n", ""},
        {server.Url("/status/204"), HttpOutcome::Success, 204, "", ""},
        {server.Url("/status/404"), HttpOutcome::HttpError, 404, "status 404", "404 Not Found"},
        {server.Url("/status/503"), HttpOutcome::HttpError, 503, "status 503", "503"},
        {server.Url("/gzip/broken"), HttpOutcome::BodyFailure, 200, "", "ontent"},
        {"http://127.0.0.1:" + std::to_string(net_test::ClosedPort()) + "/", HttpOutcome::ConnectionFailure, 0, "",
         "onnect"},
        {"file:///etc/passwd", HttpOutcome::ConnectionFailure, 0, "", "rotocol"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        // Both ways of sending must report the same outcome, so each URL is sent twice.
        for (bool sync : {true, false}) {
            HttpResponse response = sync ? client->SendSync(HttpRequest::Get(c.url)) : SendAndDrain(HttpRequest::Get(c.url));
            EXPECT_EQ(response.Outcome(), c.outcome) << platform::net::ToString(response.Outcome()) << " "
                                                     << response.Error();
            EXPECT_EQ(response.StatusCode(), c.status);
            // After a body failure the content is left open, since part of it may have been
            // decoded before the error.
            if (c.outcome != HttpOutcome::BodyFailure) {
                EXPECT_EQ(response.Body(), c.body);
            }
            if (c.error.empty()) {
                EXPECT_EQ(response.Error(), "");
            } else {
                EXPECT_THAT(response.Error(), HasSubstr(c.error));
            }
        }
    }
}

TEST_F(HttpClientTest, TheCallbackRunsOnlyWhenTheMainThreadDrains) {
    int calls = 0;
    std::thread::id ranOn;
    client->Send(HttpRequest::Get(server.Url("/hello.txt")), [&](const HttpResponse& response) {
        ++calls;
        ranOn = std::this_thread::get_id();
        EXPECT_EQ(response.Body(), "hello, loopback\n");
    });
    // This waits without draining: the callback is queued by now, yet the count must still be 0.
    ASSERT_TRUE(net_test::WaitUntil([&] { return dispatcher.Pending() > 0; }));
    EXPECT_EQ(calls, 0);
    dispatcher.Drain();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    // A second drain must find nothing, so a callback runs once and leaves the queue.
    dispatcher.Drain();
    EXPECT_EQ(calls, 1);
}

TEST_F(HttpClientTest, ManyTransfersRunTogether) {
    std::vector<std::string> bodies;
    for (int i = 0; i < 5; ++i) {
        // The vector needs no lock, because the callbacks run on this thread inside DrainUntil.
        client->Send(HttpRequest::Get(server.Url("/delay/300")), [&](const HttpResponse& r) { bodies.push_back(r.Body()); });
    }
    auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(net_test::DrainUntil(dispatcher, [&] { return bodies.size() == 5; }));
    // One after the other, five delays of 300 ms would take at least 1500 ms, so finishing under
    // 1400 ms shows that they overlapped.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1400));
    EXPECT_EQ(bodies, std::vector<std::string>(5, "delayed"));
}

TEST_F(HttpClientTest, OneAtATimeSendsInOrderAndAnAbortedOneInLineEndsWithoutBeingSent) {
    // emplace destroys the fixture's client first and then builds one whose second option is set,
    // which makes it send one request at a time.
    client.emplace(dispatcher, HttpClient::Options{{}, true});
    std::vector<std::string> answered;
    const auto record = [&](std::string name) {
        // The name is captured by value because the parameter is gone once record returns;
        // answered outlives the callbacks and is held by reference.
        return [&answered, name](const HttpResponse& r) { answered.push_back(name + " " + r.Error()); };
    };
    client->Send(HttpRequest::Get(server.Url("/delay/300")), record("slow"));
    client->Send(HttpRequest::Get(server.Url("/hello.txt")), record("hello"));
    auto dropped = client->Send(HttpRequest::Get(server.Url("/status/404")), record("dropped"));
    client->Send(HttpRequest::Get(server.Url("/status/204")), record("empty"));
    // The slow request keeps the line occupied for about 300 ms, so the aborted one is still
    // waiting its turn.
    dropped.Abort();
    ASSERT_TRUE(net_test::DrainUntil(dispatcher, [&] { return !answered.empty(); }));
    EXPECT_EQ(answered.front(), "dropped Request aborted") << "it ends at once, ahead of the slow one";
    ASSERT_TRUE(net_test::DrainUntil(dispatcher, [&] { return answered.size() == 4; }));
    // An empty error text leaves just the name and a blank, so "slow " stands for a request that
    // ended without an error.
    EXPECT_EQ(answered, (std::vector<std::string>{"dropped Request aborted", "slow ", "hello ", "empty "}));
    std::vector<std::string> paths;
    for (const auto& request : server.Requests()) paths.push_back(request.Path);
    // The path /status/404 is absent, which shows that the aborted request did not reach the
    // server.
    EXPECT_EQ(paths, (std::vector<std::string>{"/delay/300", "/hello.txt", "/status/204"}));
}

TEST_F(HttpClientTest, AbortEndsTheTransferWithAConnectionFailure) {
    std::vector<HttpResponse> responses;
    auto transfer = client->Send(HttpRequest::Get(server.Url("/delay/10000")),
                                 [&](const HttpResponse& r) { responses.push_back(r); });
    // Once the server has logged the request, the abort hits a transfer under way rather than one
    // still waiting to start.
    ASSERT_TRUE(net_test::WaitUntil([&] { return !server.Requests().empty(); }));
    transfer.Abort();
    // Five seconds is half of the server's delay, so the callback must come from the abort and not
    // from a late answer.
    ASSERT_TRUE(net_test::DrainUntil(dispatcher, [&] { return !responses.empty(); }, std::chrono::seconds(5)));
    EXPECT_EQ(responses[0].Outcome(), HttpOutcome::ConnectionFailure);
    EXPECT_EQ(responses[0].Error(), "Request aborted");
    // Aborting a transfer that has ended must not produce a second callback.
    transfer.Abort();
    dispatcher.Drain();
    EXPECT_EQ(responses.size(), 1u);
}

TEST_F(HttpClientTest, NoCallbackRunsOnceTheClientIsGone) {
    int calls = 0;
    client->Send(HttpRequest::Get(server.Url("/hello.txt")), [&](const HttpResponse&) { ++calls; });
    // The first transfer is finished with its callback queued, and the second will be in flight
    // when the client is destroyed. Neither callback may run afterwards.
    ASSERT_TRUE(net_test::WaitUntil([&] { return dispatcher.Pending() > 0; }));
    auto pending = client->Send(HttpRequest::Get(server.Url("/delay/10000")), [&](const HttpResponse&) { ++calls; });
    ASSERT_TRUE(net_test::WaitUntil([&] { return server.Requests().size() == 2; }));
    auto start = std::chrono::steady_clock::now();
    client.reset();
    // Destroying the client must cut off the ten-second transfer instead of waiting for it.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    pending.Abort();  // the handle outlives the client harmlessly
    dispatcher.Drain();
    EXPECT_EQ(calls, 0);
}

TEST_F(HttpClientTest, ResponseHeadersMatchWithoutRegardToCase) {
    HttpResponse response = client->SendSync(HttpRequest::Get(server.Url("/multi")));
    for (const char* name : {"etag", "ETag", "ETAG", "Etag"}) EXPECT_EQ(response.Headers().Get(name), "\"multi\"");
    // A header sent twice keeps both values, in the order they arrived.
    EXPECT_EQ(response.Headers().GetAll("x-multi"), (std::vector<std::string>{"one", "two"}));
    EXPECT_FALSE(response.Headers().Has("X-Missing"));
    // An absent header gives nullopt, which keeps it distinct from one with an empty value.
    EXPECT_EQ(response.Headers().Get("X-Missing"), std::nullopt);
}

TEST_F(HttpClientTest, RequestHeadersArriveAndSettingAgainReplaces) {
    auto request = HttpRequest::Get(server.Url("/headers"));
    // The second call differs from the first only in case, so it must replace the value rather
    // than add another header.
    request.SetHeader("X-Custom", "first").SetHeader("x-custom", "second").SetHeader("Authorization", "Bearer t");
    client->SendSync(request);
    auto seen = server.Requests().at(0);
    EXPECT_EQ(seen.Header("X-Custom"), "second");
    EXPECT_EQ(seen.Header("Authorization"), "Bearer t");
    int customs = 0;
    // Both spellings are counted, so a duplicate would show up as 2 whichever one was sent first.
    for (const auto& [name, value] : seen.Headers) customs += name == "X-Custom" || name == "x-custom";
    EXPECT_EQ(customs, 1);
}

TEST_F(HttpClientTest, FormAndRawBodiesArriveAsSent) {
    FormFields fields = {{"name", "J\xC3\xB6rg K"}, {"x", "a&b=c"}, {"format", "gzip"}, {"empty", ""}};
    // The two UTF-8 bytes of the umlaut become %C3%B6 and the blank becomes a plus. Inside a value
    // & and = turn into %26 and %3D, or they would split the field. An empty value keeps its name
    // and equals sign.
    EXPECT_EQ(platform::net::FormUrlEncode(fields), "name=J%C3%B6rg+K&x=a%26b%3Dc&format=gzip&empty=");
    client->SendSync(HttpRequest::PostForm(server.Url("/echo"), fields));

    const std::string json = "{\"k\":\"\xD1\x81\",\"n\":[1,2]}";
    HttpResponse posted = client->SendSync(HttpRequest::Post(server.Url("/echo"), json, "application/json"));
    // The explicit length of 9 carries the NUL inside the body; without it the string would end
    // after "raw".
    HttpResponse put = client->SendSync(HttpRequest::Put(server.Url("/echo"), std::string("raw\0bytes", 9), "application/octet-stream"));
    // An empty content type means that no such header is sent, although libcurl would by itself
    // label a POST as a form.
    client->SendSync(HttpRequest::Post(server.Url("/echo"), "untyped", ""));

    auto seen = server.Requests();
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].Method, "POST");
    EXPECT_EQ(seen[0].Body, "name=J%C3%B6rg+K&x=a%26b%3Dc&format=gzip&empty=");
    EXPECT_EQ(seen[0].Header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(seen[1].Body, json);
    EXPECT_EQ(seen[1].Header("Content-Type"), "application/json");
    EXPECT_EQ(posted.Body(), json);
    EXPECT_EQ(seen[2].Method, "PUT");
    EXPECT_EQ(seen[2].Body, std::string("raw\0bytes", 9));
    EXPECT_EQ(put.Headers().Get("X-Echo-Method"), "PUT");
    EXPECT_EQ(seen[3].Header("Content-Type"), std::nullopt);
    EXPECT_EQ(seen[3].Header("Expect"), std::nullopt);
}

TEST_F(HttpClientTest, TheTimeOutLimitsTheWholeTransferAndZeroMeansNone) {
    auto limited = HttpRequest::Get(server.Url("/delay/4000"));
    limited.SetTimeoutSeconds(1);
    auto start = std::chrono::steady_clock::now();
    HttpResponse timedOut = SendAndDrain(limited);
    auto took = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(timedOut.Outcome(), HttpOutcome::ConnectionFailure);
    EXPECT_THAT(timedOut.Error(), HasSubstr("imed out"));
    // The lower bound leaves 100 ms of slack below the one-second limit. The upper bound stays
    // under the server's four seconds, so the end must come from the limit.
    EXPECT_GE(took, std::chrono::milliseconds(900));
    EXPECT_LT(took, std::chrono::milliseconds(3500));

    auto unlimited = HttpRequest::Get(server.Url("/delay/1500"));
    // The answer takes 1.5 s, longer than the limit used above, and must still arrive when the
    // limit is zero.
    unlimited.SetTimeoutSeconds(0);
    EXPECT_EQ(client->SendSync(unlimited).Outcome(), HttpOutcome::Success);
    EXPECT_THROW(unlimited.SetTimeoutSeconds(-1), platform::net::HttpRequestError);
}

TEST_F(HttpClientTest, EncodedBodiesAreDecodedAndRawGzipUnpacks) {
    EXPECT_EQ(client->SendSync(HttpRequest::Get(server.Url("/gzip"))).Body(), LoopbackServer::GzipText());
    // Unlike /gzip, whose body arrives already decoded, this one reaches the caller still
    // compressed and has to be unpacked by hand.
    HttpResponse raw = SendAndDrain(HttpRequest::Get(server.Url("/gzip/raw")));
    EXPECT_TRUE(platform::net::LooksGzipped(raw.Body()));
    EXPECT_EQ(platform::net::Gunzip(raw.Body()), LoopbackServer::GzipText());
}

TEST_F(HttpClientTest, ABodyLongerThanItsLimitIsABodyFailure) {
    const std::string text = "hello, loopback\n";
    // The text is 16 bytes long. Zero means no limit, 16 just fits, and 15 is one byte short and
    // must fail with the limit named in the error.
    for (const auto& [limit, outcome] : std::vector<std::pair<std::size_t, HttpOutcome>>{
             {0, HttpOutcome::Success}, {text.size(), HttpOutcome::Success}, {text.size() - 1, HttpOutcome::BodyFailure}}) {
        HttpRequest request = HttpRequest::Get(server.Url("/hello.txt"));
        request.SetMaxBodyBytes(limit);
        const HttpResponse response = SendAndDrain(std::move(request));
        EXPECT_EQ(response.Outcome(), outcome) << limit;
        if (outcome == HttpOutcome::BodyFailure) EXPECT_THAT(response.Error(), HasSubstr("longer than 15 bytes"));
    }
}

TEST_F(HttpClientTest, RedirectsAreFollowedAndEntityTagsAnswer304) {
    HttpResponse redirected = client->SendSync(HttpRequest::Get(server.Url("/redirect/3")));
    EXPECT_EQ(redirected.Outcome(), HttpOutcome::Success);
    EXPECT_EQ(redirected.Body(), "redirected");
    // Only the headers of the final response are kept; those of the redirects before it, with
    // their Location, are dropped.
    EXPECT_FALSE(redirected.Headers().Has("Location"));

    HttpResponse full = client->SendSync(HttpRequest::Get(server.Url("/min_version.json")));
    auto tag = full.Headers().Get("etag");
    ASSERT_TRUE(tag.has_value());
    EXPECT_EQ(*tag, LoopbackServer::ETagOf(full.Body()));

    auto same = HttpRequest::Head(server.Url("/min_version.json"));
    same.SetHeader("If-None-Match", *tag);
    HttpResponse unchanged = client->SendSync(same);
    EXPECT_EQ(unchanged.StatusCode(), 304);
    // 304 is outside the 2xx range but counts as success, so callers have to look at the status to
    // learn that nothing changed.
    EXPECT_EQ(unchanged.Outcome(), HttpOutcome::Success);
    EXPECT_EQ(unchanged.Body(), "");

    auto other = HttpRequest::Head(server.Url("/min_version.json"));
    other.SetHeader("If-None-Match", "\"stale\"");
    HttpResponse changed = client->SendSync(other);
    EXPECT_EQ(changed.StatusCode(), 200);
    // The stale tag brings a full 200, but a HEAD answer carries no body, so the text stays empty
    // here too.
    EXPECT_EQ(changed.Body(), "");
}

// Messages may end up in logs, so they may quote the header's name but not its value, which can
// hold a credential. Line breaks in a quoted name appear as question marks, which keeps the
// message on one line.
TEST(HttpRequestHeaders, RefusedHeadersNameTheHeaderButNeverTheValue) {
    const std::string secret = "Bearer sup3r-s3cret";
    struct Case {
        std::string name;
        std::string value;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"", secret, "empty name"},
        {"Bad Name", secret, "\"Bad Name\" refused: the name is not an HTTP token"},
        {"X-Split\r\nInjected", secret, "\"X-Split??Injected\" refused"},
        {"Authorization", secret + "\r\nX-Injected: 1", "\"Authorization\" refused: the value holds a line break"},
        {"Authorization", std::string("Bearer a\0b", 10), "\"Authorization\" refused: the value holds a line break or a NUL"},
        {"If-None-Match", "", "\"If-None-Match\" refused: empty value"},
        {"Content-Length", "12", "\"Content-Length\" refused: the client sets it itself"},
        {"host", "example.org", "\"host\" refused: the client sets it itself"},
        {"Transfer-Encoding", "chunked", "refused: the client sets it itself"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        auto request = HttpRequest::Get("http://127.0.0.1/");
        try {
            request.SetHeader(c.name, c.value);
            ADD_FAILURE() << "accepted";
        } catch (const platform::net::HttpRequestError& error) {
            std::string message = error.what();
            EXPECT_THAT(message, HasSubstr(c.message));
            // An empty prefix is found in any text, so the check would fail for the row with the
            // empty value. Very short values are skipped.
            if (c.value.size() > 2) {
                EXPECT_THAT(message, testing::Not(HasSubstr(c.value.substr(0, 6))));
            }
            // The prefix above covers only the word "Bearer", so the secret part is looked for
            // separately.
            EXPECT_THAT(message, testing::Not(HasSubstr("s3cret")));
        }
        // A refused header must leave the request as it was, with nothing half added.
        EXPECT_TRUE(request.Headers().empty());
    }
}

}  // namespace
