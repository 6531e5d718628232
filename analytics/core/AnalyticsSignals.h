#pragma once
// The analytics signals besides the clan and user ones (AnalyticsUserSignals.h)
// and the level progress (save/NeighbourSignals.h). Declared project-wide by
// AnalyticsInstaller.

#include "online/community/LeaderboardSignals.h"
#include "online/community/notifications/LocalNotificationSignals.h"

#include <cstdint>
#include <map>
#include <string>

namespace analytics {

// A new challenge level was generated (the play and challenge buttons).
struct AnalyticsChallengeSerialNumberChangedSignal {};
// Fired by no component; the user properties count it.
struct AnalyticsMessageCountIncreaseSignal {};
// The attribution service delivered its conversion data.
struct AppsFlyerConversionDataReceived {
    std::map<std::string, std::string> Properties;
};
// A remote notification arrived or was opened.
struct RemoteMessageReceived {
    bool NotificationOpened = false;
    std::string NotificationData;
    std::string NotificationTag;
};
// A local notification of the app arrived (its intent data); fired by the
// local-notification system, which defines it.
using LocalNotificationReceived = online::LocalNotificationReceived;
struct FirebaseInitializedSignal {};
// The user properties counted a shown ad.
struct AdWatchedCountUpdated {};
// The player's wallet ran low.
struct LowOnCoinsSignal {};
// Fired by the leaderboard service, which defines it.
using MedalUpdatedSignal = online::MedalUpdatedSignal;

}  // namespace analytics
