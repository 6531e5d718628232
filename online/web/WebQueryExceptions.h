#pragma once
// The failures of the web service's requests. An HTTP error keeps its status
// (so the query queue can drop a query the service does not know, 404) and
// is still a NotFoundException to callers that only tell the two transport
// failures apart; a connection failure or a body the client would not take
// is a NetworkErrorException. WebQueryException is a reply the client
// refused: an error envelope (its message), "Validation error!", or a request
// refused before sending.

#include "core/web/AsyncWebRequest.h"

#include <stdexcept>
#include <string>

namespace online {

class WebQueryException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A query that may never be sent as it stands (its parameters hold a key the
// client adds itself); the queue drops it.
class QueryRefusedException : public WebQueryException {
public:
    using WebQueryException::WebQueryException;
};

class WebHttpException : public core::AsyncWebRequest::NotFoundException {
public:
    WebHttpException(long status, std::string message) : _status(status), _message(std::move(message)) {}
    long Status() const { return _status; }
    const char* what() const noexcept override { return _message.c_str(); }

private:
    long _status;
    std::string _message;
};

class WebNetworkException : public core::AsyncWebRequest::NetworkErrorException {
public:
    explicit WebNetworkException(std::string message) : _message(std::move(message)) {}
    const char* what() const noexcept override { return _message.c_str(); }

private:
    std::string _message;
};

}  // namespace online
