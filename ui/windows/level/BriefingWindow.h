#pragma once
// The level start window of the common manager: level number, goals, a skin
// for hard levels and one slot per pre-level booster. The player selects
// boosters, may take a free booster for a rewarded ad, and starts the level:
// the lives are checked and the game goes to LevelLoading (from the menu
// once this window's hide has ended, after the level's before-level dialogue
// when it has one; after a loss at once).
//
// Shown with an empty array or args[0] a WindowParams; set up afresh from
// the profile and the level settings at every show. Only an ad-granted
// booster outlives a show: it stays selected, and cannot be undone, until a
// level is started from the menu. The ad booster is never one the level
// locks. Whether the advised booster was used is recorded once, when start
// is tapped, before the hide resets the slots.

#include "meta/rewards/IEventManager.h"
#include "core/enums/BoosterType.h"
#include "platform/engine/objects/CallbackList.h"
#include "platform/engine/transform/Vector2.h"
#include "platform/engine/transform/Vector3.h"
#include "platform/routines/RoutineHandle.h"
#include "platform/tween/Sequence.h"
#include "save/enums/ELevelType.h"
#include "ui/windows/base/BaseWindow.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace analytics {
class AnalyticsGlobalContext;
}
namespace app {
class AsyncManager;
}
namespace level {
class LevelSettingsManager;
struct LevelSettings;
}  // namespace level
namespace meta {
class IBoosterManager;
}
namespace platform::ui {
class Image;
class RectTransform;
class Text;
}  // namespace platform::ui

namespace ui {

class BriefingWindowChest;

class BriefingBoosterSlot;
class IBeforeLevelDialogue;
class IBriefingBoosterManager;
class IEnergyCheck;
class IGameFlow;
class IRewardedAds;
class IUIIconLocator;

class BriefingWindow : public BaseWindow {
public:
    static constexpr std::string_view ClassName = "BriefingWindow";

    // The booster last advised for a level; also the profile's record
    // "briefing_recommended_booster".
    struct BriefingRecommendedBooster {
        int Level = -1;
        core::BoosterType BoosterType = core::BoosterType::None;
    };

    struct WindowParams {
        bool IsChallenge = false;
        std::optional<BriefingRecommendedBooster> RecommendedBooster;
        int HeaderLevelNumber = 0;
    };

    struct BriefingWindowSkin {
        int Hard = 0;
        std::string WindowBackground;
        std::string CloseImage;
        std::string HeaderMaterial;
    };

    using InjectBase = BaseWindow;
    void Construct(WindowManager& windowManager, app::AsyncManager* asyncManager,
                   meta::IBoosterManager& boosterManager, IBriefingBoosterManager& boosters, IRewardedAds* adSystem,
                   analytics::AnalyticsGlobalContext* analyticsGlobalContext, IEnergyCheck& energyManager,
                   IGameFlow& gameFlow, level::LevelSettingsManager& levelSettingsManager,
                   IUIIconLocator* uiIconLocator, IBeforeLevelDialogue* dialogueSystem,
                   meta::IEventManager* eventManager = nullptr);

    void Initialize() override;
    void Dispose() override;
    void Show(std::vector<std::any> args) override;
    void Hide() override;
    void OnCloseClick() override;

    void OnStartClick();
    void OnAdBoosterClick();
    void OnInfoClick();

    const std::vector<platform::engine::ObjectRef<BriefingBoosterSlot>>& BoosterSlots() const { return _boosterSlots; }
    const WindowParams& CurrentParams() const { return _currentParams; }
    int CurrentLevel() const { return _currentLevel; }
    core::BoosterType PromoBoosterType() const { return _promoBoosterType; }

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void OnShowComplete() override;
    void OnHideComplete() override;

private:
    void SetWindowState(bool isChallenge);
    void LoadingGoals(bool loading);
    void SetGoals(const level::LevelSettings& settings);
    void ReinitializeBoosters(const level::LevelSettings& settings);
    void SetRecommendedBooster(bool isChallenge, const level::LevelSettings& settings);
    core::BoosterType GetAdviceBooster(bool isChallenge, int hard, const level::LevelSettings& settings);
    void SetAdBooster(const level::LevelSettings& settings);
    void SetWindowSkin(bool isChallenge, int hard);
    void ShowBoosterTutorial();
    void RecordRecommendationUse();
    // In the menu, the level's before-level dialogue (when one is found, the
    // level lies below the maximum level and is of the main line or the
    // season) opens with LoadLevel as its end; true when it opened.
    bool TryShowDialogueBeforeLevel();
    void LoadLevel();
    void StopStateChange();
    // A uniformly chosen enabled booster unlocked below the level and not
    // locked by it; None when there is none.
    core::BoosterType GetRandomBooster() const;
    void GrantAdBooster(core::BoosterType type, BriefingBoosterSlot* slot);
    void SetStartInteractable(bool interactable);
    bool IsLockedForLevel(core::BoosterType type) const;
    BriefingBoosterSlot* FirstSlotOf(core::BoosterType type) const;
    void ShowInfoDialog(const char* header, const char* description);

    // Designer fields.
    platform::engine::ObjectRef<platform::engine::SceneObject> _loadingBar;
    std::vector<platform::engine::ObjectRef<platform::ui::Image>> _goalIcons;
    std::vector<platform::engine::ObjectRef<BriefingBoosterSlot>> _boosterSlots;
    platform::engine::ObjectRef<platform::ui::Text> _levelText;
    platform::engine::ObjectRef<platform::ui::Text> _levelNumberValue;
    platform::engine::ObjectRef<platform::ui::Text> _rewardMultiplyValue;
    platform::engine::ObjectRef<UIButton2022> _startButton;
    platform::engine::ObjectRef<UIButton2022> _adBoosterButton;
    platform::engine::ObjectRef<UIButton2022> _infoButton;
    platform::engine::ObjectRef<platform::ui::Image> _infoImage;
    std::vector<std::string> _infoSprites;
    std::vector<BriefingWindowSkin> _skins;
    int _windowOverHeight = 0;
    platform::engine::ObjectRef<platform::ui::Image> _windowBackground;
    platform::engine::ObjectRef<platform::ui::Image> _windowCloseImage;
    platform::engine::ObjectRef<platform::engine::SceneObject> _hardContent;
    platform::engine::ObjectRef<platform::engine::SceneObject> _hard1Content;
    platform::engine::ObjectRef<platform::engine::SceneObject> _hard2Content;
    platform::engine::ObjectRef<platform::engine::SceneObject> _rewardMultiply;

    app::AsyncManager* _asyncManager = nullptr;
    meta::IBoosterManager* _boosterManager = nullptr;
    IBriefingBoosterManager* _boosters = nullptr;
    IRewardedAds* _adSystem = nullptr;
    analytics::AnalyticsGlobalContext* _analyticsGlobalContext = nullptr;
    IEnergyCheck* _energyManager = nullptr;
    IGameFlow* _gameFlow = nullptr;
    level::LevelSettingsManager* _levelSettingsManager = nullptr;
    IUIIconLocator* _uiIconLocator = nullptr;
    IBeforeLevelDialogue* _dialogueSystem = nullptr;
    meta::IEventManager* _eventManager = nullptr;
    // One chest per running collect-item event, in the manager's order; the rest hidden.
    std::vector<platform::engine::ObjectRef<BriefingWindowChest>> _eventChests;
    void SetEventChests();

    WindowParams _currentParams;
    save::ELevelType _levelType = save::ELevelType::Current;
    int _currentLevel = 0;
    int _hard = 0;
    bool _productionVanLocked = false;
    core::BoosterType _promoBoosterType = core::BoosterType::None;
    platform::engine::Vector2 _defaultWindowSize;
    platform::engine::Vector3 _adBoosterStartPosition;
    platform::tween::Sequence _loadingBarSequence;
    platform::tween::Sequence _adBoosterSequence;
    platform::routines::RoutineHandle _stateChange;
    // Each show's goal icon requests; an answer of an earlier show is dropped.
    int _goalRequestSerial = 0;
    std::vector<platform::engine::CallbackToken> _clicks;
};

}  // namespace ui
