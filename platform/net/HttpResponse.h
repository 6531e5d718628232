#pragma once
// What came back from one request, and which of the four outcomes it is:
//   Success            a response below status 400 whose body was read;
//   ConnectionFailure  no usable response: the name did not resolve, the
//                      server was not reachable, the connection broke, the
//                      secure channel failed, the time-out ran out, or the
//                      transfer was aborted;
//   HttpError          the server answered with status 400 or above;
//   BodyFailure        a response below 400 arrived but its body could not be
//                      processed (a broken gzip stream, for example).
// Headers are those of the final response after redirects.

#include "platform/net/HttpHeaders.h"

#include <string>

namespace platform::net {

enum class HttpOutcome : int { Success = 0, ConnectionFailure = 1, HttpError = 2, BodyFailure = 3 };

const char* ToString(HttpOutcome outcome);

class HttpResponse {
public:
    HttpResponse() = default;
    HttpResponse(HttpOutcome outcome, long statusCode, HttpHeaders headers, std::string body, std::string error);

    HttpOutcome Outcome() const { return _outcome; }
    bool IsSuccess() const { return _outcome == HttpOutcome::Success; }
    // 0 when no response arrived.
    long StatusCode() const { return _statusCode; }
    const HttpHeaders& Headers() const { return _headers; }
    // The body bytes, decoded when sent with a content encoding.
    const std::string& Body() const { return _body; }
    const std::string& Text() const { return _body; }
    // Empty on success; otherwise what went wrong, e.g. "HTTP/1.1 404 Not Found"
    // or the transfer library's message.
    const std::string& Error() const { return _error; }

private:
    HttpOutcome _outcome = HttpOutcome::ConnectionFailure;
    long _statusCode = 0;
    HttpHeaders _headers;
    std::string _body;
    std::string _error;
};

}  // namespace platform::net
