#pragma once
// Cloud scripts as promises. RunScriptPromise asks the backend to run the
// named script with the data (a JSON object text, or empty for none) and
// resolves with the reply text as it arrived; a failure rejects with
// BrainCloudFailureException. Settled on the main thread.

#include "platform/promise/Promise.h"

#include <string>

namespace online {

class BackendClient;

class BrainCloudScriptExtensions {
public:
    static platform::promise::Promise<std::string> RunScriptPromise(BackendClient& client, const std::string& scriptName,
                                                                    const std::string& data = {});
    // "service_send_mail" with {"subject", "body"}: resolves when the script
    // reports success; otherwise rejects with the whole reply as message.
    static platform::promise::Promise<void> SendFeedbackMailPromise(BackendClient& client, const std::string& subject,
                                                                    const std::string& body);
};

}  // namespace online
