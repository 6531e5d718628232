#pragma once
// A refused backend call: the HTTP status, the reason code and a message for
// people. Thrown by the handlers, turned into the failure reply by BackendApi.

#include <stdexcept>
#include <string>

namespace server {

class ApiError : public std::runtime_error {
public:
    ApiError(int httpStatus, int reasonCode, const std::string& message, bool keepChanges = false)
        : std::runtime_error(message), HttpStatus(httpStatus), ReasonCode(reasonCode), KeepChanges(keepChanges) {}
    int HttpStatus;
    int ReasonCode;
    // The refusal still commits what the operation wrote before it (a
    // conflict that the caller has now proven, say); otherwise all is undone.
    bool KeepChanges;
};

}  // namespace server
