#pragma once
// The home screen's daily-reward button: its badge while today's reward is
// waiting, shown while the daily reward is unlocked; a tap opens the daily
// rewards window. The first time a day's reward waits (after any dialogue
// window at start-up closes, and after each level-settings change) the menu
// tutorial "tutorial_daily_rewards_1" points at it once; closing the
// tutorial opens the window.

#include "platform/routines/Routine.h"
#include "platform/signals/SubscriptionToken.h"
#include "ui/menu/HomeScreenButton.h"

namespace app {
class AsyncManager;
}
namespace meta {
class DailyRewardsManager;
}

namespace ui {

class HSDailyRewardButton : public HomeScreenButton {
public:
    static constexpr std::string_view ClassName = "HSDailyRewardButton";
    static constexpr const char* kTutorialId = "tutorial_daily_rewards_1";

    using InjectBase = HomeScreenButton;
    void Construct(meta::DailyRewardsManager* dailyRewardsManager, app::AsyncManager* asyncManager);

    int CountNotifications() const override;
    bool IsAvailable() const override;
    void UpdateState();

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnButtonClick() override;

private:
    platform::routines::Routine UpdateStateWithDelay();

    meta::DailyRewardsManager* _dailyRewardsManager = nullptr;
    app::AsyncManager* _asyncManager = nullptr;
    platform::signals::SubscriptionToken _levelSettings;
};

}  // namespace ui
