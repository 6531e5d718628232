/*
 * Answers questions about one web request by reading the shared engine request on each call, with
 * nothing cached here. Finished() is the gate to the response: status, body, headers and error are
 * read through it, so a missing request and one without a response yet fall back to defaults. Url
 * and Mode need just the request, so they are available before a response exists.
 */
#include "core/orvex/WebResponse.h"

#include "core/orvex/EncodingUtils.h"
#include "platform/image/ImageDecoder.h"

namespace Orvex::Web {

const WebResponse& WebResponse::Invalid() {
    static const WebResponse invalid;
    return invalid;
}

const platform::net::HttpResponse* WebResponse::Finished() const {
    return _engineRequest && _engineRequest->Response ? &*_engineRequest->Response : nullptr;
}

std::string WebResponse::Url() const { return _engineRequest ? _engineRequest->Url : std::string(); }

std::string WebResponse::Mode() const { return _engineRequest ? _engineRequest->Mode : std::string(); }

// -1 means no request, 0 a request that has no response yet; otherwise it is the response's own
// code.
std::int64_t WebResponse::StatusCode() const {
    if (!_engineRequest) return -1;
    const auto* response = Finished();
    return response != nullptr ? response->StatusCode() : 0;
}

bool WebResponse::IsSuccess() const {
    const auto* response = Finished();
    if (response == nullptr) return false;
    const std::int64_t status = response->StatusCode();
    return (status >= 200 && status <= 299) || status == NotModifiedStatusCode;
}

bool WebResponse::IsTimeOut() const {
    const auto* response = Finished();
    return response != nullptr && response->Outcome() == platform::net::HttpOutcome::ConnectionFailure;
}

std::string WebResponse::Data() const {
    const auto* response = Finished();
    return response != nullptr ? response->Body() : std::string();
}

std::string WebResponse::DataAsText() const { return Utils::EncodingUtils::StringFromBytes(Data()); }

std::optional<platform::image::Texture2D> WebResponse::DataAsTexture2D() const {
    // Covers a missing request only; an unfinished one hands empty bytes to the decoder, which
    // throws.
    if (!_engineRequest) return std::nullopt;
    return platform::image::DecodePngOrJpeg(Data());
}

std::optional<std::string> WebResponse::ETag() const {
    // Without a request the value is present but empty, so has_value() alone does not prove that a
    // server sent the header.
    if (!_engineRequest) return std::string();
    const auto* response = Finished();
    return response != nullptr ? response->Headers().Get("ETag") : std::nullopt;
}

std::string WebResponse::Error() const {
    const auto* response = Finished();
    return response != nullptr ? response->Error() : std::string();
}

std::string WebResponse::ToString() const {
    return "Mode: '" + Mode() + "', Url: '" + Url() + "', IsSuccess: " + (IsSuccess() ? "True" : "False") +
           ", IsTimeOut: " + (IsTimeOut() ? "True" : "False") + ", StatusCode: " + std::to_string(StatusCode()) +
           ", Error: '" + Error() + "'";
}

}  // namespace Orvex::Web
