#pragma once
// The level-scene window of a time-out: how far each visible goal got, and
// extra time for coins or, when the ad rules allow, for a rewarded ad.
// Closing gives the level up (GameOver; on a five-streak level the streak
// is reset and the game goes on to Menu); while event progress is at stake
// the first close tap only shows the warning bubble. The back key leaves it
// open.
//
// Registered with the level's GameWindowManager; shown with args[0] a
// WindowParams (required). Each show reads the extra-time offer anew: the
// description is written from its designer template with the current
// AbTestTime, and the buy button answers once per show (a second tap during
// the hide charges nothing). A tap on buy or ad means no interstitial on any
// later hide of this window in the level.

#include "platform/engine/objects/CallbackList.h"
#include "platform/tween/Sequence.h"
#include "ui/windows/base/BaseWindow.h"

#include <string>
#include <string_view>
#include <vector>

namespace level {
class GoalManager;
class IncreaseLevelTimeHandler;
class LevelSettingsManager;
class TimeManager;
}  // namespace level
namespace meta {
class IAdSystem;
}
namespace platform::ui {
class Image;
class RectTransform;
class Text;
}  // namespace platform::ui

namespace ui {

class GameWindowManager;
class IFailEventProgress;
class IGameFlow;
class ILevelTimeMarket;
class IPremiumMarketOpener;
class IRewardedAds;
class IUIIconLocator;

class FailWindow : public BaseWindow {
public:
    static constexpr std::string_view ClassName = "FailWindow";

    struct WindowParams {
        // Time-outs in this level scene, this one included.
        int TryCount = 0;
    };

    struct GoalSlotSettings {
        platform::engine::ObjectRef<platform::engine::SceneObject> Slot;
        platform::engine::ObjectRef<platform::ui::Image> Icon;
        platform::engine::ObjectRef<platform::ui::Text> Count;
        platform::engine::ObjectRef<platform::engine::SceneObject> CompleteIcon;
        bool IsValid() const;
    };

    using InjectBase = BaseWindow;
    void Construct(GameWindowManager& gameWindowManager, IGameFlow& gameFlow, level::GoalManager& goalManager,
                   level::LevelSettingsManager& levelSettingsManager, IRewardedAds* rewardedAds,
                   meta::IAdSystem* adSystem, level::IncreaseLevelTimeHandler* increaseLevelTimeHandler,
                   level::TimeManager* timeManager, ILevelTimeMarket& levelTimeMarket,
                   IUIIconLocator* uiIconLocator, IFailEventProgress* eventProgress,
                   IPremiumMarketOpener* premiumMarket);

    void Initialize() override;
    void Dispose() override;
    void OnCloseClick() override;
    bool OnBackButton() override { return false; }

    void OnBuyClick();
    virtual void OnAdRewardClick();
    // Grants the extra time at once, without coins or ad; for automated play.
    void OnBotPromoClick();

    float ExtraTime() const { return _extraTime; }
    const WindowParams& CurrentParams() const { return _currentParams; }
    static float GetExtraTimeValue(int tryCount, int abTestTime);
    static bool IsGoalSlotSettingsValid(const std::vector<GoalSlotSettings>& slots);
    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void OnShowBegin(const std::vector<std::any>& args) override;
    void OnHideBegin() override;

private:
    void LoadingGoals(bool loading);
    void SetGoals();
    void GrantExtraTime();
    void ShowAdErrorDialog();
    bool IsGameplay() const;
    void SetBubbleActive(bool active);

    std::vector<GoalSlotSettings> _goalSlotSettings;
    platform::engine::ObjectRef<UIButton2022> _adButton;
    platform::engine::ObjectRef<UIButton2022> _buyButton;
    platform::engine::ObjectRef<platform::ui::Text> _buyPrice;
    platform::engine::ObjectRef<platform::engine::SceneObject> _goalsTransform;
    platform::engine::ObjectRef<platform::engine::SceneObject> _loadingTransform;
    platform::engine::ObjectRef<platform::ui::Text> _descriptionText;
    platform::engine::ObjectRef<platform::engine::SceneObject> _eventResultBubble;

    GameWindowManager* _gameWindowManager = nullptr;
    IGameFlow* _gameFlow = nullptr;
    level::GoalManager* _goalManager = nullptr;
    level::LevelSettingsManager* _levelSettingsManager = nullptr;
    IRewardedAds* _rewardedAds = nullptr;
    meta::IAdSystem* _adSystem = nullptr;
    level::IncreaseLevelTimeHandler* _increaseLevelTimeHandler = nullptr;
    level::TimeManager* _timeManager = nullptr;
    ILevelTimeMarket* _levelTimeMarket = nullptr;
    IUIIconLocator* _uiIconLocator = nullptr;
    IFailEventProgress* _eventProgress = nullptr;
    IPremiumMarketOpener* _premiumMarket = nullptr;

    platform::tween::Sequence _loadingBarSequence;
    WindowParams _currentParams;
    float _extraTime = 0;
    // The description with its "{0}", as the designer or the localisation wrote it.
    std::string _descriptionTemplate;
    bool _descriptionTemplateRead = false;
    bool _isRewardButtonClicked = false;
    // Set by the offer that ended this show; a further tap before the next show does nothing.
    bool _offerTaken = false;
    int _showSerial = 0;
    std::vector<platform::engine::CallbackToken> _clicks;
};

}  // namespace ui
