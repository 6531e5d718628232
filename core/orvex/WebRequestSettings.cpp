/*
 * Builds up the settings of one request through chained mutators. All header helpers end in
 * AddHeader, which makes the shared list on demand and refuses repeated names. The body setters
 * store the bytes first and then add the content type and length, because the length is read from
 * the stored body. Time-out and pinning calls just overwrite fields and may be repeated.
 */
#include "core/orvex/WebRequestSettings.h"

#include <algorithm>

#include "core/runtime/Exceptions.h"
#include "core/orvex/EncodingUtils.h"

namespace Orvex::Web {

const WebRequestSettings::HeaderList& WebRequestSettings::Headers() const {
    // One shared empty list, so the returned reference is valid even when no header was ever
    // added.
    static const HeaderList empty;
    return _headers ? *_headers : empty;
}

WebRequestSettings& WebRequestSettings::AddHeader(std::string name, std::string value) {
    // A copy taken before this point has no list to share and will make its own.
    if (!_headers) _headers = std::make_shared<HeaderList>();
    const bool present =
        std::any_of(_headers->begin(), _headers->end(), [&name](const auto& header) { return header.first == name; });
    // Thrown before the list changes, and before name is moved from, as the message still needs
    // it. "Content-Type" and "content-type" count as different names.
    if (present) throw core::ArgumentException("An item with the same key has already been added. Key: " + name);
    _headers->emplace_back(std::move(name), std::move(value));
    return *this;
}

WebRequestSettings& WebRequestSettings::AddContentTypeHeader(std::string contentType) {
    return AddHeader("Content-Type", std::move(contentType));
}

WebRequestSettings& WebRequestSettings::AddJsonContentTypeHeader() { return AddContentTypeHeader("application/json"); }

WebRequestSettings& WebRequestSettings::AddTextContentTypeHeader() { return AddContentTypeHeader("text/plain"); }

WebRequestSettings& WebRequestSettings::AddFormContentTypeHeader() {
    return AddContentTypeHeader("application/x-www-form-urlencoded");
}

WebRequestSettings& WebRequestSettings::AddContentLength() {
    // Counts the bytes held now, not characters, and does not follow later changes to Body.
    return AddHeader("Content-Length", Body ? std::to_string(Body->size()) : std::string());
}

WebRequestSettings& WebRequestSettings::SetFormBody(const platform::net::FormFields& form) {
    Body = platform::net::FormUrlEncode(form);
    return AddFormContentTypeHeader().AddContentLength();
}

WebRequestSettings& WebRequestSettings::SetJsonBody(std::string_view json) {
    // Body must be set before the headers: for {"a":1} the length header then reads "7". A
    // Content-Type or Content-Length that is already present makes the chain throw after Body was
    // replaced.
    Body = Utils::EncodingUtils::StringToBytes(json);
    return AddJsonContentTypeHeader().AddContentLength();
}

WebRequestSettings& WebRequestSettings::SetTextBody(std::string_view text) {
    Body = Utils::EncodingUtils::StringToBytes(text);
    return AddTextContentTypeHeader().AddContentLength();
}

WebRequestSettings& WebRequestSettings::AddBasicAuthorization(std::string_view base64Credentials) {
    // The credentials must already be Base64; they are only prefixed here.
    return AddHeader("Authorization", std::string(BasicPrefix) + std::string(base64Credentials));
}

WebRequestSettings& WebRequestSettings::AddBasicAuthorization(std::string_view username, std::string_view password) {
    return AddBasicAuthorization(
        Utils::EncodingUtils::StringToBase64(std::string(username) + ":" + std::string(password)));
}

WebRequestSettings& WebRequestSettings::AddBearerAuthorization(std::string_view token) {
    // Uses the same header name as the Basic variants, so a record can carry one or the other;
    // adding both throws.
    return AddHeader("Authorization", std::string(BearerPrefix) + std::string(token));
}

WebRequestSettings& WebRequestSettings::AddIfNoneMatch(std::string_view etag) {
    return AddHeader("If-None-Match", std::string(etag));
}

WebRequestSettings& WebRequestSettings::SetTimeout(core::TimeSpan timeout) {
    Timeout = timeout;
    return *this;
}

WebRequestSettings& WebRequestSettings::SetCustomSslPublicKey(std::string publicKey) {
    CustomSslPublicKey = std::move(publicKey);
    return *this;
}

WebRequestSettings& WebRequestSettings::AllowAnySslPublicKey() {
    // Takes precedence over a custom key when the request is built, whichever was set first.
    AnySslPublicKey = true;
    return *this;
}

}  // namespace Orvex::Web
