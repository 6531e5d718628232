#pragma once
// What one request of the publisher's web library carries: headers, body,
// time-out and certificate pinning. A value record; the mutators change it
// and return it, so calls chain (`settings.SetJsonBody(json).SetTimeout(t)`).
//
// The header map is made at the first addition; copies made after that share
// it, so a header added through one copy shows in all of them (the other
// fields are copied). Headers keep the order they were added in; adding a
// name that is present (same spelling) throws ArgumentException.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/time/TimeSpan.h"
#include "platform/net/HttpRequest.h"

namespace Orvex::Web {

class WebRequestSettings {
public:
    using HeaderList = std::vector<std::pair<std::string, std::string>>;

    static constexpr std::string_view BasicPrefix = "Basic ";
    static constexpr std::string_view BearerPrefix = "Bearer ";

    // Bytes; none by default.
    std::optional<std::string> Body;
    std::optional<core::TimeSpan> Timeout;
    // The pinned public key as hexadecimal text; empty: none.
    std::string CustomSslPublicKey;
    bool AnySslPublicKey = false;

    // Empty when none was added.
    const HeaderList& Headers() const;

    WebRequestSettings& AddHeader(std::string name, std::string value);
    WebRequestSettings& AddContentTypeHeader(std::string contentType);
    WebRequestSettings& AddJsonContentTypeHeader();
    WebRequestSettings& AddTextContentTypeHeader();
    WebRequestSettings& AddFormContentTypeHeader();
    // The body's length in decimal digits; no value (empty) without a body.
    WebRequestSettings& AddContentLength();
    WebRequestSettings& SetFormBody(const platform::net::FormFields& form);
    WebRequestSettings& SetJsonBody(std::string_view json);
    WebRequestSettings& SetTextBody(std::string_view text);
    WebRequestSettings& AddBasicAuthorization(std::string_view base64Credentials);
    WebRequestSettings& AddBasicAuthorization(std::string_view username, std::string_view password);
    WebRequestSettings& AddBearerAuthorization(std::string_view token);
    WebRequestSettings& AddIfNoneMatch(std::string_view etag);
    WebRequestSettings& SetTimeout(core::TimeSpan timeout);
    WebRequestSettings& SetCustomSslPublicKey(std::string publicKey);
    WebRequestSettings& AllowAnySslPublicKey();

private:
    std::shared_ptr<HeaderList> _headers;
};

}  // namespace Orvex::Web
