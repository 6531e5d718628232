#pragma once
// The finished request as the publisher's web library hands it to a
// response handler. Invalid() has no request: StatusCode -1, empty texts, no
// data, every flag false.
//
// IsSuccess: status 200..299, or 304. IsTimeOut: the request ended in a
// connection failure (a time-out is one; so is a server never reached).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/orvex/WebRequest.h"
#include "platform/image/Texture2D.h"

namespace Orvex::Web {

class WebResponse {
public:
    static constexpr std::int64_t OkStatusCode = 200;
    static constexpr std::int64_t NotModifiedStatusCode = 304;
    static constexpr std::int64_t UnauthorizedStatusCode = 401;
    static constexpr std::int64_t ForbiddenStatusCode = 403;
    static constexpr std::int64_t NotFoundStatusCode = 404;
    static constexpr std::int64_t ConflictStatusCode = 409;

    WebResponse() = default;
    explicit WebResponse(std::shared_ptr<const EngineRequest> request) : _engineRequest(std::move(request)) {}
    static const WebResponse& Invalid();

    std::string Url() const;
    std::string Mode() const;
    std::int64_t StatusCode() const;
    bool IsSuccess() const;
    bool IsTimeOut() const;
    bool IsOk() const { return Has(OkStatusCode); }
    bool IsNotModified() const { return Has(NotModifiedStatusCode); }
    bool IsUnauthorized() const { return Has(UnauthorizedStatusCode); }
    bool IsForbidden() const { return Has(ForbiddenStatusCode); }
    bool IsNotFound() const { return Has(NotFoundStatusCode); }
    bool IsConflict() const { return Has(ConflictStatusCode); }
    // The body bytes.
    std::string Data() const;
    std::string DataAsText() const;
    // A new RGBA texture of the body decoded as PNG or JPEG, sized by the
    // image; no value for Invalid(). A body that is no such image (an empty
    // one too) throws platform::image::ImageDecodeError.
    std::optional<platform::image::Texture2D> DataAsTexture2D() const;
    // The "ETag" response header; no value when absent (empty for Invalid()).
    std::optional<std::string> ETag() const;
    std::string Error() const;
    // "Mode: '{0}', Url: '{1}', IsSuccess: {2}, IsTimeOut: {3}, StatusCode: {4}, Error: '{5}'"
    std::string ToString() const;

private:
    const platform::net::HttpResponse* Finished() const;
    bool Has(std::int64_t status) const { return Finished() != nullptr && StatusCode() == status; }

    std::shared_ptr<const EngineRequest> _engineRequest;
};

}  // namespace Orvex::Web
