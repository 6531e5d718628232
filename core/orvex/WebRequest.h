#pragma once
// A handle to one request of the publisher's web library. Several WebRequest
// and WebResponse records may refer to one request; it lives while any of
// them does. A record without a request is invalid and gives empty values.

#include <memory>
#include <optional>
#include <string>

#include "platform/net/HttpResponse.h"

namespace Orvex::Web {

// The request as the implementation keeps it: its address, the name of the
// implementation that made it, and the response once it has finished.
struct EngineRequest {
    std::string Url;
    std::string Mode;
    std::optional<platform::net::HttpResponse> Response;
};

class WebRequest {
public:
    WebRequest() = default;
    explicit WebRequest(std::shared_ptr<const EngineRequest> request) : _engineRequest(std::move(request)) {}

    bool IsValid() const { return _engineRequest != nullptr; }
    std::string Url() const { return _engineRequest ? _engineRequest->Url : std::string(); }
    std::string Mode() const { return _engineRequest ? _engineRequest->Mode : std::string(); }
    // "IsValid: {0}, Mode: '{1}', Url: '{2}'"
    std::string ToString() const {
        return std::string("IsValid: ") + (IsValid() ? "True" : "False") + ", Mode: '" + Mode() + "', Url: '" + Url() +
               "'";
    }

private:
    std::shared_ptr<const EngineRequest> _engineRequest;
};

}  // namespace Orvex::Web
