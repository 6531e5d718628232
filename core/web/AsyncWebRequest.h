#pragma once
// The game's promise-based HTTP requests. Each call starts one routine on the
// given host component (as a rule the shared runner) and returns its pending
// promise at once; the routine sends the request, waits over as many frames
// as it takes, settles the promise on the main thread and releases the
// request on every path. A routine stops with its host: a request whose host
// is destroyed first leaves its promise pending.
//
// Promises reject only with NotFoundException or NetworkErrorException:
//   operation                  success    HTTP error     connection failure   body failure
//   Download(UsingComponent)   body text  NotFound       log, NetworkError    body text
//   DownloadImage              texture    NotFound       log, NetworkError    texture
//   DownloadPost               body text  log, NotFound  log, NetworkError    body text
//   GetETagIfNoneMatch         304 true, 200 false, any other status (none after a connection failure): NotFound
//   DownloadWithFullResponse   response   NotFound       wait, send again     NotFound
//   DownloadUntilSuccess       body text  NotFound       wait, send again     body text
// Time-outs are whole seconds (0: none); retry waits are seconds of real time.
// A gzip reply of DownloadPost that cannot be unpacked, and any unexpected
// failure inside a routine, reject with NotFoundException so the promise
// always settles; so does an image body that does not decode (after a
// warning naming the url). Every request goes through the standard certificate
// validation.

#include <cstddef>
#include <exception>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/web/WebResponse.h"
#include "platform/image/ImageDecoder.h"
#include "platform/image/Texture2D.h"
#include "platform/promise/Promise.h"

namespace platform::engine {
class Behaviour;
}

namespace core {

class AsyncWebRequest {
public:
    class NotFoundException : public std::exception {
    public:
        const char* what() const noexcept override { return "AsyncWebRequest::NotFoundException"; }
    };
    class NetworkErrorException : public std::exception {
    public:
        const char* what() const noexcept override { return "AsyncWebRequest::NetworkErrorException"; }
    };

    // Form fields in order; a field without a value is sent with an empty one
    // (after a warning).
    using FormData = std::vector<std::pair<std::string, std::optional<std::string>>>;

    static platform::promise::Promise<std::string> Download(platform::engine::Behaviour& asyncManager, std::string url,
                                                            int timeout);
    // A GET with a 10-second time-out on any host component.
    static platform::promise::Promise<std::string> DownloadUsingComponent(platform::engine::Behaviour& obj,
                                                                          std::string url);
    // With "format" = "gzip" in the fields, a reply that starts with the gzip
    // signature (and holds at least 4 bytes) is unpacked.
    static platform::promise::Promise<std::string> DownloadPost(platform::engine::Behaviour& asyncManager,
                                                                std::string url, FormData formFields, int timeout);
    // A url ending in ".webp" (case counts) has its body decoded as WebP;
    // any other is decoded as PNG or JPEG, as the engine's image request does.
    static platform::promise::Promise<platform::image::Texture2D> DownloadImage(
        platform::engine::Behaviour& asyncManager, std::string url, int timeout);
    // Pictures from outside: a body over MaxBytes, or a side over MaxSide,
    // rejects with NotFoundException before any pixel buffer is made.
    struct ImageLimits {
        std::size_t MaxBytes = 0;
        int MaxSide = platform::image::MaxImageSide;
    };
    static platform::promise::Promise<platform::image::Texture2D> DownloadImage(
        platform::engine::Behaviour& asyncManager, std::string url, int timeout, ImageLimits limits);
    // HEAD with "If-None-Match": true when the copy named by `etag` is still
    // current. An etag the client refuses (empty, for one) gives false at
    // once, with nothing sent.
    static platform::promise::Promise<bool> GetETagIfNoneMatch(platform::engine::Behaviour& asyncManager,
                                                               std::string url, std::string etag, int timeout);
    static platform::promise::Promise<WebResponse> DownloadWithFullResponse(platform::engine::Behaviour& asyncManager,
                                                                            std::string url, float retryTimeout);
    // A HEAD probe (its outcome unused), then the GET; both again after a
    // connection failure.
    static platform::promise::Promise<std::string> DownloadUntilSuccess(platform::engine::Behaviour& asyncManager,
                                                                        std::string url, float retryTimeout);
};

}  // namespace core
