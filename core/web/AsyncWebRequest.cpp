/*
 * Runs HTTP requests as routines on a caller's Behaviour and reports each result through a
 * promise. A public call creates the promise, starts a routine that holds a copy of it, and
 * returns it without waiting; the routine sends the request, then resolves or rejects. Failures
 * reach the caller as NetworkError or NotFound, and exceptions inside a routine end as NotFound.
 * FullDownload and UntilSuccess repeat after a connection failure, whereas the other routines make
 * a single attempt.
 */
#include "core/web/AsyncWebRequest.h"

#include "core/text/Base64Helper.h"
#include "core/web/HttpSend.h"
#include "core/logging/LogSystem.h"
#include "core/orvex/EncodingUtils.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/image/ImageDecoder.h"
#include "platform/engine/host/Host.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/net/Gzip.h"
#include "platform/net/HttpClient.h"
#include "platform/routines/Routines.h"

namespace core {
namespace {

using platform::dispatch::MainThreadDispatcher;
using platform::net::HttpClient;
using platform::net::HttpOutcome;
using platform::net::HttpRequest;
using platform::net::HttpResponse;
using platform::promise::Promise;
using platform::routines::Routine;
using NotFound = AsyncWebRequest::NotFoundException;
using NetworkError = AsyncWebRequest::NetworkErrorException;

// In seconds, as Download hands it on to SetTimeoutSeconds.
constexpr int kComponentTimeout = 10;

// The routines take this dispatcher by reference, so the host has to keep it alive while they run.
MainThreadDispatcher& DispatcherOf(platform::engine::Behaviour& host) { return host.gameObject().host().Dispatcher(); }

// Whatever escapes a routine's own handling still settles its promise.
template <class T>
void RejectIfPending(const Promise<T>& promise) {
    // An exception can also arrive after the promise was settled; the check keeps that first
    // result.
    if (promise.IsPending()) promise.Reject(NotFound());
}

// An HTTP error rejects with NotFound, a connection failure (logged) with
// NetworkError; true when the promise was rejected.
template <class T>
bool RejectFailure(const HttpResponse& response, const Promise<T>& promise) {
    // A body failure matches neither test and returns false, so the caller goes on with what was
    // received: TextDownload then resolves with that text.
    if (response.Outcome() == HttpOutcome::HttpError) {
        promise.Reject(NotFound());
        return true;
    }
    if (response.Outcome() == HttpOutcome::ConnectionFailure) {
        LogSystem::Trace("[NETWORK] Network error: " + response.Error());
        promise.Reject(NetworkError());
        return true;
    }
    return false;
}

// Request and promise are taken by value because a coroutine keeps its parameters in its own
// frame. References to the starting method's locals would dangle once that method returns, while
// the routine is still waiting.
Routine TextDownload(MainThreadDispatcher& dispatcher, HttpRequest request, Promise<std::string> promise) {
    try {
        HttpClient client(dispatcher);
        const HttpResponse response = co_await SendRequest(client, std::move(request));
        if (!RejectFailure(response, promise)) promise.Resolve(response.Text());
    } catch (...) {
        RejectIfPending(promise);
    }
}

// The WebP decoder stands in for the engine's WebP plug-in: no mipmaps, no
// sRGB conversion. A body failure decodes whatever bytes arrived.
Routine ImageDownload(MainThreadDispatcher& dispatcher, HttpRequest request, Promise<platform::image::Texture2D> promise,
                      int maxSide = platform::image::MaxImageSide) {
    try {
        // The URL and the byte limit are read here because the request is moved away by the send
        // below.
        const std::string url = request.Url();
        // The end of the URL picks the decoder, not the reply's content type.
        const bool webp = url.ends_with(".webp");
        const std::size_t maxBytes = request.MaxBodyBytes();
        HttpClient client(dispatcher);
        const HttpResponse response = co_await SendRequest(client, std::move(request));
        // Tested before RejectFailure, which lets body failures through to decoding. With a limit
        // set, a body failure counts as an oversized picture; with a limit of 0, the partial bytes
        // go to the decoder.
        if (response.Outcome() == HttpOutcome::BodyFailure && maxBytes > 0) {
            // Cut off at the caller's byte limit: the picture is too big.
            LogSystem::Warning("[NETWORK] Image from " + url + " is over " + std::to_string(maxBytes) + " bytes");
            promise.Reject(NotFound());
        } else if (!RejectFailure(response, promise)) {
            // Handled here rather than by the outer catch so that the log names the URL and the
            // decoder's reason; the caller still gets NotFound.
            try {
                promise.Resolve(webp ? platform::image::DecodeWebP(response.Body(), maxSide)
                                     : platform::image::DecodePngOrJpeg(response.Body(), maxSide));
            } catch (const platform::image::ImageDecodeError& error) {
                LogSystem::Warning("[NETWORK] Can't decode image from " + url + ": " + error.what());
                promise.Reject(NotFound());
            }
        }
    } catch (...) {
        RejectIfPending(promise);
    }
}

// Both signs are needed: the form asked for gzip, and the body starts like a gzip stream. The
// header bytes 1F 8B 08 encode to "H4sI" in Base64, so the "H4s" prefix recognises them. A
// plain-text reply to a gzip request therefore passes as it is.
bool IsGzipReply(const AsyncWebRequest::FormData& fields, const std::string& body) {
    bool asked = false;
    for (const auto& [key, value] : fields) {
        // A field without a value compares unequal to "gzip", so absent values need no test of
        // their own.
        if (key == "format" && value == "gzip") asked = true;
    }
    return asked && body.size() >= 4 &&
           Base64Helper::Base64Encode(std::string_view(body).substr(0, 3)).starts_with("H4s");
}

Routine FormPost(MainThreadDispatcher& dispatcher, std::string url, AsyncWebRequest::FormData fields, int timeout,
                 Promise<std::string> promise) {
    try {
        platform::net::FormFields encoded;
        bool missing = false;
        for (const auto& [key, value] : fields) {
            // Collected over the whole loop so that one warning covers the form. The field is
            // still sent, with an empty text, and the request goes out regardless.
            missing = missing || !value.has_value();
            encoded.emplace_back(key, value.value_or(std::string()));
        }
        if (missing) LogSystem::Warning("[QUERY] Wrong parameter while querying: " + url);
        HttpRequest request = HttpRequest::PostForm(url, encoded);
        request.SetTimeoutSeconds(timeout);
        HttpClient client(dispatcher);
        const HttpResponse response = co_await SendRequest(client, std::move(request));
        // RejectFailure is not used here because this log line also covers HTTP errors and carries
        // the URL and the reply body.
        if (response.Outcome() == HttpOutcome::HttpError || response.Outcome() == HttpOutcome::ConnectionFailure) {
            LogSystem::Trace("[QUERY] " + url + " failed: " + response.Error() + " " + response.Body());
            if (response.Outcome() == HttpOutcome::HttpError) {
                promise.Reject(NotFound());
            } else {
                promise.Reject(NetworkError());
            }
        } else if (IsGzipReply(fields, response.Body())) {
            // If unpacking throws, the outer catch rejects with NotFound; the packed bytes are not
            // handed out as text.
            promise.Resolve(Orvex::Utils::EncodingUtils::StringFromBytes(platform::net::Gunzip(response.Body())));
        } else {
            promise.Resolve(response.Text());
        }
    } catch (...) {
        RejectIfPending(promise);
    }
}

// Resolves to true when the server answers 304, meaning the caller's tag still matches, and to
// false on 200, meaning the content differs. The status code alone decides, so a connection
// failure gives NotFound here, not NetworkError.
Routine ETagProbe(MainThreadDispatcher& dispatcher, HttpRequest request, Promise<bool> promise) {
    try {
        HttpClient client(dispatcher);
        const HttpResponse response = co_await SendRequest(client, std::move(request));
        if (response.StatusCode() == 304) {
            promise.Resolve(true);
        } else if (response.StatusCode() == 200) {
            promise.Resolve(false);
        } else {
            promise.Reject(NotFound());
        }
    } catch (...) {
        RejectIfPending(promise);
    }
}

Routine FullDownload(MainThreadDispatcher& dispatcher, std::string url, float retryTimeout,
                     Promise<WebResponse> promise) {
    try {
        HttpClient client(dispatcher);
        // There is no limit on attempts: the promise stays pending for as long as the connection
        // keeps failing. The request is built anew each round because sending consumes it.
        for (;;) {
            const HttpResponse response = co_await SendRequest(client, HttpRequest::Get(url));
            if (response.Outcome() == HttpOutcome::Success) {
                promise.Resolve(WebResponse(response.Text(), response.Headers().Get("etag")));
                break;
            }
            // HTTP errors and body failures both end the loop, so unlike TextDownload this routine
            // does not resolve with a partly received body.
            if (response.Outcome() != HttpOutcome::ConnectionFailure) {
                promise.Reject(NotFound());
                break;
            }
            co_await platform::routines::WaitForSecondsRealtime(retryTimeout);
        }
    } catch (...) {
        RejectIfPending(promise);
    }
}

Routine UntilSuccess(MainThreadDispatcher& dispatcher, std::string url, float retryTimeout,
                     Promise<std::string> promise) {
    try {
        HttpClient client(dispatcher);
        for (;;) {
            // The HEAD reply is dropped and only the GET below decides, so each round costs two
            // requests.
            co_await SendRequest(client, HttpRequest::Head(url));
            const HttpResponse response = co_await SendRequest(client, HttpRequest::Get(url));
            if (response.Outcome() == HttpOutcome::ConnectionFailure) {
                co_await platform::routines::WaitForSecondsRealtime(retryTimeout);
                // Skips the break at the foot of the loop, which ends the routine once the promise
                // is settled.
                continue;
            }
            if (response.Outcome() == HttpOutcome::HttpError) {
                promise.Reject(NotFound());
            } else {
                // Logged at Info: a successful download is no error, and at
                // Error it would flood the error ring, log.txt and the
                // support log.
                LogSystem::Info("[Etag] Url: " + url + ", etag: " + response.Headers().Get("Etag").value_or(""));
                promise.Resolve(response.Text());
            }
            break;
        }
    } catch (...) {
        RejectIfPending(promise);
    }
}

// Runs in the public method, before the routine exists, so an exception from building the request
// reaches the caller directly instead of rejecting the promise. The retrying routines call
// HttpRequest::Get themselves and set no timeout.
HttpRequest TimedGet(std::string url, int timeout) {
    HttpRequest request = HttpRequest::Get(std::move(url));
    request.SetTimeoutSeconds(timeout);
    return request;
}

}  // namespace

Promise<std::string> AsyncWebRequest::Download(platform::engine::Behaviour& asyncManager, std::string url,
                                               int timeout) {
    auto promise = Promise<std::string>::Create();
    // The routine's copy and the returned promise share one state, which is how settling inside
    // the routine reaches the caller.
    platform::routines::StartRoutine(
        asyncManager, TextDownload(DispatcherOf(asyncManager), TimedGet(std::move(url), timeout), promise));
    return promise;
}

Promise<std::string> AsyncWebRequest::DownloadUsingComponent(platform::engine::Behaviour& obj, std::string url) {
    return Download(obj, std::move(url), kComponentTimeout);
}

Promise<platform::image::Texture2D> AsyncWebRequest::DownloadImage(platform::engine::Behaviour& asyncManager,
                                                                   std::string url, int timeout) {
    auto promise = Promise<platform::image::Texture2D>::Create();
    // Sets no byte limit of its own and leaves the side limit at the default, MaxImageSide.
    platform::routines::StartRoutine(
        asyncManager, ImageDownload(DispatcherOf(asyncManager), TimedGet(std::move(url), timeout), promise));
    return promise;
}

Promise<platform::image::Texture2D> AsyncWebRequest::DownloadImage(platform::engine::Behaviour& asyncManager,
                                                                   std::string url, int timeout, ImageLimits limits) {
    auto promise = Promise<platform::image::Texture2D>::Create();
    HttpRequest request = TimedGet(std::move(url), timeout);
    // The two limits act at different stages: MaxBytes travels with the request and bounds the
    // transfer, while MaxSide goes to the decoder.
    request.SetMaxBodyBytes(limits.MaxBytes);
    platform::routines::StartRoutine(
        asyncManager, ImageDownload(DispatcherOf(asyncManager), std::move(request), promise, limits.MaxSide));
    return promise;
}

Promise<std::string> AsyncWebRequest::DownloadPost(platform::engine::Behaviour& asyncManager, std::string url,
                                                   FormData formFields, int timeout) {
    auto promise = Promise<std::string>::Create();
    // The timeout is passed along because FormPost builds the request itself, so a failure while
    // building it rejects the promise.
    platform::routines::StartRoutine(
        asyncManager, FormPost(DispatcherOf(asyncManager), std::move(url), std::move(formFields), timeout, promise));
    return promise;
}

Promise<bool> AsyncWebRequest::GetETagIfNoneMatch(platform::engine::Behaviour& asyncManager, std::string url,
                                                  std::string etag, int timeout) {
    HttpRequest request = HttpRequest::Head(std::move(url));
    request.SetTimeoutSeconds(timeout);
    try {
        request.SetHeader("If-None-Match", etag);
    } catch (const platform::net::HttpRequestError&) {
        // A tag that the header does not accept gets the same answer as a changed resource, and no
        // request is sent. The try covers only the header, so errors from building the HEAD
        // request still reach the caller.
        return Promise<bool>::Resolved(false);
    }
    auto promise = Promise<bool>::Create();
    platform::routines::StartRoutine(asyncManager, ETagProbe(DispatcherOf(asyncManager), std::move(request), promise));
    return promise;
}

Promise<WebResponse> AsyncWebRequest::DownloadWithFullResponse(platform::engine::Behaviour& asyncManager,
                                                               std::string url, float retryTimeout) {
    auto promise = Promise<WebResponse>::Create();
    // retryTimeout is the pause in seconds between attempts, not a limit on a single request.
    platform::routines::StartRoutine(asyncManager,
                                     FullDownload(DispatcherOf(asyncManager), std::move(url), retryTimeout, promise));
    return promise;
}

Promise<std::string> AsyncWebRequest::DownloadUntilSuccess(platform::engine::Behaviour& asyncManager, std::string url,
                                                           float retryTimeout) {
    auto promise = Promise<std::string>::Create();
    platform::routines::StartRoutine(asyncManager,
                                     UntilSuccess(DispatcherOf(asyncManager), std::move(url), retryTimeout, promise));
    return promise;
}

}  // namespace core
