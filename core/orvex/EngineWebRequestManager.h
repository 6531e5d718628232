#pragma once
// The web library's implementation on the platform's HTTP client: each
// request's answer is awaited by a routine on the context component, and once
// that component is gone its handler is never called. The requests share one
// client (it stops with the manager) that sends them one after another, in
// the order of Send: an event log's peer sees its events in order, and a
// request starts without a transfer thread of its own.
//
// Send: settings from `init` (or the default); GET, POST (an empty form body
// unless Body is set) or PUT carrying Body; every header but Content-Length
// (the client sets that from the body) is set on the request, and one the
// client refuses is reported through the log callbacks by its name only (its
// value may be a secret) and skipped; Timeout rounds down to whole seconds;
// a CustomSslPublicKey pins the server's public key unless AnySslPublicKey is
// set. Pinning is an extra condition after the platform's standard
// certificate validation, which nothing here can switch off. The returned
// WebRequest is valid at once; the handler runs on the main thread in the
// frame the response is seen, and what it throws goes to `logException`. A
// method outside HttpMethod throws InvalidOperationException before anything
// is sent. A body on a GET is not sent (the client sends GETs without one).

#include "core/orvex/IWebRequestManagerImpl.h"
#include "core/orvex/LogCallbacks.h"
#include "platform/engine/objects/ObjectRef.h"

#include <memory>

namespace platform::engine {
class Behaviour;
}
namespace platform::net {
class HttpClient;
}

namespace Orvex::Web {

class EngineWebRequestManager final : public IWebRequestManagerImpl {
public:
    static constexpr const char* Mode = "Engine";

    EngineWebRequestManager(platform::engine::Behaviour& context, Init::LogFormatCallback logFormat,
                            Init::LogExceptionCallback logException);
    ~EngineWebRequestManager() override;

    WebRequest Send(const std::string& url, HttpMethod method, ResponseHandler responseHandler,
                    const SettingsInit& init) override;

private:
    platform::engine::ObjectRef<platform::engine::Behaviour> _context;
    Init::LogFormatCallback _logFormat;
    Init::LogExceptionCallback _logException;
    // Made at the first request, on the context's dispatcher.
    std::unique_ptr<platform::net::HttpClient> _client;
};

}  // namespace Orvex::Web
