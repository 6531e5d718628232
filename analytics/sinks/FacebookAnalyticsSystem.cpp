/*
 * Reports a narrow choice of game events to the social network's client. Events end in
 * LogEventInternal, which drops them while the client isn't initialised and otherwise passes the
 * name with its parameters as JSON. Of the level events just two particular wins are sent. The
 * remaining handlers are mostly empty, so the calls are accepted without any report.
 */
#include "analytics/sinks/FacebookAnalyticsSystem.h"

#include "analytics/sinks/AnalyticsJson.h"
#include "platform/json/Json.h"
#include "platform/social/SocialNetworkSdk.h"

namespace analytics {

// The base class gets the shared context, save manager and remote settings; this class adds just
// the client. It is held by reference and must outlive the sink.
FacebookAnalyticsSystem::FacebookAnalyticsSystem(AnalyticsGlobalContext& analyticsGlobalContext,
                                                 save::ISaveManager& saveManager,
                                                 online::IRemoteSettingsManager& remoteSettingsManager,
                                                 platform::social::ISocialNetworkSdk& socialNetwork)
    : GenericAnalyticsSystem(analyticsGlobalContext, saveManager, remoteSettingsManager),
      _socialNetwork(socialNetwork) {}

void FacebookAnalyticsSystem::LogEventInternal(std::string_view eventName, const ParameterMap* parameters) {
    // Events that arrive before the client is initialised are dropped, not kept for later. The
    // state is asked anew for each event, so reporting begins by itself once the client is up.
    if (!_socialNetwork.IsInitialized()) return;
    // An event without parameters is sent with a null pointer, which keeps it distinct from an
    // event whose parameter map is present but empty. The second argument is left unset in both
    // cases.
    if (parameters == nullptr) {
        _socialNetwork.LogAppEvent(std::string(eventName), std::nullopt, nullptr);
        return;
    }
    // The JSON object is a local and the client is given its address, so it is valid for the
    // length of that call and gone when this method returns.
    const platform::json::Json json = ToJson(*parameters);
    _socialNetwork.LogAppEvent(std::string(eventName), std::nullopt, &json);
}

// Wins of level 15 and level 30 are reported, as "level_15_won" and "level_30_won"; other levels
// send nothing. The list differs from AppsFlyerAnalyticsSystem, which reports 30 but not 15 and
// goes on with 60, 90 and further multiples, so a change to one sink's milestones doesn't carry
// over to the other.
void FacebookAnalyticsSystem::LevelWon(int levelNumber, const BoosterUsedInfo&, const BonusUsedInfo&, int, int, int,
                                       int, int, int, int, int, int, bool, int, int, int, float, int, int, int, int,
                                       bool, bool, const TimeBoosterUsedInfo&, int, int, int, int, bool) {
    if (levelNumber != 15 && levelNumber != 30) return;
    // Sent without parameters: the level is told by the event name alone, and the other arguments
    // of the win are not passed on.
    LogEvent("level_" + std::to_string(levelNumber) + "_won", nullptr);
}

void FacebookAnalyticsSystem::LogRevenue(const RevenueEventData&) { (void)_socialNetwork.IsInitialized(); }

// The empty bodies from here on take the call and send nothing to the social network. A new report
// belongs in the matching body and should go through LogEvent, as LevelWon does, so that it
// reaches the initialisation check in LogEventInternal.
void FacebookAnalyticsSystem::ScreenVisit(EScreenType) {}
void FacebookAnalyticsSystem::ScreenSpentTime(EScreenType, int) {}
void FacebookAnalyticsSystem::LevelStart(int, const BoosterUsedInfo&, int, EUsedRecommendedBoosterStatus, bool, int, int, int, int, bool, bool, const TimeBoosterUsedInfo&) {}
void FacebookAnalyticsSystem::LevelLosed(int, const BoosterUsedInfo&, const BonusUsedInfo&, int, int, int, int, int, int, bool, int, float, int, int, int, int, bool, bool, int, const TimeBoosterUsedInfo&, int) {}
void FacebookAnalyticsSystem::LevelQuit(int, const BoosterUsedInfo&, const BonusUsedInfo&, int, int, ELevelQuitReason, int, int, bool, int, int, int, int, int, bool, bool, int, const TimeBoosterUsedInfo&, int) {}
// Calls for previous levels stay silent, including a win of level 15 or 30, since the milestone
// test sits in LevelWon.
void FacebookAnalyticsSystem::PreviousLevelStart(int) {}
void FacebookAnalyticsSystem::PreviousLevelWon(int, const BoosterUsedInfo&, const BonusUsedInfo&, int, int, int, int, int, int, int, bool) {}
void FacebookAnalyticsSystem::PreviousLevelLosed(int, const BoosterUsedInfo&, const BonusUsedInfo&, int, int, int) {}
void FacebookAnalyticsSystem::PreviousLevelQuit(int, const BoosterUsedInfo&, const BonusUsedInfo&, int, int, ELevelQuitReason) {}
void FacebookAnalyticsSystem::LevelDeadlockDetected(int, level::EResourceType) {}
void FacebookAnalyticsSystem::FirstInteractionLoaded() {}
void FacebookAnalyticsSystem::TutorialStart(const std::string&) {}
void FacebookAnalyticsSystem::TutorialStep(const std::string&, int) {}
void FacebookAnalyticsSystem::TutorialComplete(const std::string&) {}
void FacebookAnalyticsSystem::PushNotificationEnable() {}
void FacebookAnalyticsSystem::PushNotificationClick(const std::string&) {}
void FacebookAnalyticsSystem::PushNotificationPlanned(const std::string&) {}
void FacebookAnalyticsSystem::UserSignup(EAuthNetwork) {}
void FacebookAnalyticsSystem::SocialShare(EShareKind, ESocialPlatform, const std::string&, const std::string&) {}
void FacebookAnalyticsSystem::SocialAccept(EShareKind, ESocialPlatform, const std::string&, const std::string&) {}
// Neither a received purchase nor the first one below sends an event from this sink.
void FacebookAnalyticsSystem::InAppPurchaseReceived(const meta::PremiumProduct&, const std::string&, float) {}
void FacebookAnalyticsSystem::FirstPurchase() {}
void FacebookAnalyticsSystem::AdException(meta::EAdPlacement, int, const std::string&) {}
void FacebookAnalyticsSystem::CurrencyForFree(int, core::EBuyItemReason) {}
void FacebookAnalyticsSystem::ItemPurchase(EAnalyticsItemType, int, float) {}
void FacebookAnalyticsSystem::ItemForFree(EAnalyticsItemType, int, core::EBuyItemReason) {}
void FacebookAnalyticsSystem::ItemSpent(EAnalyticsItemType) {}
void FacebookAnalyticsSystem::PurchaseLife(float, float) {}
void FacebookAnalyticsSystem::PurchaseEnergy(float, float) {}
void FacebookAnalyticsSystem::TaskCancelled(int) {}
void FacebookAnalyticsSystem::SupportButtonClick(int) {}
void FacebookAnalyticsSystem::PrivacyButtonClick() {}
void FacebookAnalyticsSystem::NoLifes() {}
void FacebookAnalyticsSystem::NoEnergy() {}
void FacebookAnalyticsSystem::SessionBegin(EAnalyticsSessionBeginType, const std::string&, const std::string&) {}
void FacebookAnalyticsSystem::DailyRewardReceived(int, const AnalyticsItemMap&) {}
void FacebookAnalyticsSystem::TabVisit(app::ETab) {}
void FacebookAnalyticsSystem::StorageLifeUsed(int, int) {}
void FacebookAnalyticsSystem::DoubleTheReward(int, int) {}
// Watched ads are not reported here, whatever the count; AppsFlyerAnalyticsSystem is the sink that
// sends events for them.
void FacebookAnalyticsSystem::AdRewardedVideoWatched(meta::EAdType, meta::EAdPlacement, const std::optional<meta::AppLovinImpressionData>&, const AnalyticsItemMap&, int) {}
void FacebookAnalyticsSystem::AdInterstitialWatched(meta::EAdType, meta::EAdPlacement, const std::optional<meta::AppLovinImpressionData>&) {}
void FacebookAnalyticsSystem::InAppError(meta::BuyRequestFailureReason) {}
void FacebookAnalyticsSystem::SaleChestClick(const std::string&, const std::string&) {}
void FacebookAnalyticsSystem::CreateTeam(const std::string&, bool, int) {}
void FacebookAnalyticsSystem::JoinTeam(const std::string&, const std::string&) {}
void FacebookAnalyticsSystem::LeaveTeam(const std::string&, const std::string&) {}
void FacebookAnalyticsSystem::TeamLeaderChanged(const std::string&, const std::string&, EChangeOwnerReason) {}
void FacebookAnalyticsSystem::TeamPlayerKicked(const std::string&, const std::string&) {}
void FacebookAnalyticsSystem::RequestTeamHelp() {}
void FacebookAnalyticsSystem::SendTeamHelp(int) {}
void FacebookAnalyticsSystem::SendTeamMessage(const std::string&) {}
void FacebookAnalyticsSystem::AdDoubleChestReward(core::EChestType, int) {}
void FacebookAnalyticsSystem::AdBoosterReward(core::BoosterType) {}
// Connecting or disconnecting the account sends no event either, although this sink talks to the
// same network's client.
void FacebookAnalyticsSystem::FBConnection(EFBConnectionResult, int) {}
void FacebookAnalyticsSystem::FBDisconnection() {}

}  // namespace analytics
