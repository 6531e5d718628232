#pragma once
// Follows the six external user-id properties: a new value marks the
// server's user id dirty (the next batch tells the server) and raises the
// run's revision; the server's answer assigns a new id through
// AssignNewUserId, which then calls the owner's callback.

#include <functional>
#include <set>
#include <string>

#include "analytics/publisher/CustomAnalyticsSettings.h"

namespace Orvex::Analytics::Custom {

class AnalyticsStateManager;

class UserIdTracker {
public:
    using UserIdChangedCallback = std::function<void(const std::string& userId)>;

    UserIdTracker(const CustomAnalyticsSettings& settings, AnalyticsStateManager& stateManager,
                  UserIdChangedCallback onUserIdChanged);

    void TryMarkUserIdAsDirty(const std::string& propertyName, const std::string& propertyValue);
    void AssignNewUserId(const std::string& userId);

private:
    const std::set<std::string> _externalUserIdProperties;
    const CustomAnalyticsSettings& _settings;
    AnalyticsStateManager& _stateManager;
    UserIdChangedCallback _onUserIdChangedCallback;
};

}  // namespace Orvex::Analytics::Custom
