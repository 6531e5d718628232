/*
 * Gives outcomes fixed names for use in messages, and builds a response by moving in its parts
 * without checking that they agree.
 */
#include "platform/net/HttpResponse.h"

namespace platform::net {

const char* ToString(HttpOutcome outcome) {
    switch (outcome) {
        case HttpOutcome::Success: return "Success";
        case HttpOutcome::ConnectionFailure: return "ConnectionFailure";
        case HttpOutcome::HttpError: return "HttpError";
        case HttpOutcome::BodyFailure: return "BodyFailure";
    }
    // Reached only when a number cast to the enum matches none of its enumerators.
    return "Unknown";
}

HttpResponse::HttpResponse(HttpOutcome outcome, long statusCode, HttpHeaders headers, std::string body,
                           std::string error)
    : _outcome(outcome),
      _statusCode(statusCode),
      _headers(std::move(headers)),
      _body(std::move(body)),
      _error(std::move(error)) {}

}  // namespace platform::net
