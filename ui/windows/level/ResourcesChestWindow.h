#pragma once
// The level's resources chest: a window of the level's GameWindowManager
// that is not a BaseWindow. A caller opens it through the manager, feeds it
// each arriving amount (AddResource) and calls OnFxComplete when the
// arrivals are over: below the chest's threshold it closes (the count is
// saved for the next showing); at or above it the threshold is taken off,
// the chest jumps every 5 s and continue is offered. The first continue
// opens the chest (serial number up, rewards drawn, the items fly into the
// slots and are granted once all have landed); the second fades the awards
// out on the project-wide runner and closes. Neither the back key nor the
// close rules close it. One object serves one chest opening (_isOpened and
// _isReady are never cleared); each level context makes a new one. Nothing
// opens or installs it yet.
//
// Lives: LifeRestore units are packs of EnergyPerGame lives; with the lives
// full (or infinite) every pack goes to the life storage, else the packs
// that fill the gap (rounded up) are restored and the rest stored, plus one
// more pack when the gap was at most half a pack.

// The injected services are complete here: the container's registration reads them.
#include "analytics/core/IGameAnalyticsGroup.h"
#include "app/async/AsyncManager.h"
#include "app/cameras/InterfaceCamera.h"
#include "core/text/ILocalizationSystem.h"
#include "core/time/Timer.h"
#include "fx/audio/AudioManager.h"
#include "fx/effects/chestitems/FXChestItemManager.h"
#include "meta/economy/ICoinManager.h"
#include "meta/economy/IEnergyManager.h"
#include "meta/rewards/chests/IChestManager.h"
#include "save/ISaveManager.h"
#include "ui/framework/canvases/UIGameCanvas.h"
#include "ui/windows/managers/GameWindowManager.h"
#include "meta/rewards/chests/ChestSetItem.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/CallbackList.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/transform/Vector3.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"
#include "platform/routines/Routine.h"
#include "platform/signals/SubscriptionToken.h"
#include "ui/windows/base/IWindow.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform::anim {
class SkeletonGraphic;
}
namespace platform::engine {
class SceneObject;
}
namespace platform::signals {
class SignalBus;
}
namespace platform::tween {
class Sequence;
}
namespace platform::ui {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace platform::ui

namespace ui {

class WinWindow;

class ResourcesChestWindow : public platform::engine::Behaviour,
                             public IWindow,
                             public platform::di::IInitializable {
public:
    static constexpr std::string_view ClassName = "ResourcesChestWindow";
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable>;

    ResourcesChestWindow() : _timer(5.0f, -1) {}

    void Construct(GameWindowManager& windowManager, platform::signals::SignalBus& signalBus,
                   core::ILocalizationSystem* localizationSystem, save::ISaveManager* saveManager,
                   meta::IChestManager* chestManager, meta::ICoinManager* coinManager,
                   meta::IEnergyManager* energyManager, fx::AudioManager* audioManager,
                   fx::FXChestItemManager* fxChestItemManager, app::AsyncManager* asyncManager,
                   app::InterfaceCamera* interfaceCamera, UIGameCanvas* uiGameCanvas,
                   analytics::IGameAnalyticsGroup* gameAnalyticsGroup);
    void Initialize() override;

    void Show(std::vector<std::any> args) override;
    void Hide() override;
    bool IsShowing() const override;
    bool CanBeClosed() const override { return false; }
    bool OnBackButton() override { return false; }
    bool IsBlurOnShow() const override { return false; }
    bool IsHideMenuUIOnShow() const override { return false; }
    bool IsHideGamePlayUIOnShow() const override { return false; }

    void AddResource(float amount);
    void OnFxComplete();
    int GetResourcesCount() const { return static_cast<int>(_resourcesCount); }
    bool IsContinueButtonAviable() const;
    bool Ready() const { return _isReady; }
    void ToggleUI(bool flag);
    void CompleteDroppables(WinWindow& winWindow) { (void)winWindow; }

    void OnContinueClick();
    void OnSkipClick();

    int ResourcesThreshold() const { return _resourcesThreshold; }
    bool IsOpened() const { return _isOpened; }
    bool IsOnTimer() const { return _isOnTimer; }
    const std::vector<meta::ChestSetItem>& ChestItems() const { return _chestItems; }
    const std::vector<platform::engine::Vector3>& SlotsPositions() const { return _slotsPositions; }

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void Localize();
    std::string Text(std::string_view key) const;
    void WriteCount();
    void UpdateFill();
    void PlayClip(const std::string& clip, bool ignorePause);
    void PlayChest(std::string_view track, bool armTimer);
    void PopOutThenHide(platform::engine::SceneObject* object, std::function<void()> then = {});
    void PopIn(platform::engine::SceneObject* object, std::function<void()> then = {});
    void CloseThroughManager();
    void OpenChest();
    void OnItemLanded(const meta::ChestSetItem& item);
    void ApplyRewards();
    void RestoreLives(int packs);
    void StoreLifePacks(int packs);
    platform::routines::Routine FadeAwardsOut();
    platform::engine::Vector3 ChestScreenPosition() const;

    // Services.
    GameWindowManager* _windowManager = nullptr;
    platform::signals::SignalBus* _signalBus = nullptr;
    core::ILocalizationSystem* _localizationSystem = nullptr;
    save::ISaveManager* _saveManager = nullptr;
    meta::IChestManager* _chestManager = nullptr;
    meta::ICoinManager* _coinManager = nullptr;
    meta::IEnergyManager* _energyManager = nullptr;
    fx::AudioManager* _audioManager = nullptr;
    fx::FXChestItemManager* _fxChestItemManager = nullptr;
    app::AsyncManager* _asyncManager = nullptr;
    app::InterfaceCamera* _interfaceCamera = nullptr;
    UIGameCanvas* _uiGameCanvas = nullptr;
    analytics::IGameAnalyticsGroup* _gameAnalyticsGroup = nullptr;

    // Designer fields.
    platform::engine::ObjectRef<platform::ui::Button> _continueButton;
    platform::engine::ObjectRef<platform::ui::Button> _skipButton;
    platform::engine::ObjectRef<platform::ui::Text> _headerText;
    platform::engine::ObjectRef<platform::ui::Text> _continueText;
    platform::engine::ObjectRef<platform::ui::Text> _skipText;
    platform::engine::ObjectRef<platform::ui::Text> _resourcesCountText;
    platform::engine::ObjectRef<platform::ui::Image> _progressBarFill;
    platform::engine::ObjectRef<platform::engine::SceneObject> _vignette;
    platform::engine::ObjectRef<platform::anim::SkeletonGraphic> _chestAnimation;
    platform::engine::ObjectRef<platform::anim::SkeletonGraphic> _chestGlow;
    platform::engine::ObjectRef<platform::engine::SceneObject> _slotsContainer;
    float _punchScale = 1.1f;
    float _punchTime = 0.1f;
    std::string _chestIncoming;
    std::string _chestExplosion;
    std::string _chestAddResource;
    std::string _chestJump;

    std::string _localKitPreffix = "ui.window.resources_chest.";
    core::Timer _timer;

    // Run-time state.
    float _resourcesCount = 0.0f;
    int _resourcesThreshold = 0;
    std::vector<meta::ChestSetItem> _chestItems;
    std::vector<platform::engine::ObjectRef<platform::ui::RectTransform>> _awardsSlots;
    std::vector<platform::engine::Vector3> _slotsPositions;
    // Slots whose glow a landing has lit (two equal rewards light their own slots).
    std::vector<bool> _slotLit;
    bool _isOnTimer = false;
    bool _isOpened = false;
    bool _isReady = false;
    bool _isShowing = true;
    platform::ui::CanvasGroup* _canvasGroup = nullptr;

    platform::engine::CallbackToken _continueClick;
    platform::engine::CallbackToken _continueSound;
    platform::engine::CallbackToken _skipClick;
    platform::engine::CallbackToken _skipSound;
    platform::signals::SubscriptionToken _localizationChanged;
};

}  // namespace ui
