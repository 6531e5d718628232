#pragma once
// The level-scene window that closes a won level. One fixed sequence per
// show: the level reward (coins on ordinary levels, the challenge point on
// challenge levels, nothing more on five-streak levels), the time and the
// resources left turned into stars, the earned stars flown into the win
// chest, the chest opened and claimed when full; continue skips the star
// animation, and the last continue closes the window, which stops the win
// music and returns the game to Menu. The back key closes it from any step.
//
// Registered with the level's GameWindowManager; shown with args[0] a
// WindowParams (required). Sound where the plain sequence would not be:
// a second continue tap while the chest rewards fly claims nothing more;
// after a skip, later stars start no collection of their own and the level
// stock is emptied once; a star of capacity 0 takes no share of the
// collection; a star of capacity 0 shows a full bar (no division by zero);
// the collection routines stop with the window's clean-up, as the window's
// own routines do.

#include "platform/engine/objects/CallbackList.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "ui/windows/base/BaseWindow.h"
#include "ui/windows/level/IWinStarChest.h"

#include <string>
#include <string_view>
#include <vector>

namespace analytics {
class AnalyticsGlobalContext;
class AnalyticsLevelContext;
}  // namespace analytics
namespace app {
class AsyncManager;
}
namespace fx {
class FXDroppableItem;
class FXDroppableItemManager;
class FXWin;
}  // namespace fx
namespace level {
class GoalManager;
class ResourceManager;
class TimeManager;
}  // namespace level
namespace meta {
class IEventLevelHandler;
class IEventManager;
class ICoinManager;
class IEnergyManager;
class IBonusManager;
class IBoosterManager;
}  // namespace meta
namespace online {
class INetworkManager;
class IRemoteSettingsManager;
}  // namespace online
namespace save {
class ISaveStorage;
}
namespace platform::anim {
class SkeletonGraphic;
class TrackEntry;
}  // namespace platform::anim
namespace platform::ui {
class CanvasGroup;
class Image;
class Text;
}  // namespace platform::ui

namespace ui {

class EventWheel;
class GameWindowManager;
class IGameFlow;
class IUIIconLocator;
class IRewardedAds;
class UIGameCanvas;
class UIProgressBar;

class WinWindow : public BaseWindow {
public:
    static constexpr std::string_view ClassName = "WinWindow";
    static constexpr int kMaxCoinIcons = 30;

    struct WindowParams {
        int CurrentLevel = 0;
        int Hard = 0;
        int Reward = 0;
    };
    enum class WindowState : int { Default = 0, Challenge = 1, Strike5 = 2 };
    enum class WindowAnimationStep : int {
        Show = 0,
        CollectLevelRewards = 1,
        CollectStars = 2,
        CollectWinChest = 3,
        CollectChestRewards = 4,
        Hide = 5
    };

    struct StarDescription {
        int _maxVolume = 0;
        int _currentVolume = 0;
        platform::tween::Sequence fillSequence;
        platform::tween::Sequence animSequence;
        platform::engine::ObjectRef<platform::engine::SceneObject> RectTransform;
        platform::engine::ObjectRef<platform::ui::Image> LightImage;
        platform::engine::ObjectRef<UIProgressBar> ProgressBar;
        int Resources = 0;
        int Times = 0;
        bool IsFillProcess = false;
        bool IsAnimationProcess = false;

        int MaxVolume() const { return _maxVolume; }
        int Volume() const { return _currentVolume; }
        int FreeSpace() const { return _maxVolume - _currentVolume; }
        bool IsEmpty() const { return _currentVolume == 0; }
        bool IsFull() const { return _currentVolume >= _maxVolume; }
        // 1 for a star without capacity: it is full as it stands.
        float VolumeProgress() const;
        bool IsProgressFull() const;
        bool IsValid() const;

        void SetVolume(int current, int max);
        void SetVolume(int current);
        void Reset();
        void SetProgress(float progress);
        platform::routines::Routine LinearFillStar(float end, float time, bool punchOnUpdate);
        void Punch();
        void Skip();
    };

    struct ItemSlotSettings {
        platform::engine::ObjectRef<platform::engine::SceneObject> Slot;
        platform::engine::ObjectRef<platform::ui::CanvasGroup> CanvasGroup;
        platform::engine::ObjectRef<platform::ui::Image> Icon;
        platform::engine::ObjectRef<platform::ui::Text> Text;
        bool IsValid() const;
    };

    using InjectBase = BaseWindow;
    void Construct(GameWindowManager& gameWindowManager, app::AsyncManager& asyncManager, IGameFlow& gameFlow,
                   UIGameCanvas* gameCanvas, meta::ICoinManager* coinManager, level::GoalManager* goalManager,
                   IWinStarChest* winStarChest, meta::IEnergyManager* energyManager, IRewardedAds* rewardedAds,
                   meta::IBonusManager* bonusManager, meta::IBoosterManager* boosterManager,
                   online::IRemoteSettingsManager* remoteSettingsManager, level::TimeManager* timeManager,
                   level::ResourceManager* resourceManager, fx::FXDroppableItemManager* droppableItemManager,
                   fx::FXWin* fxWin, online::INetworkManager* networkManager,
                   analytics::AnalyticsLevelContext* analyticsLevelContext, meta::IEventManager* eventManager,
                   meta::IEventLevelHandler* eventLevelHandler, IUIIconLocator* iconLocator,
                   analytics::AnalyticsGlobalContext* analyticsGlobalContext);

    void Initialize() override;
    void Dispose() override;
    void Hide() override;

    void OnContinueClick();
    void OnDoubleCoinsClick();
    // The player's answer to "did you like the level": noted for the level's
    // analytics, then the window closes (from any step).
    void OnRateButtonClick(bool like);
    // Fades the top, mid and bottom groups out and the like/dislike layout in.
    // Nothing in the window's own sequence calls it.
    void ShowRateLayout();

    WindowAnimationStep CurrentStep() const { return _currentAnimationStep; }
    WindowState CurrentState() const { return _currentState; }
    int CurrentCoinsValue() const { return _currentCoinsValue; }
    int WinChestItemsCount() const { return _winChestCurrentItemsCount; }
    const std::vector<StarDescription>& Stars() const { return _stars; }
    bool IsStarsInAnimationProcess() const;
    // The continue button takes a tap now: faded in and interactable.
    bool CanContinue() const;

    // The star rule: the points P shared out in array order; the collection
    // effect's resources R and seconds T split over the stars that fill.
    static void FillStars(std::vector<StarDescription>& stars, int points, int resources, int time);
    static bool IsStarDescriptionsValid(const std::vector<StarDescription>* stars);
    static bool IsItemSlotSettingsValid(const std::vector<ItemSlotSettings>* slots);
    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void OnShowBegin(const std::vector<std::any>& args) override;
    void OnShowComplete() override;
    void OnHideComplete() override;

private:
    void SetWindowState(WindowState state);
    void ShowCollectEvent();
    void SetChestItems(const std::vector<ChestSetItem>& items);
    void CollectCoinRewards(int coinsCount, std::function<void()> onComplete);
    void CollectChallengeRewards();
    void CollectStrike5Rewards();
    void OnCollectRewardsComplete();
    void DoubleCoinsAdButton();
    platform::routines::Routine GiveAllStars();
    platform::routines::Routine CollectStars();
    void OnCollectStarsComplete();
    platform::routines::Routine CollectWinChest();
    // The chest routine's end: Hide when the chest is not full (or holds
    // nothing), CollectChestRewards when it is; the continue button fades in.
    void OnCollectWinChestComplete();
    bool IsWinChestFull() const;
    void AnimateCoins(int endValue, float duration, std::function<void()> onComplete = {});
    void ToggleContinueButton(bool visible);
    void ClaimWinChest(const std::vector<ChestSetItem>& items, std::function<void()> onComplete);
    void ClaimRewards(const std::vector<ChestSetItem>& items);
    void RestoreLives(int count);
    std::string GetRewardIcon(core::ChestSetItemType type) const;
    void ShowAdErrorDialog(const std::string& text);
    void FireStarChestCount();
    void PlaySound(int clip);
    // Plays `name` on the chest's track 0; nullptr (and nothing played) when
    // the chest has no skeleton or its skeleton no such animation.
    platform::anim::TrackEntry* PlayChestAnimation(const std::string& name, bool loop);
    void CleanUp();
    save::ISaveStorage* Profile() const;
    platform::engine::Vector3 WorldPosition(const platform::engine::SceneObject* object) const;

    // Designer fields.
    std::vector<StarDescription> _stars;
    std::vector<ItemSlotSettings> _itemSlotSettings;
    platform::engine::ObjectRef<platform::ui::CanvasGroup> _headerCanvasGroup;
    platform::engine::ObjectRef<platform::ui::CanvasGroup> _topCanvasGroup;
    platform::engine::ObjectRef<platform::ui::CanvasGroup> _midCanvasGroup;
    platform::engine::ObjectRef<platform::ui::CanvasGroup> _bottomCanvasGroup;
    platform::engine::ObjectRef<platform::ui::CanvasGroup> _coinsCanvasGroup;
    platform::engine::ObjectRef<platform::ui::Text> _coinsMultiplierValue;
    platform::engine::ObjectRef<platform::ui::Image> _coinsIconImage;
    platform::engine::ObjectRef<platform::ui::Text> _coinsValue;
    platform::engine::ObjectRef<platform::engine::SceneObject> _winChestRectTransform;
    platform::engine::ObjectRef<platform::anim::SkeletonGraphic> _winChestAnimation;
    std::string _winChestIdleAnimationName;
    std::string _winChestOpenAnimationName;
    platform::engine::ObjectRef<UIProgressBar> _winChestProgressBar;
    platform::engine::ObjectRef<platform::ui::CanvasGroup> _winChestProgressBarCanvasGroup;
    platform::engine::ObjectRef<platform::ui::Text> _winChestItemsCount;
    platform::engine::ObjectRef<platform::engine::SceneObject> _winChestStarTargetPoint;
    platform::engine::ObjectRef<UIButton2022> _continueButton;
    platform::engine::ObjectRef<platform::ui::CanvasGroup> _continueButtonCanvasGroup;
    platform::engine::ObjectRef<UIButton2022> _doubleCoinsButton;
    platform::engine::ObjectRef<platform::engine::SceneObject> _chestItemSlots;
    platform::engine::ObjectRef<EventWheel> _strike5EventWheel;
    platform::engine::ObjectRef<platform::ui::CanvasGroup> _strike5EventWheelCanvasGroup;
    platform::engine::ObjectRef<EventWheel> _challengeEventWheel;
    platform::engine::ObjectRef<platform::ui::CanvasGroup> _challengeEventWheelCanvasGroup;
    platform::engine::ObjectRef<platform::engine::SceneObject> _collectEventTransform;
    platform::engine::ObjectRef<platform::ui::Image> _collectEventItemIconImage;
    platform::engine::ObjectRef<platform::ui::Text> _collectEventItemCount;
    platform::engine::ObjectRef<UIButton2022> _rateLikeButton;
    platform::engine::ObjectRef<UIButton2022> _rateDislikeButton;
    platform::engine::ObjectRef<platform::ui::CanvasGroup> _rateLevelCanvasGroup;

    GameWindowManager* _gameWindowManager = nullptr;
    app::AsyncManager* _asyncManager = nullptr;
    IGameFlow* _gameFlow = nullptr;
    UIGameCanvas* _gameCanvas = nullptr;
    meta::ICoinManager* _coinManager = nullptr;
    level::GoalManager* _goalManager = nullptr;
    IWinStarChest* _winStarChest = nullptr;
    meta::IEnergyManager* _energyManager = nullptr;
    IRewardedAds* _rewardedAds = nullptr;
    meta::IBonusManager* _bonusManager = nullptr;
    meta::IBoosterManager* _boosterManager = nullptr;
    online::IRemoteSettingsManager* _remoteSettingsManager = nullptr;
    level::TimeManager* _timeManager = nullptr;
    level::ResourceManager* _resourceManager = nullptr;
    fx::FXDroppableItemManager* _droppableItemManager = nullptr;
    fx::FXWin* _fxWin = nullptr;
    online::INetworkManager* _networkManager = nullptr;
    analytics::AnalyticsLevelContext* _analyticsLevelContext = nullptr;
    meta::IEventManager* _eventManager = nullptr;
    meta::IEventLevelHandler* _eventLevelHandler = nullptr;
    IUIIconLocator* _iconLocator = nullptr;
    analytics::AnalyticsGlobalContext* _analyticsGlobalContext = nullptr;

    WindowParams _windowParams;
    bool _hasParams = false;
    WindowAnimationStep _currentAnimationStep = WindowAnimationStep::Show;
    WindowState _currentState = WindowState::Default;
    int _currentCoinsValue = 0;
    std::vector<ChestSetItem> _winChestRewards;
    platform::routines::RoutineHandle _starsRoutine;
    platform::routines::RoutineHandle _chestRoutine;
    // The collection effects and the star fills the star routines started.
    std::vector<platform::routines::RoutineHandle> _effectRoutines;
    int _winChestCurrentItemsCount = 0;
    int _winChestMaxItemsCount = 0;
    std::vector<fx::FXDroppableItem*> _droppables;
    std::vector<fx::FXDroppableItem*> _coinIcons;
    platform::engine::Vector3 _midLayoutDefaultLocalPosition;
    bool _isSkipAnimations = false;
    bool _stockEmptied = false;
    // Set by the first continue tap of the chest step: the chest is claimed once.
    bool _chestClaimStarted = false;
    platform::tween::Tween _coinsTween;
    platform::tween::Sequence _continueFade;
    platform::tween::Sequence _rateFade;
    std::vector<platform::engine::CallbackToken> _clicks;
};

}  // namespace ui
