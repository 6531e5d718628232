#pragma once
// The analytics operations the game reports, forwarded to every sink.
// Parameters are in the order the sinks expect them.

#include "analytics/BonusUsedInfo.h"
#include "analytics/BoosterUsedInfo.h"
#include "analytics/CustomLevelAnalytics.h"
#include "analytics/EChangeOwnerReason.h"
#include "analytics/EAnalyticsItemType.h"
#include "analytics/EScreenType.h"
#include "analytics/RevenueEventData.h"
#include "analytics/TimeBoosterUsedInfo.h"
#include "core/enums/ChestSetItemType.h"
#include "core/enums/EBuyItemReason.h"
#include "meta/store/AdSignal.h"
#include "meta/store/PremiumProduct.h"
#include "meta/store/purchases/BuyRequestFailureReason.h"
#include "ui/windows/level/LoadingPackSignal.h"
#include "ui/windows/settings/RateAnswers.h"

#include <cstdint>
#include <exception>
#include <map>
#include <string>
#include <vector>

namespace analytics {

enum class EFBConnectionResult : int { Success = 0, Fail = 1 };

class IGameAnalyticsGroup {
public:
    virtual ~IGameAnalyticsGroup() = default;
    // The level scripts' tutorial events and gifts, and the end of the
    // first intro comics. Sinks that do not report them keep these empty.
    virtual void TutorialStart(const std::string& tutorialType) { (void)tutorialType; }
    virtual void TutorialStep(const std::string& tutorialType, int stepIndex) { (void)tutorialType, (void)stepIndex; }
    virtual void TutorialComplete(const std::string& tutorialType) { (void)tutorialType; }
    virtual void ItemForFree(EAnalyticsItemType itemType, int count, core::EBuyItemReason reason) {
        (void)itemType, (void)count, (void)reason;
    }
    virtual void FirstInteractionLoaded() {}
    // The windows' reports; sinks that do not report them keep these empty.
    // A screen was opened; how long it stayed open, in whole seconds.
    virtual void ScreenVisit(EScreenType screenType) { (void)screenType; }
    virtual void ScreenSpentTime(EScreenType screenType, int seconds) { (void)screenType, (void)seconds; }
    // The rewards of an opened resources chest, summed by kind.
    virtual void ResourceChestRewardReceived(const std::map<EAnalyticsItemType, int>& items) { (void)items; }
    // The win window: the full win-star chest was claimed (summed count per
    // kind); double coins paid `coins` on the 1-based level.
    virtual void WinStarChestRewardReceived(const std::map<EAnalyticsItemType, int>& items) { (void)items; }
    virtual void DoubleTheReward(int level, int coins) { (void)level, (void)coins; }
    // A rewarded ad's show failed: where, the failure's numeric code (0 when
    // it carries none) and its message.
    virtual void AdException(meta::EAdPlacement placement, std::int32_t exceptionId, const std::string& reason) {
        (void)placement, (void)exceptionId, (void)reason;
    }
    // The rate prompts' answers: the older prompt (rating and what the
    // feedback window did), the star prompt (rating, occasion, stars).
    virtual void RateV3(ui::ERating rating, ui::EReview review) { (void)rating, (void)review; }
    virtual void RateV4(ui::ERating rating, ui::ERateTrigger trigger, std::int32_t stars) {
        (void)rating, (void)trigger, (void)stars;
    }
    virtual void SupportButtonClick(int level) { (void)level; }
    // A promotion of another game became known (its id, this game's code).
    virtual void PromoButtonEnabled(const std::string& promoId, const std::string& project) {
        (void)promoId, (void)project;
    }
    virtual void PrivacyButtonClick() {}
    // A social log-in or log-out succeeded, with the name of its kind.
    virtual void SaveConnection(const std::string& authenticationType) { (void)authenticationType; }
    virtual void SaveDisconnection(const std::string& authenticationType) { (void)authenticationType; }
    // The Facebook log-in window's connection: its outcome and the first-log-in gift.
    virtual void FBConnection(EFBConnectionResult result, int giftCount) { (void)result, (void)giftCount; }
    // Clans: a new owner (clan name, his name, why); a member banned (clan
    // name, his name); help given, with the coins it earned.
    virtual void TeamLeaderChanged(const std::string& teamName, const std::string& newLeaderName,
                                   EChangeOwnerReason reason) {
        (void)teamName, (void)newLeaderName, (void)reason;
    }
    virtual void TeamPlayerKicked(const std::string& teamName, const std::string& name) { (void)teamName, (void)name; }
    virtual void SendTeamHelp(std::int32_t currencyAdded) { (void)currencyAdded; }
    // The player asked his clan for lives.
    virtual void RequestTeamHelp() {}
    // The store: the first real-money purchase, each one received (with the
    // sale's name, empty for none, and its price in dollars), its revenue, a
    // failed one, a desktop content grant, a restore's result, and the crash
    // report's keys and errors of the purchase wrapper.
    virtual void FirstPurchase() {}
    virtual void InAppPurchaseReceived(const meta::PremiumProduct& product, const std::string& saleName, float price) {
        (void)product, (void)saleName, (void)price;
    }
    virtual void LogRevenue(const RevenueEventData& data) { (void)data; }
    virtual void InAppError(meta::BuyRequestFailureReason reason) { (void)reason; }
    virtual void DLCPurchased(const std::string& contentId) { (void)contentId; }
    virtual void RestorePurchases(bool result) { (void)result; }
    virtual void SetCrashlyticsCustomKey(const std::string& key, const std::string& value) { (void)key, (void)value; }
    virtual void LogException(const std::exception& error) { (void)error; }
    // The player's very first level start.
    virtual void FirstInteractionLevelStarted() = 0;
    // The player cancelled a task (a second tap or the cancel bonus).
    virtual void TaskCancelled(int levelNumber) = 0;
    // The player chose a side in a save conflict: "device" for the device's
    // save, else the channel of the cloud save taken (the sinks' event
    // "saves_conflict" with the parameter "channel").
    virtual void SavesConflict(const std::string& channel) = 0;
    // Coin purchases: items bought (count of them, price in coins), an item
    // used, and a refill of the lives (seconds to the next life, price).
    virtual void ItemPurchase(EAnalyticsItemType itemType, int count, int price) = 0;
    virtual void ItemSpent(EAnalyticsItemType itemType) = 0;
    // The level-pack download window: opened (the pack kind, where the
    // download comes from); closed while the download runs (the share loaded
    // in percent as "0.0" text); a download ended after `time` seconds; the
    // app went to the background during one. `source` is the pack source's
    // name, `error` the download's last error text.
    virtual void DownloadWindowOpened(ui::LevelPackType levelPackType, const std::string& path) = 0;
    virtual void DownloadWindowClosed(const std::string& loaded, ui::LevelPackType levelPackType,
                                      const std::string& path, const std::string& error) = 0;
    virtual void DownloadFinished(double time, ui::LevelPackType levelPackType, const std::string& source,
                                  const std::string& path, const std::string& error) = 0;
    virtual void DownloadQuit(ui::LevelPackType levelPackType, double time, const std::string& loaded,
                              const std::string& source, const std::string& path, const std::string& error) = 0;
    virtual void PurchaseEnergy(float timeToRestore, int price) = 0;

    virtual void PreviousLevelLosed(int levelNumber, const BoosterUsedInfo& boosterUsedInfo,
                                    const BonusUsedInfo& bonusUsedInfo, int boostsExtraTimeUsed, int progress,
                                    int timeAssist) = 0;
    virtual void ChallengeLevelLosed(int levelNumber, int levelSerialNumber, const BoosterUsedInfo& boosterUsedInfo,
                                     const BonusUsedInfo& bonusUsedInfo, int boostsExtraTimeUsed, int progress,
                                     int timeAssist, int actions, int difficulty, int hard, int baseBuildingState,
                                     bool adBoostUsed, int boostPreLevelUsed, int boostOnLevelUsed, int boostUsed,
                                     bool eventStrike5, bool eventKeys, int goalsLeft,
                                     const TimeBoosterUsedInfo& timeBoosterUsedInfo, int levelTime,
                                     int extraTimeTotalPrice, int attempt) = 0;
    virtual void LevelLosed(int levelNumber, const BoosterUsedInfo& boosterUsedInfo, const BonusUsedInfo& bonusUsedInfo,
                            int boostsExtraTimeUsed, int progress, int timeAssist, int actions, int hard,
                            int baseBuildingState, bool adBoostUsed, int attempt, float firstBoosterTime,
                            int firstBoosterCloseness, int boostPreLevelUsed, int boostOnLevelUsed, int boostUsed,
                            bool eventStrike5, bool eventKeys, int goalLeft,
                            const TimeBoosterUsedInfo& timeBoosterUsedInfo, int extraTimeTotalPrice) = 0;
    virtual void LevelCustomLosed(int levelNumber, const BoosterUsedInfo& boosterUsedInfo,
                                  const BonusUsedInfo& bonusUsedInfo, int boostsExtraTimeUsed, int progress,
                                  int timeAssist, int actions, int hard, int baseBuildingState, bool adBoostUsed,
                                  int attempt, float firstBoosterTime, int firstBoosterCloseness,
                                  int boostPreLevelUsed, int boostOnLevelUsed, int boostUsed, bool eventStrike5,
                                  bool eventKeys, int goalLeft, const TimeBoosterUsedInfo& timeBoosterUsedInfo,
                                  const CustomEventData& customEvent) = 0;
    virtual void EventLevelLosed(int levelNumber, const BoosterUsedInfo& boosterUsedInfo,
                                 const BonusUsedInfo& bonusUsedInfo, int boostsExtraTimeUsed, int progress,
                                 int timeAssist, int actions, int hard, int baseBuildingState, bool adBoostUsed,
                                 int attempt, float firstBoosterTime, int firstBoosterCloseness,
                                 const std::string& eventConfig, const std::string& eventId, int eventAttempt,
                                 int boostPreLevelUsed, int boostOnLevelUsed, int boostUsed, bool eventStrike5,
                                 bool eventKeys, int goalLeft, bool eventHalloween, int levelTime,
                                 int extraTimeTotalPrice) = 0;
    virtual void PreviousLevelWon(int levelNumber, const BoosterUsedInfo& boosterUsedInfo,
                                  const BonusUsedInfo& bonusUsedInfo, int boostsExtraTimeUsed, int star, int timeLeft,
                                  int timeLeftWithReward, int timeToLoseStar, int timeAssist, int levelTime,
                                  bool isLike) = 0;
    virtual void LevelWon(int levelNumber, const BoosterUsedInfo& boosterUsedInfo, const BonusUsedInfo& bonusUsedInfo,
                          int boostsExtraTimeUsed, int timeLeft, int timeLeftWithReward, int timeAssist, int levelTime,
                          int actions, int hard, int baseBuildingState, int currencyAdded, bool adBoostUsed,
                          int attempt, int userTime, int platformTime, float firstBoosterTime,
                          int firstBoosterCloseness, int boostPreLevelUsed, int boostOnLevelUsed, int boostUsed,
                          bool eventStrike5, bool eventKeys, const TimeBoosterUsedInfo& timeBoosterUsedInfo,
                          int extraTimeTotalPrice, int star, int foods, int tools, bool isLike) = 0;
    virtual void LevelCustomWon(int levelNumber, const BoosterUsedInfo& boosterUsedInfo,
                                const BonusUsedInfo& bonusUsedInfo, int boostsExtraTimeUsed, int timeLeft,
                                int timeLeftWithReward, int timeAssist, int levelTime, int actions, int hard,
                                int baseBuildingState, int currencyAdded, bool adBoostUsed, int attempt, int userTime,
                                int platformTime, float firstBoosterTime, int firstBoosterCloseness,
                                int boostPreLevelUsed, int boostOnLevelUsed, int boostUsed, bool eventStrike5,
                                bool eventKeys, const TimeBoosterUsedInfo& timeBoosterUsedInfo,
                                const CustomEventData& customEvent, int star, int foods, int tools, bool isLike) = 0;
    virtual void EventLevelWon(int levelNumber, const BoosterUsedInfo& boosterUsedInfo,
                               const BonusUsedInfo& bonusUsedInfo, int boostsExtraTimeUsed, int timeLeft,
                               int timeAssist, int levelTime, int actions, int hard, int baseBuildingState,
                               int currencyAdded, bool adBoostUsed, int attempt, int userTime, int platformTime,
                               float firstBoosterTime, const std::string& eventConfig, const std::string& eventId,
                               int firstBoosterCloseness, int eventAttempt, int boostPreLevelUsed,
                               int boostOnLevelUsed, int boostUsed, bool eventStrike5, bool eventKeys,
                               bool eventHalloween, int extraTimeTotalPrice, int star, int foods, int tools,
                               bool isLike) = 0;
    virtual void ChallengeLevelWon(int levelNumber, int levelSerialNumber, const BoosterUsedInfo& boosterUsedInfo,
                                   const BonusUsedInfo& bonusUsedInfo, int boostExtraTimeUsed, int timeLeft,
                                   int timeLeftWithReward, int timeAssist, int levelTime, int actions, int difficulty,
                                   int hard, int baseBuildingState, bool adBoostUsed, int userTime, int platformTime,
                                   int boostPreLevelUsed, int boostOnLevelUsed, int boostUsed, bool eventStrike5,
                                   bool eventKeys, const TimeBoosterUsedInfo& timeBoosterUsedInfo,
                                   int extraTimeTotalPrice, int attempt, int star, int foods, int tools,
                                   bool isLike) = 0;
};

// One reported operation: its name and its arguments as text, in order.
struct AnalyticsReport {
    std::string Operation;
    std::vector<std::string> Values;
};

// Stand-in until analytics is built: records every report. Records print as
// "{A,B}" (booster sets), "{Bonus:uses}" (bonus tables) and "{key=value}"
// (custom data), with " $price" when a price is set; floats in their
// shortest exact form.
class LocalGameAnalyticsGroup final : public IGameAnalyticsGroup {
public:
    void FirstInteractionLevelStarted() override { ++firstInteractionLevelStarted; }
    void TaskCancelled(int levelNumber) override { taskCancelledLevels.push_back(levelNumber); }
    void SavesConflict(const std::string& channel) override { reports.push_back({"SavesConflict", {channel}}); }
    void PromoButtonEnabled(const std::string& promoId, const std::string& project) override {
        reports.push_back({"PromoButtonEnabled", {promoId, project}});
    }
    void ScreenVisit(EScreenType screenType) override;
    void ScreenSpentTime(EScreenType screenType, int seconds) override;
    void ResourceChestRewardReceived(const std::map<EAnalyticsItemType, int>& items) override;
    void WinStarChestRewardReceived(const std::map<EAnalyticsItemType, int>& items) override;
    void DoubleTheReward(int level, int coins) override {
        reports.push_back({"DoubleTheReward", {std::to_string(level), std::to_string(coins)}});
    }
    void AdException(meta::EAdPlacement placement, std::int32_t exceptionId, const std::string& reason) override;
    void RateV3(ui::ERating rating, ui::EReview review) override;
    void RateV4(ui::ERating rating, ui::ERateTrigger trigger, std::int32_t stars) override;
    void SupportButtonClick(int level) override;
    void PrivacyButtonClick() override { reports.push_back({"PrivacyButtonClick", {}}); }
    void SaveConnection(const std::string& authenticationType) override {
        reports.push_back({"SaveConnection", {authenticationType}});
    }
    void SaveDisconnection(const std::string& authenticationType) override {
        reports.push_back({"SaveDisconnection", {authenticationType}});
    }
    void FBConnection(EFBConnectionResult result, int giftCount) override {
        reports.push_back({"FBConnection", {std::to_string(static_cast<int>(result)), std::to_string(giftCount)}});
    }
    void TeamLeaderChanged(const std::string& teamName, const std::string& newLeaderName,
                           EChangeOwnerReason reason) override {
        reports.push_back({"TeamLeaderChanged", {teamName, newLeaderName, core::EnumToString(reason)}});
    }
    void TeamPlayerKicked(const std::string& teamName, const std::string& name) override {
        reports.push_back({"TeamPlayerKicked", {teamName, name}});
    }
    void SendTeamHelp(std::int32_t currencyAdded) override {
        reports.push_back({"SendTeamHelp", {std::to_string(currencyAdded)}});
    }
    void RequestTeamHelp() override { reports.push_back({"RequestTeamHelp", {}}); }
    void ItemPurchase(EAnalyticsItemType itemType, int count, int price) override;
    void ItemSpent(EAnalyticsItemType itemType) override;
    void FirstPurchase() override { reports.push_back({"FirstPurchase", {}}); }
    // Product id, sale name, price.
    void InAppPurchaseReceived(const meta::PremiumProduct& product, const std::string& saleName, float price) override;
    // Store id, product, quantity, from market, sale, coefficient, verified, price, currency; never the receipt.
    void LogRevenue(const RevenueEventData& data) override;
    void InAppError(meta::BuyRequestFailureReason reason) override;
    void DLCPurchased(const std::string& contentId) override { reports.push_back({"DLCPurchased", {contentId}}); }
    void RestorePurchases(bool result) override;
    void SetCrashlyticsCustomKey(const std::string& key, const std::string& value) override {
        reports.push_back({"SetCrashlyticsCustomKey", {key, value}});
    }
    void LogException(const std::exception& error) override { reports.push_back({"LogException", {error.what()}}); }
    void DownloadWindowOpened(ui::LevelPackType levelPackType, const std::string& path) override;
    void DownloadWindowClosed(const std::string& loaded, ui::LevelPackType levelPackType, const std::string& path,
                              const std::string& error) override;
    void DownloadFinished(double time, ui::LevelPackType levelPackType, const std::string& source,
                          const std::string& path, const std::string& error) override;
    void DownloadQuit(ui::LevelPackType levelPackType, double time, const std::string& loaded,
                      const std::string& source, const std::string& path, const std::string& error) override;
    void PurchaseEnergy(float timeToRestore, int price) override;

    void PreviousLevelLosed(int levelNumber, const BoosterUsedInfo& boosterUsedInfo, const BonusUsedInfo& bonusUsedInfo,
                            int boostsExtraTimeUsed, int progress, int timeAssist) override;
    void ChallengeLevelLosed(int levelNumber, int levelSerialNumber, const BoosterUsedInfo& boosterUsedInfo,
                             const BonusUsedInfo& bonusUsedInfo, int boostsExtraTimeUsed, int progress, int timeAssist,
                             int actions, int difficulty, int hard, int baseBuildingState, bool adBoostUsed,
                             int boostPreLevelUsed, int boostOnLevelUsed, int boostUsed, bool eventStrike5,
                             bool eventKeys, int goalsLeft, const TimeBoosterUsedInfo& timeBoosterUsedInfo,
                             int levelTime, int extraTimeTotalPrice, int attempt) override;
    void LevelLosed(int levelNumber, const BoosterUsedInfo& boosterUsedInfo, const BonusUsedInfo& bonusUsedInfo,
                    int boostsExtraTimeUsed, int progress, int timeAssist, int actions, int hard, int baseBuildingState,
                    bool adBoostUsed, int attempt, float firstBoosterTime, int firstBoosterCloseness,
                    int boostPreLevelUsed, int boostOnLevelUsed, int boostUsed, bool eventStrike5, bool eventKeys,
                    int goalLeft, const TimeBoosterUsedInfo& timeBoosterUsedInfo, int extraTimeTotalPrice) override;
    void LevelCustomLosed(int levelNumber, const BoosterUsedInfo& boosterUsedInfo, const BonusUsedInfo& bonusUsedInfo,
                          int boostsExtraTimeUsed, int progress, int timeAssist, int actions, int hard,
                          int baseBuildingState, bool adBoostUsed, int attempt, float firstBoosterTime,
                          int firstBoosterCloseness, int boostPreLevelUsed, int boostOnLevelUsed, int boostUsed,
                          bool eventStrike5, bool eventKeys, int goalLeft,
                          const TimeBoosterUsedInfo& timeBoosterUsedInfo, const CustomEventData& customEvent) override;
    void EventLevelLosed(int levelNumber, const BoosterUsedInfo& boosterUsedInfo, const BonusUsedInfo& bonusUsedInfo,
                         int boostsExtraTimeUsed, int progress, int timeAssist, int actions, int hard,
                         int baseBuildingState, bool adBoostUsed, int attempt, float firstBoosterTime,
                         int firstBoosterCloseness, const std::string& eventConfig, const std::string& eventId,
                         int eventAttempt, int boostPreLevelUsed, int boostOnLevelUsed, int boostUsed,
                         bool eventStrike5, bool eventKeys, int goalLeft, bool eventHalloween, int levelTime,
                         int extraTimeTotalPrice) override;
    void PreviousLevelWon(int levelNumber, const BoosterUsedInfo& boosterUsedInfo, const BonusUsedInfo& bonusUsedInfo,
                          int boostsExtraTimeUsed, int star, int timeLeft, int timeLeftWithReward, int timeToLoseStar,
                          int timeAssist, int levelTime, bool isLike) override;
    void LevelWon(int levelNumber, const BoosterUsedInfo& boosterUsedInfo, const BonusUsedInfo& bonusUsedInfo,
                  int boostsExtraTimeUsed, int timeLeft, int timeLeftWithReward, int timeAssist, int levelTime,
                  int actions, int hard, int baseBuildingState, int currencyAdded, bool adBoostUsed, int attempt,
                  int userTime, int platformTime, float firstBoosterTime, int firstBoosterCloseness,
                  int boostPreLevelUsed, int boostOnLevelUsed, int boostUsed, bool eventStrike5, bool eventKeys,
                  const TimeBoosterUsedInfo& timeBoosterUsedInfo, int extraTimeTotalPrice, int star, int foods,
                  int tools, bool isLike) override;
    void LevelCustomWon(int levelNumber, const BoosterUsedInfo& boosterUsedInfo, const BonusUsedInfo& bonusUsedInfo,
                        int boostsExtraTimeUsed, int timeLeft, int timeLeftWithReward, int timeAssist, int levelTime,
                        int actions, int hard, int baseBuildingState, int currencyAdded, bool adBoostUsed, int attempt,
                        int userTime, int platformTime, float firstBoosterTime, int firstBoosterCloseness,
                        int boostPreLevelUsed, int boostOnLevelUsed, int boostUsed, bool eventStrike5, bool eventKeys,
                        const TimeBoosterUsedInfo& timeBoosterUsedInfo, const CustomEventData& customEvent, int star,
                        int foods, int tools, bool isLike) override;
    void EventLevelWon(int levelNumber, const BoosterUsedInfo& boosterUsedInfo, const BonusUsedInfo& bonusUsedInfo,
                       int boostsExtraTimeUsed, int timeLeft, int timeAssist, int levelTime, int actions, int hard,
                       int baseBuildingState, int currencyAdded, bool adBoostUsed, int attempt, int userTime,
                       int platformTime, float firstBoosterTime, const std::string& eventConfig,
                       const std::string& eventId, int firstBoosterCloseness, int eventAttempt, int boostPreLevelUsed,
                       int boostOnLevelUsed, int boostUsed, bool eventStrike5, bool eventKeys, bool eventHalloween,
                       int extraTimeTotalPrice, int star, int foods, int tools, bool isLike) override;
    void ChallengeLevelWon(int levelNumber, int levelSerialNumber, const BoosterUsedInfo& boosterUsedInfo,
                           const BonusUsedInfo& bonusUsedInfo, int boostExtraTimeUsed, int timeLeft,
                           int timeLeftWithReward, int timeAssist, int levelTime, int actions, int difficulty, int hard,
                           int baseBuildingState, bool adBoostUsed, int userTime, int platformTime,
                           int boostPreLevelUsed, int boostOnLevelUsed, int boostUsed, bool eventStrike5,
                           bool eventKeys, const TimeBoosterUsedInfo& timeBoosterUsedInfo, int extraTimeTotalPrice,
                           int attempt, int star, int foods, int tools, bool isLike) override;

    int firstInteractionLevelStarted = 0;
    std::vector<int> taskCancelledLevels;
    // The level results, save conflicts, pack downloads and the windows'
    // reports, in the order reported (enumerations by name, the chest's
    // items as "Kind=count").
    std::vector<AnalyticsReport> reports;
};

}  // namespace analytics
