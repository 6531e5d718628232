#pragma once
// The menu's super ad chest: k of c watched ads since the chest was last
// opened, with the fill; full once c ads were watched since then. Hidden
// while the chest is off in the economy, and below its show level until the
// third watched ad. A stored opening above the watch count shows 0; a
// capacity below 1 reads as 1.
//
// Protocol: the menu's container injects it and starts it (Initialize);
// refreshes run on every counted ad, network and A/B changes, a super ad
// chest opened, and on entering Empty or Menu after the start.

#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"
#include "platform/di/Installer.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/CallbackList.h"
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
namespace meta {
class ChestManager;
}
namespace platform::signals {
class SignalBus;
}
namespace save {
class ISaveManager;
}

namespace ui {

class UISuperAdChest : public platform::engine::Behaviour, public platform::di::IInitializable {
public:
    static constexpr std::string_view ClassName = "UISuperAdChest";
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable>;
    UISuperAdChest() = default;
    UISuperAdChest(const UISuperAdChest&) = delete;
    UISuperAdChest& operator=(const UISuperAdChest&) = delete;

    // The economy's super ad chest, as the chest manager reads it.
    struct ChestSettings {
        std::int32_t Count = 10;
        bool Enabled = false;
        std::int32_t ShowLevel = 28;
    };
    using SettingsSource = std::function<ChestSettings()>;

    enum class EState { Empty, Normal, Full };

    void Construct(platform::signals::SignalBus& signalBus, WindowManager& windowManager,
                   core::ILocalizationSystem* localizationSystem, save::ISaveManager& saveManager,
                   meta::ChestManager* chestManager, core::LogSystem* logSystem);
    void SetSettingsSource(SettingsSource source) { _settings = std::move(source); }

    void Initialize() override;
    void UpdateState();
    void OnChestOpenedSignal(int chestType);
    void OnPopupClick();
    void OnOpenClick();

    EState State() const { return _state; }
    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnGameStateChanged(const std::shared_ptr<app::GameStateChangedSignal>& signal);

    ChestWidgetParts _parts;
    platform::signals::SignalBus* _signalBus = nullptr;
    WindowManager* _windowManager = nullptr;
    core::ILocalizationSystem* _localizationSystem = nullptr;
    save::ISaveManager* _saveManager = nullptr;
    core::LogSystem* _logSystem = nullptr;
    SettingsSource _settings;
    bool _initialized = false;
    EState _state = EState::Empty;
    std::vector<platform::signals::SubscriptionToken> _subscriptions;
    platform::engine::CallbackToken _popupClick;
    platform::engine::CallbackToken _openClick;
};

// Binds the UISuperAdChest on the sub-canvas child "Safe/SuperAdChest", made at once.
class UISuperAdChestInstaller : public platform::di::Installer {
public:
    void InstallBindings() override;
};

}  // namespace ui
