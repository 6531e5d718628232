/*
 * Checks that image bodies fetched over HTTP become textures, by two routes: a promise-based
 * download that picks its decoder from the url, and a response object that decodes its own body on
 * request. A loopback server hands out image fixtures, some under misleading names and one cut
 * short, so that url, content and decoder can disagree. The two routes differ in how they fail:
 * the first rejects its promise and logs, the second throws at the point of decoding.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/web/AsyncWebRequest.h"
#include "core/orvex/WebRequestManager.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/image/ImageDecoder.h"
#include "platform/routines/RoutineRunner.h"
#include "tests/core/LogTestSupport.h"
#include "tests/core/NetSupport.h"
#include "tests/support/HostFixture.h"
#include "tests/support/LoopbackServer.h"

namespace {

using core::AsyncWebRequest;
using platform::image::Rgba32;
using platform::image::Texture2D;
using platform::log::LogType;
using platform::promise::Promise;
using test_support::LoopbackServer;
using testing::HasSubstr;
using testing::StartsWith;

// Reads in binary mode so that no byte is translated. A file that can't be opened yields an empty
// string, which then shows up as a decoding failure in the tests.
std::string ImageFixture(const std::string& name) {
    std::ifstream in(test_support::FixtureDir("images") / name, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Serves the image fixtures, and under misleading names: "/png.webp" and
// "/webp.WEBP" hold what the other extension promises.
class ImageServer : public LoopbackServer {
public:
    ImageServer() : LoopbackServer(test_support::FixtureDir("images")) {
        Serve("/png.webp", ImageFixture("rgba_3x2.png"));
        Serve("/webp.WEBP", ImageFixture("rgba_3x2.webp"));
        Serve("/png.WEBP", ImageFixture("rgba_3x2.png"));
        // 40 bytes hold the PNG signature (8) and the header chunk (25) but end 7 bytes into the
        // next chunk, so the size is readable and the pixels are missing.
        Serve("/cut.png", ImageFixture("rgba_3x2.png").substr(0, 40));
    }

private:
    void Serve(const std::string& path, std::string body) {
        // The body is captured by value because the handler runs long after this function has
        // returned.
        Route(path, [body](const Request&) {
            Reply reply;
            reply.Body = body;
            // A neutral content type gives no hint of the image format, which leaves the url and
            // the bytes as the only clues.
            reply.ContentType = "application/octet-stream";
            return reply;
        });
    }
};

class DownloadImageTest : public test_support::HostFixture {
protected:
    std::string Outcome(const Promise<Texture2D>& promise) {
        EXPECT_TRUE(core_test::StepUntil(*this, [&] { return !promise.IsPending(); }));
        // The check above doesn't stop the function, so a promise that never settles is reported
        // here before its error is touched.
        if (promise.IsPending()) return "pending";
        if (promise.IsResolved()) return "resolved";
        try {
            std::rethrow_exception(promise.Error());
        } catch (const AsyncWebRequest::NotFoundException&) {
            return "NotFound";
        } catch (const AsyncWebRequest::NetworkErrorException&) {
            return "NetworkError";
        } catch (...) {
            return "other";
        }
    }

    ImageServer server;
    std::shared_ptr<core_test::HostRecorder> recorder = std::make_shared<core_test::HostRecorder>();
    platform::log::ScopedLogHandler scoped{recorder};
    platform::routines::RoutineRunner& runner =
        platform::engine::SceneObject::Create("AsyncManager").AddComponent<platform::routines::RoutineRunner>();
};

TEST_F(DownloadImageTest, EachFormatResolvesWithItsPixels) {
    struct Case {
        const char* path;
        int width;
        int height;
    };
    // The last row is a PNG whose name ends in ".WEBP". It decodes because the upper-case ending
    // isn't taken for WebP.
    for (const Case& c : {Case{"/rgba_3x2.png", 3, 2}, Case{"/rgba_3x2.webp", 3, 2}, Case{"/red_blue_16x8.jpg", 16, 8},
                          Case{"/png.WEBP", 3, 2}}) {
        SCOPED_TRACE(c.path);
        // Time-out 0: no limit, as the sale art asks.
        auto promise = AsyncWebRequest::DownloadImage(runner, server.Url(c.path), 0);
        EXPECT_TRUE(promise.IsPending());
        // Has to be fatal, since the lines below read the value of the promise.
        ASSERT_EQ(Outcome(promise), "resolved");
        EXPECT_EQ(promise.Value().width, c.width);
        EXPECT_EQ(promise.Value().height, c.height);
        EXPECT_EQ(promise.Value().GetPixel(0, 0).a, 255);
    }
    auto webp = AsyncWebRequest::DownloadImage(runner, server.Url("/rgba_3x2.webp"), 5);
    ASSERT_EQ(Outcome(webp), "resolved");
    // A half-transparent pixel shows that the alpha channel survives WebP decoding.
    EXPECT_EQ(webp.Value().GetPixel(1, 1), (Rgba32{0, 0, 0, 128}));
    EXPECT_TRUE(recorder->Lines.empty());
}

// The url alone picks the decoder: ".webp" exactly, so ".WEBP" takes the
// PNG/JPEG path.
TEST_F(DownloadImageTest, TheUrlPicksTheDecoderAndUndecodableBodiesRejectWithAWarning) {
    // In turn: PNG bytes given to the WebP decoder, WebP bytes given to the PNG/JPEG one, a
    // truncated PNG, and a successful reply whose body is no image.
    for (const char* path : {"/png.webp", "/webp.WEBP", "/cut.png", "/status/200"}) {
        SCOPED_TRACE(path);
        // Cleared for each path so that the count of one below refers to this download alone.
        recorder->Lines.clear();
        EXPECT_EQ(Outcome(AsyncWebRequest::DownloadImage(runner, server.Url(path), 5)), "NotFound");
        ASSERT_EQ(recorder->Lines.size(), 1u);
        EXPECT_EQ(recorder->Lines[0].Type, LogType::Warning);
        EXPECT_THAT(recorder->Lines[0].Message, HasSubstr("Can't decode image from " + server.Url(path) + ": "));
    }
}

TEST_F(DownloadImageTest, FailuresMapAsTheTextDownloads) {
    EXPECT_EQ(Outcome(AsyncWebRequest::DownloadImage(runner, server.Url("/status/404"), 5)), "NotFound");
    EXPECT_EQ(Outcome(AsyncWebRequest::DownloadImage(runner, server.Url("/missing.webp"), 5)), "NotFound");
    // These NotFound results come from the HTTP status, before any decoding, so the warning seen
    // for undecodable bodies is absent. The log line is what tells the two cases apart.
    EXPECT_TRUE(recorder->Lines.empty());

    const std::string closed = "http://127.0.0.1:" + std::to_string(core_test::ClosedPort()) + "/art.png";
    EXPECT_EQ(Outcome(AsyncWebRequest::DownloadImage(runner, closed, 5)), "NetworkError");
    ASSERT_EQ(recorder->Lines.size(), 1u);
    EXPECT_THAT(recorder->Lines[0].Message, StartsWith("[Trace] [NETWORK] Network error: "));

    EXPECT_EQ(Outcome(AsyncWebRequest::DownloadImage(runner, server.Url("/delay/3000"), 1)), "NetworkError");
}

class DataAsTexture2DTest : public test_support::HostFixture {
protected:
    // Turns the callback interface into a plain call by stepping frames until the response is
    // there. If none arrives, the invalid response is returned, which gives no texture, so callers
    // fail on their own check.
    Orvex::Web::WebResponse Get(const std::string& path) {
        std::optional<Orvex::Web::WebResponse> got;
        manager.Get(server.Url(path), [&got](const Orvex::Web::WebResponse& response) { got = response; });
        EXPECT_TRUE(core_test::StepUntil(*this, [&] { return got.has_value(); }));
        return got.value_or(Orvex::Web::WebResponse::Invalid());
    }

    ImageServer server;
    platform::routines::RoutineRunner& context =
        platform::engine::SceneObject::Create("[EngineContext]").AddComponent<platform::routines::RoutineRunner>();
    // Declared after the runner it is built with. Both callbacks do nothing, as these tests look
    // only at the response.
    Orvex::Web::WebRequestManager manager{context, [](platform::log::LogType, std::string_view,
                                                      std::span<const std::string>) {},
                                          [](const std::exception&) {}};
};

TEST_F(DataAsTexture2DTest, DecodesPngAndJpegBodiesSizedByTheImage) {
    const std::optional<Texture2D> png = Get("/rgba_3x2.png").DataAsTexture2D();
    ASSERT_TRUE(png.has_value());
    EXPECT_EQ(png->width, 3);
    EXPECT_EQ(png->height, 2);
    // The last pixel of the first row is opaque blue, which checks column order as well as colour.
    EXPECT_EQ(png->GetPixel(2, 0), (Rgba32{0, 0, 255, 255}));

    const std::optional<Texture2D> jpeg = Get("/red_blue_16x8.jpg").DataAsTexture2D();
    ASSERT_TRUE(jpeg.has_value());
    // JPEG is lossy, so the size is compared and exact pixel values are not.
    EXPECT_EQ(jpeg->width, 16);
    EXPECT_EQ(jpeg->height, 8);
}

TEST_F(DataAsTexture2DTest, NoRequestGivesNoTextureAndOtherBodiesThrow) {
    // No request at all is the one case that gives an empty optional; a body that was received but
    // can't be decoded throws.
    EXPECT_FALSE(Orvex::Web::WebResponse::Invalid().DataAsTexture2D().has_value());
    // WebP is refused on this route although the promise-based download accepts it. A 404 still
    // delivers a response, and it is decoding its body that throws.
    for (const char* path : {"/rgba_3x2.webp", "/cut.png", "/status/404"}) {
        SCOPED_TRACE(path);
        const Orvex::Web::WebResponse response = Get(path);
        EXPECT_THROW(response.DataAsTexture2D(), platform::image::ImageDecodeError);
    }
}

}  // namespace
