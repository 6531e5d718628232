#pragma once
// The menu's star chest: n of m stars with the fill and the open or closed
// chest. A star arrival waiting to be shown (the first one, or a later one
// flagged in the profile) shows n - 1, disables the menu's play buttons,
// waits 1 s and flies a star from the screen centre into the chest; when it
// lands the flags are written, n shows, the play buttons come back and the
// closed chest shakes. The whole widget stays hidden while the profile's
// stars-test flag answers true.
//
// Protocol: the menu's container injects it and starts it (Initialize);
// refreshes run on StarsUpdatedSignal, on entering Empty or Menu after the
// start and after a tutorial puts it back. Overlapping refreshes fly
// overlapping stars. The wait, the flights and the landings belong to the
// widget: destroyed before they end, its stars go back to the pool and the
// play buttons are enabled again; the flags stay as they were, so the
// arrival shows again at the next refresh.

#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"
#include "platform/di/Installer.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/CallbackList.h"
#include "platform/engine/transform/Vector3.h"
#include "platform/signals/SubscriptionToken.h"
#include "ui/menu/chests/ChestWidgetParts.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace app {
struct GameStateChangedSignal;
}
namespace fx {
class FXWinStar;
class FXWinStarManager;
}  // namespace fx
namespace meta {
class StarManager;
}
namespace platform::signals {
class SignalBus;
}
namespace platform::ui {
class RectTransform;
}
namespace save {
class ISaveManager;
class ISaveStorage;
}

namespace ui {

// An object a tutorial lifts over its overlay and puts back.
class ITutorialObject {
public:
    virtual ~ITutorialObject() = default;
    virtual void SetParent(platform::engine::SceneObject* parent) = 0;
    virtual void ResetObject() = 0;
    virtual platform::ui::RectTransform* GetRectTransform() = 0;
};

class UIStarChest : public platform::engine::Behaviour, public platform::di::IInitializable, public ITutorialObject {
public:
    static constexpr std::string_view ClassName = "UIStarChest";
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, ITutorialObject>;
    UIStarChest() = default;
    UIStarChest(const UIStarChest&) = delete;
    UIStarChest& operator=(const UIStarChest&) = delete;

    void Construct(meta::StarManager& starManager, platform::signals::SignalBus& signalBus,
                   WindowManager& windowManager, core::ILocalizationSystem* localizationSystem,
                   save::ISaveManager& saveManager, fx::FXWinStarManager* winStarManager, core::LogSystem* logSystem);

    // The profile's stars-test flag as the widget reads it (the profile
    // answers it as always set); a test may read it from elsewhere.
    using StarsTestFlag = std::function<bool(const save::ISaveStorage&)>;
    void SetStarsTestFlag(StarsTestFlag flag) { _starsTestFlag = std::move(flag); }

    void Initialize() override;
    void UpdateState();
    void OnPopupClick();
    void OnOpenClick();

    void SetParent(platform::engine::SceneObject* parent) override;
    void ResetObject() override;
    platform::ui::RectTransform* GetRectTransform() override;
    // Right after the level chest's object among their parent's children
    // (none: nothing).
    void MoveToTop(platform::engine::SceneObject* levelChest);

    bool IsFlying() const { return !_flights.empty(); }
    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    struct Flight {
        int serial = 0;
        fx::FXWinStar* star = nullptr;
        bool landed = false;
    };
    void OnGameStateChanged(const std::shared_ptr<app::GameStateChangedSignal>& signal);
    std::int32_t Capacity() const;
    void StartFlight(bool first, std::int64_t n, std::int64_t m, int serial);
    void Land(bool first, std::int64_t n, std::int64_t m, int serial);
    void EndFlight(int serial);
    void EnablePlayButtons(bool flag);
    void PlayChestAvailable();

    bool StarsTest(const save::ISaveStorage& profile) const;

    ChestWidgetParts _parts;
    StarsTestFlag _starsTestFlag;
    meta::StarManager* _starManager = nullptr;
    platform::signals::SignalBus* _signalBus = nullptr;
    WindowManager* _windowManager = nullptr;
    core::ILocalizationSystem* _localizationSystem = nullptr;
    save::ISaveManager* _saveManager = nullptr;
    fx::FXWinStarManager* _winStarManager = nullptr;
    core::LogSystem* _logSystem = nullptr;
    bool _initialized = false;
    platform::signals::SubscriptionToken _gameStateChanged;
    platform::signals::SubscriptionToken _starsUpdated;
    platform::engine::CallbackToken _popupClick;
    platform::engine::CallbackToken _openClick;
    std::vector<Flight> _flights;
    int _nextSerial = 0;
    // Before a tutorial lifted the widget.
    platform::engine::SceneObject* _tutorialParent = nullptr;
    platform::engine::Vector3 _tutorialScale{1.0f, 1.0f, 1.0f};
    platform::engine::Vector2 _tutorialPosition;
};

// Binds the UIStarChest on the sub-canvas child "Safe/StarChest", made at once.
class UIStarChestInstaller : public platform::di::Installer {
public:
    void InstallBindings() override;
};

}  // namespace ui
