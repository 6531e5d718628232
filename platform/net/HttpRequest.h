#pragma once
// One HTTP request as the client will send it: method, address, headers,
// body, time-out and an optional extra certificate check.
//
// Headers are checked when set, so a refused one never reaches the wire:
// SetHeader throws HttpRequestError for an empty name, a name that is not an
// HTTP token, a value that is empty or holds CR, LF or NUL, and for the
// headers the client manages itself (Content-Length, Host, Transfer-Encoding,
// Connection, Expect). The message names the header, never its value.
// Setting a header again replaces it (names match regardless of case).

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform::net {

class HttpRequestError : public std::runtime_error {
public:
    explicit HttpRequestError(const std::string& message) : std::runtime_error(message) {}
};

enum class HttpMethod : int { Get = 0, Head = 1, Post = 2, Put = 3 };

using FormFields = std::vector<std::pair<std::string, std::string>>;

// The server's leaf certificate, handed to a certificate check after the
// standard validation of the whole chain (and of the host name) has passed.
struct PeerCertificate {
    std::string Der;           // the certificate in DER form
    std::string PublicKeyHex;  // its public key as upper-case hexadecimal text, as X509::PublicKeyHex gives
};

// An extra condition on the server (public-key pinning): false, or a throw,
// refuses the connection and the request ends in a connection failure. It
// runs on the transfer thread. It cannot accept a certificate that the
// standard validation refused: it is only asked about ones that passed.
using CertificateCheck = std::function<bool(const PeerCertificate&)>;

// application/x-www-form-urlencoded text of the fields, in order: letters,
// digits and "-._*" stay, a blank becomes "+", every other byte "%XX".
std::string FormUrlEncode(const FormFields& fields);

class HttpRequest {
public:
    static HttpRequest Get(std::string url);
    static HttpRequest Head(std::string url);
    // The fields as a URL-encoded form body with its content type.
    static HttpRequest PostForm(std::string url, const FormFields& fields);
    // A raw body; an empty content type sends none.
    static HttpRequest Post(std::string url, std::string body, std::string_view contentType);
    static HttpRequest Put(std::string url, std::string body, std::string_view contentType);

    HttpRequest& SetHeader(std::string_view name, std::string_view value);
    // Whole seconds for the whole transfer; 0 means no limit. Negative throws.
    HttpRequest& SetTimeoutSeconds(int seconds);
    HttpRequest& SetCertificateCheck(CertificateCheck check);
    // The most body bytes taken (after content decoding); a longer body stops
    // the transfer as a BodyFailure. 0 means no limit.
    HttpRequest& SetMaxBodyBytes(std::size_t bytes);
    // Body bytes received so far are added to the counter as they arrive
    // (on the client's worker thread), for progress read elsewhere.
    HttpRequest& SetReceivedBytesCounter(std::shared_ptr<std::atomic<std::int64_t>> counter) {
        _receivedBytes = std::move(counter);
        return *this;
    }

    HttpMethod Method() const { return _method; }
    const std::string& Url() const { return _url; }
    const std::string& Body() const { return _body; }
    const std::vector<std::pair<std::string, std::string>>& Headers() const { return _headers; }
    int TimeoutSeconds() const { return _timeoutSeconds; }
    std::size_t MaxBodyBytes() const { return _maxBodyBytes; }
    const CertificateCheck& GetCertificateCheck() const { return _certificateCheck; }
    const std::shared_ptr<std::atomic<std::int64_t>>& ReceivedBytesCounter() const { return _receivedBytes; }

private:
    HttpRequest(HttpMethod method, std::string url, std::string body = {});

    HttpMethod _method;
    std::string _url;
    std::string _body;
    std::vector<std::pair<std::string, std::string>> _headers;
    int _timeoutSeconds = 0;
    std::size_t _maxBodyBytes = 0;
    CertificateCheck _certificateCheck;
    std::shared_ptr<std::atomic<std::int64_t>> _receivedBytes;
};

}  // namespace platform::net
