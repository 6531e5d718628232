#pragma once
// What the feedback windows read of the versions, the experiments, analytics,
// the network and the backend, until those services answer them.

#include "platform/promise/Promise.h"

#include <string>

namespace ui {

class IFeedbackServices {
public:
    virtual ~IFeedbackServices() = default;
    // The version text without its last dot-separated part.
    virtual std::string GetShortVersion() const = 0;
    // The version tag of the loaded remote settings ("a" when none).
    virtual std::string GetRemoteSettingsVersion() const = 0;
    // The running A/B options, "(a,b)"; empty when none runs.
    virtual std::string GetSupportUrlVersionString() const = 0;
    // The 1-based number of the level being played.
    virtual int GetCurrentLevel() const = 0;
    // The app version differs from the one analytics began with.
    virtual bool IsGameUpdated() const = 0;
    virtual bool IsNetworkAviability() const = 0;
    // Mails subject and body to support through the backend.
    virtual platform::promise::Promise<void> SendFeedbackMail(const std::string& subject, const std::string& body) = 0;
};

}  // namespace ui
