#pragma once
// An analytics group that records the level scripts' tutorial events and
// gifts and ignores everything else.

#include "analytics/core/IGameAnalyticsGroup.h"

#include <string>
#include <vector>

namespace story_test {

using namespace analytics;

class RecordingAnalytics final : public analytics::IGameAnalyticsGroup {
public:
    void TutorialStart(const std::string& type) override { events.push_back("start " + type); }
    void TutorialStep(const std::string& type, int step) override { events.push_back("step " + type + " " + std::to_string(step)); }
    void TutorialComplete(const std::string& type) override { events.push_back("complete " + type); }
    void ItemForFree(analytics::EAnalyticsItemType item, int count, core::EBuyItemReason reason) override {
        events.push_back("free " + std::to_string(static_cast<int>(item)) + " x" + std::to_string(count) + " reason " +
                         std::to_string(static_cast<int>(reason)));
    }
    void FirstInteractionLoaded() override { events.push_back("first loaded"); }
    void ScreenVisit(analytics::EScreenType screen) override {
        events.push_back("visit " + std::to_string(static_cast<int>(screen)));
    }
    void ScreenSpentTime(analytics::EScreenType screen, int seconds) override {
        events.push_back("spent " + std::to_string(static_cast<int>(screen)) + " " + std::to_string(seconds));
    }

    void FirstInteractionLevelStarted() override {}
    void TaskCancelled(int) override {}
    void SavesConflict(const std::string&) override {}
    void ItemPurchase(EAnalyticsItemType, int, int) override {}
    void ItemSpent(EAnalyticsItemType) override {}
    void DownloadWindowOpened(ui::LevelPackType, const std::string&) override {}
    void DownloadWindowClosed(const std::string&, ui::LevelPackType, const std::string&, const std::string&) override {}
    void DownloadFinished(double, ui::LevelPackType, const std::string&, const std::string&, const std::string&) override {}
    void DownloadQuit(ui::LevelPackType, double, const std::string&, const std::string&, const std::string&,
                      const std::string&) override {}
    void PurchaseEnergy(float, int) override {}
    void PreviousLevelLosed(int, const BoosterUsedInfo&, const BonusUsedInfo&, int, int, int) override {}
    void ChallengeLevelLosed(int, int, const BoosterUsedInfo&, const BonusUsedInfo&, int, int, int, int, int, int, int, bool, int, int, int, bool, bool, int, const TimeBoosterUsedInfo&, int, int, int) override {}
    void LevelLosed(int, const BoosterUsedInfo&, const BonusUsedInfo&, int, int, int, int, int, int, bool, int, float, int, int, int, int, bool, bool, int, const TimeBoosterUsedInfo&, int) override {}
    void LevelCustomLosed(int, const BoosterUsedInfo&, const BonusUsedInfo&, int, int, int, int, int, int, bool, int, float, int, int, int, int, bool, bool, int, const TimeBoosterUsedInfo&, const CustomEventData&) override {}
    void EventLevelLosed(int, const BoosterUsedInfo&, const BonusUsedInfo&, int, int, int, int, int, int, bool, int, float, int, const std::string&, const std::string&, int, int, int, int, bool, bool, int, bool, int, int) override {}
    void PreviousLevelWon(int, const BoosterUsedInfo&, const BonusUsedInfo&, int, int, int, int, int, int, int, bool) override {}
    void LevelWon(int, const BoosterUsedInfo&, const BonusUsedInfo&, int, int, int, int, int, int, int, int, int, bool, int, int, int, float, int, int, int, int, bool, bool, const TimeBoosterUsedInfo&, int, int, int, int, bool) override {}
    void LevelCustomWon(int, const BoosterUsedInfo&, const BonusUsedInfo&, int, int, int, int, int, int, int, int, int, bool, int, int, int, float, int, int, int, int, bool, bool, const TimeBoosterUsedInfo&, const CustomEventData&, int, int, int, bool) override {}
    void EventLevelWon(int, const BoosterUsedInfo&, const BonusUsedInfo&, int, int, int, int, int, int, int, int, bool, int, int, int, float, const std::string&, const std::string&, int, int, int, int, int, bool, bool, bool, int, int, int, int, bool) override {}
    void ChallengeLevelWon(int, int, const BoosterUsedInfo&, const BonusUsedInfo&, int, int, int, int, int, int, int, int, int, bool, int, int, int, int, int, bool, bool, const TimeBoosterUsedInfo&, int, int, int, int, int, bool) override {}

    std::vector<std::string> events;
};

}  // namespace story_test
