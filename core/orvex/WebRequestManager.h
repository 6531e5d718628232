#pragma once
// The entry of the publisher's web library: one HTTP request per call, the
// finished request handed to `responseHandler` as a WebResponse. `init` may
// be empty, or fills the settings (headers, body, time-out, pinning).
// A request that fails is no error here: the handler tests IsSuccess,
// StatusCode, IsTimeOut and Error.

#include <memory>
#include <string>

#include "core/orvex/EngineWebRequestManager.h"

namespace Orvex::Web {

class WebRequestManager {
public:
    WebRequestManager(platform::engine::Behaviour& context, Init::LogFormatCallback logFormat,
                      Init::LogExceptionCallback logException)
        : _engineImpl(
              std::make_unique<EngineWebRequestManager>(context, std::move(logFormat), std::move(logException))) {}

    WebRequest Get(const std::string& url, ResponseHandler responseHandler, const SettingsInit& init = {}) {
        return _engineImpl->Send(url, HttpMethod::Get, std::move(responseHandler), init);
    }
    WebRequest Post(const std::string& url, ResponseHandler responseHandler, const SettingsInit& init = {}) {
        return _engineImpl->Send(url, HttpMethod::Post, std::move(responseHandler), init);
    }
    WebRequest Put(const std::string& url, ResponseHandler responseHandler, const SettingsInit& init = {}) {
        return _engineImpl->Send(url, HttpMethod::Put, std::move(responseHandler), init);
    }

    IWebRequestManagerImpl& GetImplementation() { return *_engineImpl; }

private:
    std::unique_ptr<IWebRequestManagerImpl> _engineImpl;
};

}  // namespace Orvex::Web
