/*
 * Builds requests and turns away bad header data before it is stored. The factory functions fix
 * method, URL and body through the private constructor; Post and Put then add the content type by
 * way of SetHeader, so it meets the same checks as a caller's own headers. Setters return the
 * request itself for chaining, and a refused value leaves the request as it was.
 */
#include "platform/net/HttpRequest.h"

#include "platform/net/HttpHeaders.h"

#include <array>

namespace platform::net {

namespace {

// OR with 0x20 maps upper-case letters onto lower-case ones ('A' 0x41 becomes 0x61), so one range
// test covers both. Bytes from 0x80 keep their top bit and fail.
bool IsTokenChar(unsigned char c) {
    if (c >= '0' && c <= '9') return true;
    if ((c | 0x20) >= 'a' && (c | 0x20) <= 'z') return true;
    return std::string_view("!#$%&'*+-.^_`|~").find(static_cast<char>(c)) != std::string_view::npos;
}

// The name as it may appear in a message: control bytes shown as '?'.
std::string Printable(std::string_view name) {
    // The refused name ends up in exception text, so a CR or LF in it must not split that text
    // into lines.
    std::string result(name);
    for (char& c : result) {
        auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F) c = '?';
    }
    return result;
}

[[noreturn]] void Refuse(std::string_view name, std::string_view reason) {
    throw HttpRequestError("Request header \"" + Printable(name) + "\" refused: " + std::string(reason));
}

constexpr std::array<std::string_view, 5> ManagedHeaders = {"Content-Length", "Host", "Transfer-Encoding",
                                                             "Connection", "Expect"};

}  // namespace

// The fields {"a b", "1&2"} give "a+b=1%262": a literal "&" or "=" in the data is escaped, so only
// the separators added here remain bare. An empty list gives an empty string.
std::string FormUrlEncode(const FormFields& fields) {
    static const char* hex = "0123456789ABCDEF";
    std::string encoded;
    auto append = [&](std::string_view text) {
        for (char c : text) {
            // Without the unsigned value, a byte above 0x7F could be negative where char is signed
            // and index outside the hex table.
            auto u = static_cast<unsigned char>(c);
            if ((u >= '0' && u <= '9') || ((u | 0x20) >= 'a' && (u | 0x20) <= 'z') || c == '-' || c == '.' ||
                c == '_' || c == '*') {
                encoded += c;
            } else if (c == ' ') {
                encoded += '+';
            } else {
                encoded += '%';
                encoded += hex[u >> 4];
                encoded += hex[u & 0x0F];
            }
        }
    };
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) encoded += '&';
        append(fields[i].first);
        encoded += '=';
        append(fields[i].second);
    }
    return encoded;
}

HttpRequest::HttpRequest(HttpMethod method, std::string url, std::string body)
    : _method(method), _url(std::move(url)), _body(std::move(body)) {}

HttpRequest HttpRequest::Get(std::string url) { return HttpRequest(HttpMethod::Get, std::move(url)); }

HttpRequest HttpRequest::Head(std::string url) { return HttpRequest(HttpMethod::Head, std::move(url)); }

HttpRequest HttpRequest::Delete(std::string url) { return HttpRequest(HttpMethod::Delete, std::move(url)); }

HttpRequest HttpRequest::PostForm(std::string url, const FormFields& fields) {
    return Post(std::move(url), FormUrlEncode(fields), "application/x-www-form-urlencoded");
}

HttpRequest HttpRequest::Post(std::string url, std::string body, std::string_view contentType) {
    HttpRequest request(HttpMethod::Post, std::move(url), std::move(body));
    if (!contentType.empty()) request.SetHeader("Content-Type", contentType);
    return request;
}

HttpRequest HttpRequest::Put(std::string url, std::string body, std::string_view contentType) {
    HttpRequest request(HttpMethod::Put, std::move(url), std::move(body));
    if (!contentType.empty()) request.SetHeader("Content-Type", contentType);
    return request;
}

HttpRequest& HttpRequest::SetHeader(std::string_view name, std::string_view value) {
    if (name.empty()) throw HttpRequestError("Request header refused: empty name");
    for (char c : name) {
        if (!IsTokenChar(static_cast<unsigned char>(c))) Refuse(name, "the name is not an HTTP token");
    }
    // The comparison ignores case, so "host" is refused just like "Host".
    for (auto managed : ManagedHeaders) {
        if (HttpHeaders::NamesEqual(name, managed)) Refuse(name, "the client sets it itself");
    }
    if (value.empty()) Refuse(name, "empty value");
    // The explicit length of 3 keeps the NUL in the search set; a plain literal would end before
    // it.
    if (value.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos) {
        Refuse(name, "the value holds a line break or a NUL byte");
    }
    // Replacing keeps the header's position and the spelling of its name from the first call.
    for (auto& [key, existing] : _headers) {
        if (HttpHeaders::NamesEqual(key, name)) {
            existing = std::string(value);
            return *this;
        }
    }
    _headers.emplace_back(std::string(name), std::string(value));
    return *this;
}

HttpRequest& HttpRequest::SetTimeoutSeconds(int seconds) {
    if (seconds < 0) throw HttpRequestError("Request time-out refused: " + std::to_string(seconds) + " seconds");
    _timeoutSeconds = seconds;
    return *this;
}

HttpRequest& HttpRequest::SetMaxBodyBytes(std::size_t bytes) {
    _maxBodyBytes = bytes;
    return *this;
}

HttpRequest& HttpRequest::SetCertificateCheck(CertificateCheck check) {
    _certificateCheck = std::move(check);
    return *this;
}

}  // namespace platform::net
