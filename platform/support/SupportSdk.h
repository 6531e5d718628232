#pragma once
// The customer-support service's SDK as the game calls it: install with the
// app id, the service's domain and the install options, the language of its
// screens, the questions screen with its options, and the device log that
// tickets opened from its screens carry.
//
// Protocol: main thread only. The SDK reports to the game by name, each
// report with one text argument ("didReceiveNotificationCount", "3"): the
// receiver set with SetReceiver gets them on the main thread, never inside
// the call that caused them. A report arriving with no receiver set is
// dropped. Options are JSON objects; nothing the SDK is handed is logged.

#include "platform/json/JsonFwd.h"
#include "platform/support/ISupportDeviceLog.h"

#include <functional>
#include <string>

namespace platform::support {

class ISupportSdk {
public:
    using Receiver = std::function<void(const std::string& name, const std::string& argument)>;

    virtual ~ISupportSdk() = default;
    virtual void Install(const std::string& appId, const std::string& domain, const platform::json::Json& options) = 0;
    // The language code of its screens ("en", "pt-br", ...).
    virtual void SetSDKLanguage(const std::string& languageCode) = 0;
    virtual void ShowFAQs(const platform::json::Json& options) = 0;
    virtual ISupportDeviceLog& DeviceLog() = 0;
    virtual void SetReceiver(Receiver receiver) = 0;
};

}  // namespace platform::support
