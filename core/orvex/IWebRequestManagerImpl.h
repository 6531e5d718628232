#pragma once
// What does the work behind WebRequestManager: starts one request and returns
// its handle at once; `responseHandler` gets the finished request on the main
// thread. `init`, when given, receives a default settings record and returns
// the one to use.

#include <functional>
#include <string>

#include "core/orvex/HttpMethod.h"
#include "core/orvex/WebRequest.h"
#include "core/orvex/WebRequestSettings.h"
#include "core/orvex/WebResponse.h"

namespace Orvex::Web {

using ResponseHandler = std::function<void(const WebResponse& response)>;
using SettingsInit = std::function<WebRequestSettings(WebRequestSettings settings)>;

class IWebRequestManagerImpl {
public:
    virtual ~IWebRequestManagerImpl() = default;
    virtual WebRequest Send(const std::string& url, HttpMethod method, ResponseHandler responseHandler,
                            const SettingsInit& init) = 0;
};

}  // namespace Orvex::Web
