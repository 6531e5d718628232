/*
 * Declares an analytics sink that sits below GenericAnalyticsSystem and changes how it answers the
 * hooks called by the game. Control enters through the virtual hooks, and LogEventInternal is the
 * point that takes an event as a name with parameters. LevelWon and LogRevenue stand apart from
 * the long block of silenced hooks, because a win and a revenue report get their own handling. The
 * only data member added here is a reference to the social client, so that client has to exist
 * before the sink and outlive it.
 */
#pragma once
// The social-network sink, the second the installer binds. Events its gate
// passes go to the network's app-event log (name, no value to sum, the
// parameters) while the social client reports itself initialised, and are
// dropped without a trace before that. It keeps two level milestones
// (levels 15 and 30), silences the main-line level flow and most meta
// events, and sends no revenue. Main thread only.

#include "analytics/core/GenericAnalyticsSystem.h"

namespace platform::social {
// A forward declaration is enough, since this header uses the type only by reference; code that
// calls the client needs the full definition.
class ISocialNetworkSdk;
}

namespace analytics {

// Each hook is marked override, so a signature changed in the base stops the build here instead of
// quietly turning a silenced hook into an unrelated method.
class FacebookAnalyticsSystem final : public GenericAnalyticsSystem {
public:
    using Inject = platform::di::Inject<AnalyticsGlobalContext&, save::ISaveManager&, online::IRemoteSettingsManager&,
                                        platform::social::ISocialNetworkSdk&>;
    // The four parameters have the same types and order as the Inject list above, so a dependency
    // added to one belongs in the other too.
    FacebookAnalyticsSystem(AnalyticsGlobalContext& analyticsGlobalContext, save::ISaveManager& saveManager,
                            online::IRemoteSettingsManager& remoteSettingsManager,
                            platform::social::ISocialNetworkSdk& socialNetwork);

    // The name is a view: it need not end in a null character and does not own its text, so code
    // that keeps it or passes it to a C-style call needs its own string. The parameters come by
    // pointer, which leaves room for an event that has none.
    void LogEventInternal(std::string_view eventName, const ParameterMap* parameters) override;
    // Of the main-line level hooks, start, loss and quit are in the silenced block below, while
    // the win is not. Many neighbouring parameters are plain ints, and override compares types but
    // not names, so swapping timeLeft and timeLeftWithReward would still compile. Check the order
    // against the base by hand.
    void LevelWon(int levelNumber, const BoosterUsedInfo& boosterUsedInfo, const BonusUsedInfo& bonusUsedInfo,
                  int boostsExtraTimeUsed, int timeLeft, int timeLeftWithReward, int timeAssist, int levelTime,
                  int actions, int hard, int baseBuildingState, int currencyAdded, bool adBoostUsed, int attempt,
                  int userTime, int platformTime, float firstBoosterTime, int firstBoosterCloseness,
                  int boostPreLevelUsed, int boostOnLevelUsed, int boostUsed, bool eventStrike5, bool eventKeys,
                  const TimeBoosterUsedInfo& timeBoosterUsedInfo, int extraTimeTotalPrice, int star, int foods,
                  int tools, bool isLike) override;
    // The purchase hooks below, InAppPurchaseReceived and FirstPurchase, are silenced as well, so
    // they are no second route for revenue.
    void LogRevenue(const RevenueEventData& revenueEventData) override;

    // Silenced here.
    void ScreenVisit(EScreenType screenType) override;
    // Removing an override from this block does not keep its hook quiet: the class would then
    // inherit the base version.
    void ScreenSpentTime(EScreenType screenType, int screenTime) override;
    void LevelStart(int levelNumber, const BoosterUsedInfo& boosterUsedInfo, int hard,
                     EUsedRecommendedBoosterStatus recommendedBoosterStatus, bool adBoostUsed, int attempt,
                     int timeAssist, int levelTime, int boostPreLevelUsed, bool eventStrike5, bool eventKeys,
                     const TimeBoosterUsedInfo& timeBoosterUsedInfo) override;
    void LevelLosed(int levelNumber, const BoosterUsedInfo& boosterUsedInfo, const BonusUsedInfo& bonusUsedInfo,
                     int boostsExtraTimeUsed, int progress, int timeAssist, int actions, int hard,
                     int baseBuildingState, bool adBoostUsed, int attempt, float firstBoosterTime,
                     int firstBoosterCloseness, int boostPreLevelUsed, int boostOnLevelUsed, int boostUsed,
                     bool eventStrike5, bool eventKeys, int goalLeft, const TimeBoosterUsedInfo& timeBoosterUsedInfo,
                     int extraTimeTotalPrice) override;
    // The order differs from LevelLosed: there timeAssist follows progress, here it follows
    // attempt, and this hook has no hard figure. Arguments copied from one call to the other can
    // therefore compile and still land in the wrong places.
    void LevelQuit(int levelNumber, const BoosterUsedInfo& boosterUsedInfo, const BonusUsedInfo& bonusUsedInfo,
                     int boostsExtraTimeUsed, int progress, ELevelQuitReason quitReason, int actions,
                     int baseBuildingState, bool adBoostUsed, int attempt, int timeAssist, int boostPreLevelUsed,
                     int boostOnLevelUsed, int boostUsed, bool eventStrike5, bool eventKeys, int goalsLeft,
                     const TimeBoosterUsedInfo& timeBoosterUsedInfo, int extraTimeTotalPrice) override;
    // The PreviousLevel hooks mirror start, won, lost and quit, but here the win is silenced too,
    // so a win is treated differently depending on which hook reports it.
    void PreviousLevelStart(int levelNumber) override;
    void PreviousLevelWon(int levelNumber, const BoosterUsedInfo& boosterUsedInfo, const BonusUsedInfo& bonusUsedInfo,
                     int boostsExtraTimeUsed, int star, int timeLeft, int timeLeftWithReward, int timeToLoseStar,
                     int timeAssist, int levelTime, bool isLike) override;
    void PreviousLevelLosed(int levelNumber, const BoosterUsedInfo& boosterUsedInfo, const BonusUsedInfo& bonusUsedInfo,
                     int boostsExtraTimeUsed, int progress, int timeAssist) override;
    void PreviousLevelQuit(int levelNumber, const BoosterUsedInfo& boosterUsedInfo, const BonusUsedInfo& bonusUsedInfo,
                     int boostsExtraTimeUsed, int progress, ELevelQuitReason quitReason) override;
    void LevelDeadlockDetected(int levelNumber, level::EResourceType resourceType) override;
    void FirstInteractionLoaded() override;
    void TutorialStart(const std::string& tutorialType) override;
    void TutorialStep(const std::string& tutorialType, int tutorialStep) override;
    void TutorialComplete(const std::string& tutorialType) override;
    void PushNotificationEnable() override;
    void PushNotificationClick(const std::string& notificationId) override;
    void PushNotificationPlanned(const std::string& notificationId) override;
    void UserSignup(EAuthNetwork network) override;
    // The socialNetwork parameter is an ESocialPlatform value, not the client held in
    // _socialNetwork, although the names differ by one underscore.
    void SocialShare(EShareKind shareType, ESocialPlatform socialNetwork, const std::string& senderId,
                     const std::string& recipientId) override;
    void SocialAccept(EShareKind shareType, ESocialPlatform socialNetwork, const std::string& senderId,
                     const std::string& recipientId) override;
    void InAppPurchaseReceived(const meta::PremiumProduct& product, const std::string& saleName, float price) override;
    void FirstPurchase() override;
    void AdException(meta::EAdPlacement placement, int exceptionId, const std::string& reason) override;
    void CurrencyForFree(int currencyAdded, core::EBuyItemReason reason) override;
    void ItemPurchase(EAnalyticsItemType itemType, int count, float price) override;
    void ItemForFree(EAnalyticsItemType itemType, int count, core::EBuyItemReason reason) override;
    void ItemSpent(EAnalyticsItemType itemType) override;
    void PurchaseLife(float timeToRestore, float price) override;
    void PurchaseEnergy(float timeToRestore, float price) override;
    void TaskCancelled(int level) override;
    void SupportButtonClick(int level) override;
    void PrivacyButtonClick() override;
    void NoLifes() override;
    void NoEnergy() override;
    void SessionBegin(EAnalyticsSessionBeginType type, const std::string& tag, const std::string& data) override;
    void DailyRewardReceived(int day, const AnalyticsItemMap& itemsAdded) override;
    void TabVisit(app::ETab tab) override;
    void StorageLifeUsed(int count, int level) override;
    void DoubleTheReward(int level, int currencyAdded) override;
    // The impression data is optional, so a body added here must handle a watched ad that comes
    // without it.
    void AdRewardedVideoWatched(meta::EAdType adType, meta::EAdPlacement adPlacement,
                     const std::optional<meta::AppLovinImpressionData>& impressionData,
                     const AnalyticsItemMap& reward, int count) override;
    void AdInterstitialWatched(meta::EAdType adType, meta::EAdPlacement adPlacement,
                     const std::optional<meta::AppLovinImpressionData>& impressionData) override;
    void InAppError(meta::BuyRequestFailureReason buyRequestFailureReason) override;
    void SaleChestClick(const std::string& name, const std::string& productId) override;
    void CreateTeam(const std::string& teamName, bool isOpen, int minLevel) override;
    void JoinTeam(const std::string& teamName, const std::string& teamId) override;
    void LeaveTeam(const std::string& teamName, const std::string& teamId) override;
    void TeamLeaderChanged(const std::string& teamName, const std::string& newLeaderName,
                     EChangeOwnerReason changeOwnerResult) override;
    void TeamPlayerKicked(const std::string& teamName, const std::string& kickedName) override;
    void RequestTeamHelp() override;
    void SendTeamHelp(int currencyAdded) override;
    // This hook receives the message text itself, so a body that logged its argument would send
    // team chat to the network.
    void SendTeamMessage(const std::string& message) override;
    void AdDoubleChestReward(core::EChestType chestType, int currencyAdded) override;
    void AdBoosterReward(core::BoosterType boosterType) override;
    void FBConnection(EFBConnectionResult result, int currencyAdded) override;
    void FBDisconnection() override;
private:
    // Borrowed, not owned: the sink never deletes the client and cannot be pointed at another one
    // later. The reference member also rules out assigning one sink to another.
    platform::social::ISocialNetworkSdk& _socialNetwork;
};

}  // namespace analytics
