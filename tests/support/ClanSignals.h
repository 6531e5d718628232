#pragma once
// Declares on a bus what the clan and help services fire and hear, as their
// installers and neighbours would in the game.

#include "analytics/AnalyticsUserSignals.h"
#include "meta/economy/lives/EnergyStorage.h"
#include "meta/rewards/AchievementEventSignal.h"
#include "online/backend/BackendSignals.h"
#include "online/community/ClansSignals.h"
#include "online/community/ProfileSignals.h"
#include "online/community/SocialSignals.h"
#include "platform/signals/SignalBus.h"

namespace test_support {

inline void DeclareClanSignals(platform::signals::SignalBus& bus) {
    bus.DeclareSignal<online::ChatMessageUpdatedSignal>();
    bus.DeclareSignal<online::PrivateMessageUpdatedSignal>();
    bus.DeclareSignal<online::ChatMessageDeleteSignal>();
    bus.DeclareSignal<online::ClanUpdatedSignal>();
    bus.DeclareSignal<online::TeamUpdatedSignal>();
    bus.DeclareSignal<online::WaitingTeamUpdatedSignal>();
    bus.DeclareSignal<online::LeaderboardUpdatedSignal>();
    bus.DeclareSignal<online::SocialSystemLoginChangedSignal>();
    bus.DeclareSignal<online::FacebookLoginChangedSignal>();
    bus.DeclareSignal<analytics::AnalyticsSetTeamInfoSignal>();
    bus.DeclareSignal<meta::AchievementEventSignal>();
    bus.DeclareSignal<meta::PushEnergyToStorageSignal>();
}

}  // namespace test_support
