/*
 * Tests the web request layer from three sides: the settings builder and the response value on
 * their own, and the manager against a real HTTP server on the loopback address. Most manager
 * tests go through one helper, which sends a request and steps the host until the handler has
 * stored the response. The fixture hands the manager two sinks, one for log formats and one for
 * exceptions, so a test can check what was reported and also that nothing was.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/runtime/Exceptions.h"
#include "core/orvex/WebRequestManager.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/routines/RoutineRunner.h"
#include "tests/core/NetSupport.h"
#include "tests/support/HostFixture.h"
#include "tests/support/LoopbackServer.h"

namespace {

using namespace Orvex::Web;
using std::chrono::milliseconds;
using testing::HasSubstr;

TEST(WebRequestSettingsTest, HeadersChainInOrderAndRefuseDuplicates) {
    WebRequestSettings settings;
    EXPECT_TRUE(settings.Headers().empty());
    // SetJsonBody sets the body and adds both its type and its length; {"a":1} is 7 bytes long,
    // hence the "7" below. The list keeps the order of the calls.
    settings.SetJsonBody(R"({"a":1})").AddBearerAuthorization("tok").AddIfNoneMatch("\"e1\"");
    const WebRequestSettings::HeaderList expected = {{"Content-Type", "application/json"},
                                                     {"Content-Length", "7"},
                                                     {"Authorization", "Bearer tok"},
                                                     {"If-None-Match", "\"e1\""}};
    EXPECT_EQ(settings.Headers(), expected);
    EXPECT_EQ(settings.Body, R"({"a":1})");
    // A second body setter would add Content-Type again, so it is refused just like a header
    // repeated by hand.
    EXPECT_THROW(settings.SetJsonBody("{}"), core::ArgumentException);
    EXPECT_THROW(settings.AddHeader("Authorization", "other"), core::ArgumentException);

    EXPECT_EQ(WebRequestSettings().AddBasicAuthorization("user", "pass").Headers().front().second,
              "Basic dXNlcjpwYXNz");
    // With no body set, the length header is present but its value is empty, not "0".
    EXPECT_EQ(WebRequestSettings().AddContentLength().Headers().front(),
              (std::pair<std::string, std::string>{"Content-Length", ""}));
    WebRequestSettings form;
    form.SetFormBody({{"a", "1"}, {"b", "x y"}});
    EXPECT_EQ(form.Body, "a=1&b=x+y");
    EXPECT_EQ(form.Headers().front().second, "application/x-www-form-urlencoded");

    form.SetTimeout(std::chrono::seconds(3)).SetCustomSslPublicKey("AB").AllowAnySslPublicKey();
    EXPECT_EQ(form.Timeout, core::TimeSpan(std::chrono::seconds(3)));
    EXPECT_EQ(form.CustomSslPublicKey, "AB");
    EXPECT_TRUE(form.AnySslPublicKey);
}

// The header list comes into being with the first header. A copy taken before that gets a list of
// its own later, while a copy taken after it points at the same list. Body and time-out belong to
// each copy.
TEST(WebRequestSettingsTest, CopiesMadeAfterTheFirstHeaderShareTheHeaders) {
    WebRequestSettings before;
    WebRequestSettings early = before;
    before.AddTextContentTypeHeader();
    EXPECT_TRUE(early.Headers().empty());

    WebRequestSettings late = before;
    late.AddHeader("X-One", "1").SetTimeout(std::chrono::seconds(1));
    // The two are the content type added to the first object and the X-One added through the copy.
    // The time-out set on the copy does not come back with it.
    EXPECT_EQ(before.Headers().size(), 2u);
    EXPECT_FALSE(before.Timeout.has_value());
}

TEST(WebResponseTest, TheInvalidResponseIsEmpty) {
    const WebResponse& invalid = WebResponse::Invalid();
    // -1 sets this value apart from a request that was sent but got no answer, which reports
    // status 0.
    EXPECT_EQ(invalid.StatusCode(), -1);
    EXPECT_EQ(invalid.Url(), "");
    EXPECT_EQ(invalid.Mode(), "");
    EXPECT_EQ(invalid.Data(), "");
    EXPECT_EQ(invalid.DataAsText(), "");
    EXPECT_EQ(invalid.ETag(), "");
    EXPECT_EQ(invalid.Error(), "");
    EXPECT_FALSE(invalid.IsSuccess() || invalid.IsTimeOut() || invalid.IsOk() || invalid.IsNotModified() ||
                 invalid.IsUnauthorized() || invalid.IsForbidden() || invalid.IsNotFound() || invalid.IsConflict());
    EXPECT_EQ(invalid.ToString(), "Mode: '', Url: '', IsSuccess: False, IsTimeOut: False, StatusCode: -1, Error: ''");
    EXPECT_EQ(WebRequest().ToString(), "IsValid: False, Mode: '', Url: ''");
}

// Owns copies of what the log sink receives, because a string_view and a span may point at data
// that ends with the call.
struct Logged {
    platform::log::LogType Type;
    std::string Format;
    std::vector<std::string> Args;
};

// The manager runs its requests on the context component, so it needs that object alive. Its sinks
// write to the two vectors, which are declared before the manager and therefore outlive it.
class WebRequestManagerTest : public test_support::HostFixture {
protected:
    // Sends and steps until the handler has run.
    WebResponse Finish(HttpMethod method, const std::string& url, const SettingsInit& init = {}) {
        // Empty until the handler has run, which is what the stepping below waits for. If the wait
        // gives up, the caller gets the invalid response instead of a read from an empty optional.
        std::optional<WebResponse> got;
        auto handler = [&got](const WebResponse& response) { got = response; };
        // Get and Post are picked by name and every other value goes to Put, so a new method needs
        // its own branch here.
        WebRequest request = method == HttpMethod::Get    ? manager.Get(url, handler, init)
                             : method == HttpMethod::Post ? manager.Post(url, handler, init)
                                                          : manager.Put(url, handler, init);
        EXPECT_TRUE(request.IsValid());
        EXPECT_EQ(request.ToString(), "IsValid: True, Mode: 'Engine', Url: '" + url + "'");
        EXPECT_TRUE(core_test::StepUntil(*this, [&] { return got.has_value(); }));
        return got.value_or(WebResponse::Invalid());
    }

    test_support::LoopbackServer server;
    platform::routines::RoutineRunner& context =
        platform::engine::SceneObject::Create("[EngineContext]").AddComponent<platform::routines::RoutineRunner>();
    std::vector<Logged> formats;
    std::vector<std::string> exceptions;
    WebRequestManager manager{
        context,
        [this](platform::log::LogType type, std::string_view format, std::span<const std::string> args) {
            formats.push_back({type, std::string(format), {args.begin(), args.end()}});
        },
        [this](const std::exception& error) { exceptions.emplace_back(error.what()); }};
};

TEST_F(WebRequestManagerTest, ResponsesReportStatusBodyAndEntityTag) {
    // The tag is computed from the expected body, so this text must match the served file exactly,
    // with its line end.
    const std::string tag = test_support::LoopbackServer::ETagOf("hello, loopback\n");
    WebResponse ok = Finish(HttpMethod::Get, server.Url("/hello.txt"));
    EXPECT_TRUE(ok.IsSuccess());
    EXPECT_TRUE(ok.IsOk());
    EXPECT_EQ(ok.StatusCode(), 200);
    EXPECT_EQ(ok.DataAsText(), "hello, loopback\n");
    EXPECT_EQ(ok.ETag(), tag);
    EXPECT_EQ(ok.Mode(), "Engine");
    EXPECT_EQ(ok.Url(), server.Url("/hello.txt"));

    // Sending the tag back makes the server answer 304. That counts as a success although it is
    // not "ok", so callers that need a body have to check IsOk.
    WebResponse same = Finish(HttpMethod::Get, server.Url("/hello.txt"),
                              [&](WebRequestSettings settings) { return settings.AddIfNoneMatch(tag); });
    EXPECT_EQ(same.StatusCode(), 304);
    EXPECT_TRUE(same.IsSuccess());
    EXPECT_TRUE(same.IsNotModified());
    EXPECT_FALSE(same.IsOk());

    // Pairs each status with the member function that must recognise it. An answer with an error
    // status is a failure but not a time-out.
    const std::vector<std::pair<int, bool (WebResponse::*)() const>> statuses = {{401, &WebResponse::IsUnauthorized},
                                                                                 {403, &WebResponse::IsForbidden},
                                                                                 {404, &WebResponse::IsNotFound},
                                                                                 {409, &WebResponse::IsConflict}};
    for (const auto& [status, flag] : statuses) {
        WebResponse failed = Finish(HttpMethod::Get, server.Url("/status/" + std::to_string(status)));
        EXPECT_EQ(failed.StatusCode(), status);
        EXPECT_TRUE((failed.*flag)()) << status;
        EXPECT_FALSE(failed.IsSuccess());
        EXPECT_FALSE(failed.IsTimeOut());
    }

    const std::string closed = "http://127.0.0.1:" + std::to_string(core_test::ClosedPort()) + "/x";
    // A connection that cannot be made is reported as a time-out with status 0 and an error text,
    // even though no time limit was set.
    WebResponse unreachable = Finish(HttpMethod::Get, closed);
    EXPECT_TRUE(unreachable.IsTimeOut());
    EXPECT_FALSE(unreachable.IsSuccess());
    EXPECT_NE(unreachable.Error(), "");
    EXPECT_THAT(unreachable.ToString(), HasSubstr("IsSuccess: False, IsTimeOut: True, StatusCode: 0, Error: '"));
    // Failed requests are told only through the response; neither sink hears of the four error
    // statuses or the dead port.
    EXPECT_TRUE(formats.empty());
    EXPECT_TRUE(exceptions.empty());
}

TEST_F(WebRequestManagerTest, BodiesAndHeadersReachTheServerButNotContentLength) {
    WebResponse posted = Finish(HttpMethod::Post, server.Url("/echo"), [](WebRequestSettings settings) {
        // A length taken before the body was set: wrong, and never sent.
        settings.AddContentLength();
        settings.Body = R"({"event":"start"})";
        return settings.AddJsonContentTypeHeader().AddHeader("X-App", "7");
    });
    EXPECT_TRUE(posted.IsOk());
    EXPECT_EQ(posted.DataAsText(), R"({"event":"start"})");
    WebResponse put = Finish(HttpMethod::Put, server.Url("/echo"),
                             [](WebRequestSettings settings) { return settings.SetTextBody("raw text"); });
    EXPECT_EQ(put.DataAsText(), "raw text");
    WebResponse empty = Finish(HttpMethod::Post, server.Url("/echo"));
    EXPECT_TRUE(empty.IsOk());

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].Method, "POST");
    EXPECT_EQ(requests[0].Header("Content-Type"), "application/json");
    // The 17 bytes are those of the body set last, so the length is taken from what is sent and
    // not from the header list.
    EXPECT_EQ(requests[0].Header("Content-Length"), "17");
    EXPECT_EQ(requests[0].Header("X-App"), "7");
    EXPECT_EQ(requests[1].Method, "PUT");
    EXPECT_EQ(requests[1].Header("Content-Type"), "text/plain");
    EXPECT_EQ(requests[2].Body, "");
    // A POST without body or type still goes out with the form type.
    EXPECT_EQ(requests[2].Header("Content-Type"), "application/x-www-form-urlencoded");
    // The stale Content-Length was skipped, not refused: nothing was logged.
    EXPECT_TRUE(formats.empty());
}

TEST_F(WebRequestManagerTest, ARefusedHeaderIsLoggedByNameOnlyAndSkipped) {
    WebResponse response = Finish(HttpMethod::Get, server.Url("/headers"), [](WebRequestSettings settings) {
        // A line break inside a value would end the header early and start another, so the value
        // is refused. The header added after it must still arrive, which shows that only the bad
        // one is dropped.
        return settings.AddHeader("X-Token", "line\r\nbreak-secret").AddHeader("X-Kept", "yes");
    });
    EXPECT_TRUE(response.IsOk());
    EXPECT_THAT(response.DataAsText(), HasSubstr("X-Kept: yes"));
    EXPECT_THAT(response.DataAsText(), testing::Not(HasSubstr("X-Token")));
    ASSERT_EQ(formats.size(), 1u);
    EXPECT_EQ(formats[0].Type, platform::log::LogType::Error);
    EXPECT_EQ(formats[0].Format, "Failed to set header: '{0}'");
    // The format and its arguments arrive separately. Only the name is passed on, because header
    // values can carry tokens that do not belong in a log.
    EXPECT_EQ(formats[0].Args, std::vector<std::string>{"X-Token"});
    ASSERT_EQ(exceptions.size(), 1u);
    EXPECT_THAT(exceptions[0], HasSubstr("X-Token"));
    EXPECT_THAT(exceptions[0], testing::Not(HasSubstr("secret")));
}

TEST_F(WebRequestManagerTest, TimeOutsRoundDownToWholeSeconds) {
    // 0.9 s is 0: no limit, so a 1.2 s reply arrives.
    WebResponse unlimited = Finish(HttpMethod::Get, server.Url("/delay/1200"),
                                   [](WebRequestSettings settings) { return settings.SetTimeout(milliseconds(900)); });
    EXPECT_TRUE(unlimited.IsOk());
    // 1.9 s is 1 s, too short for a 1.5 s reply.
    WebResponse limited = Finish(HttpMethod::Get, server.Url("/delay/1500"),
                                 [](WebRequestSettings settings) { return settings.SetTimeout(milliseconds(1900)); });
    EXPECT_TRUE(limited.IsTimeOut());
}

TEST_F(WebRequestManagerTest, HandlerFailuresAreLoggedAndBadMethodsRefused) {
    bool called = false;
    manager.Get(server.Url("/hello.txt"), [&](const WebResponse&) {
        // Set before the throw, otherwise the wait below would never see that the handler ran.
        called = true;
        throw std::runtime_error("handler broke");
    });
    ASSERT_TRUE(core_test::StepUntil(*this, [&] { return called; }));
    Step();
    EXPECT_EQ(exceptions, std::vector<std::string>{"handler broke"});

    try {
        // 7 is no named method. The exception has to come out of the call itself, not through the
        // exception sink.
        manager.GetImplementation().Send(server.Url("/hello.txt"), static_cast<HttpMethod>(7), {}, {});
        FAIL();
    } catch (const core::InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), "Unknown method: 7");
    }
    // Gives a request that was started by mistake a few frames to reach the server; the one
    // counted is the first Get.
    Step(3);
    EXPECT_EQ(server.Requests().size(), 1u);
}

TEST_F(WebRequestManagerTest, RequestsStopWithTheirHostAndOutliveTheRoutine) {
    bool called = false;
    WebRequest pending = manager.Get(server.Url("/delay/200"), [&](const WebResponse&) { called = true; });
    // The request runs on this object, so destroying it ends the wait for the reply and the
    // handler is not called.
    platform::engine::Object::Destroy(&context.gameObject());
    // The condition is never true, so this steps for the full 500 ms, well past the 200 ms the
    // reply needs.
    core_test::StepUntil(
        *this, [] { return false; }, milliseconds(500));
    EXPECT_FALSE(called);
    // The handle keeps its own state and can be read after the host is gone, but a new request is
    // refused.
    EXPECT_TRUE(pending.IsValid());
    EXPECT_EQ(pending.Url(), server.Url("/delay/200"));
    EXPECT_THROW(manager.Get(server.Url("/hello.txt"), {}), core::InvalidOperationException);
}

}  // namespace
