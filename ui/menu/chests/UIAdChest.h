#pragma once
// The menu's ad chest: shown above the ad chest's minimum level on a loaded,
// trusted server clock with the network and the ad chest placement ready;
// it counts down the interval since the last ad chest opening, plays its
// unlocking when the interval is over and its opening when pressed in
// Allowed. Watching the ad and granting belong to the home screen's ad chest
// button; this widget shows readiness and tells the autoplay bot whether
// the chest may be opened (IsChestOpenAllowed).
//
// Protocol: bound by UIAdChestInstaller (made at once, initialised once and
// ticked every frame by the container). Every tick updates the state; the
// signals do too (an ad chest opened hides it at once; the next tick shows
// it again with the new wait). A last opening later than now counts as now.
// Hidden or destroyed, its countdown stops and an opening still playing is
// cut short with the spotlight hidden; an unlocking that ends after the
// state moved on changes nothing.

#include "platform/di/IInitializable.h"
#include "platform/di/ITickable.h"
#include "platform/di/Installer.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/CallbackList.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineHandle.h"
#include "platform/signals/SubscriptionToken.h"
#include "core/text/EnumInfo.h"
#include "ui/menu/chests/ChestOpening.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace core {
class ILocalizationSystem;
}
namespace meta {
class AdSystem;
class ChestManager;
}  // namespace meta
namespace online {
class INetworkManager;
class INetworkTimeManager;
}  // namespace online
namespace platform::anim {
class SkeletonGraphic;
}
namespace platform::signals {
class SignalBus;
}
namespace platform::ui {
class Text;
}
namespace save {
class ISaveManager;
}

namespace ui {

class CircleFadeUpperground;
class UIButton2022;
class WindowManager;

class UIAdChest : public platform::engine::Behaviour, public platform::di::IInitializable, public platform::di::ITickable {
public:
    static constexpr std::string_view ClassName = "UIAdChest";
    UIAdChest() = default;
    UIAdChest(const UIAdChest&) = delete;
    UIAdChest& operator=(const UIAdChest&) = delete;
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::ITickable>;

    enum class EAdChestState { NotAllowed = 0, WaitingForTimer = 1, Animation = 2, Allowed = 3, Open = 4 };

    void Construct(meta::ChestManager* chestManager, platform::signals::SignalBus& signalBus,
                   CircleFadeUpperground* circleFade, core::ILocalizationSystem* localizationSystem,
                   save::ISaveManager* saveManager, online::INetworkTimeManager* networkTimeManager,
                   meta::AdSystem* adSystem, WindowManager* windowManager, online::INetworkManager* networkManager);

    void Initialize() override;
    void Tick() override;
    void UpdateState(bool forceDisable);
    bool IsChestOpenAllowed() const { return _state == EAdChestState::Allowed; }
    void Refresh() { UpdateState(false); }
    platform::routines::Routine TimerCoroutine(double delay);
    void OnOpenClick();

    EAdChestState State() const { return _state; }
    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool Conditions() const;
    double Now() const;
    double LastOpening(double now) const;
    void StartTimer(double delay);
    void StopTimer();
    void Allow();
    void OnNetworkTimeReloaded();
    void LogOverflow(const std::string& type, const std::string& message, double delay);

    platform::engine::ObjectRef<platform::anim::SkeletonGraphic> _skeletonAnimation;
    std::string _notAllowedAnimation = "idle_closed";
    std::string _beforeAllowAnimation = "unlock";
    std::string _allowedAnimation = "open";
    platform::engine::ObjectRef<UIButton2022> OpenButton;
    platform::engine::ObjectRef<platform::engine::SceneObject> TextBar;
    platform::engine::ObjectRef<platform::ui::Text> Text;

    EAdChestState _state = EAdChestState::NotAllowed;
    platform::routines::RoutineHandle _timerCoroutine;
    bool _initialized = false;
    // The server time the current wait ends at.
    double _waitEnd = 0.0;
    // The unlocking's serial: a completion from an earlier one is stale.
    int _unlocking = 0;

    meta::ChestManager* _chestManager = nullptr;
    platform::signals::SignalBus* _signalBus = nullptr;
    CircleFadeUpperground* _circleFade = nullptr;
    core::ILocalizationSystem* _localizationSystem = nullptr;
    save::ISaveManager* _saveManager = nullptr;
    online::INetworkTimeManager* _networkTimeManager = nullptr;
    meta::AdSystem* _adSystem = nullptr;
    WindowManager* _windowManager = nullptr;
    online::INetworkManager* _networkManager = nullptr;
    ChestOpening _opening;
    std::vector<platform::signals::SubscriptionToken> _subscriptions;
    platform::engine::CallbackToken _openClick;
};

// Binds the UIAdChest on the sub-canvas child "Safe/AdChest", made at once.
class UIAdChestInstaller : public platform::di::Installer {
public:
    void InstallBindings() override;
};

}  // namespace ui

CORE_ENUM_MEMBERS(ui::UIAdChest::EAdChestState, NotAllowed, WaitingForTimer, Animation, Allowed, Open)
