#pragma once
// The anchor of the menu's life panel: an effect target
// (IUIDisplayEffectProvider) at its own position whose arrival hook does
// nothing. It follows the level settings' reloads (nothing to redo) from
// its injection until it is destroyed.

#include "platform/di/Installer.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/signals/SubscriptionToken.h"
#include "ui/menu/tabs/UITabButtons.h"

#include <string_view>

namespace platform::signals {
class SignalBus;
}
namespace save {
class ISaveManager;
}

namespace ui {

class UILifeCounter : public platform::engine::Behaviour, public IUIDisplayEffectProvider {
public:
    static constexpr std::string_view ClassName = "UILifeCounter";
    using Interfaces = platform::di::Interfaces<IUIDisplayEffectProvider>;

    void Construct(platform::signals::SignalBus& signalBus, save::ISaveManager* saveManager);

    platform::engine::Vector3 GetPosition() override;
    void DropEffect() override {}

protected:
    void OnDestroy() override { _levelSettingsUpdated = {}; }

private:
    save::ISaveManager* _saveManager = nullptr;  // held, not used
    platform::signals::SubscriptionToken _levelSettingsUpdated;
};

// UILifeCounter at "Safe/LifePanel/LifeCounter" of the menu's sub-canvas.
class UILifeCounterInstaller : public platform::di::Installer {
public:
    static constexpr const char* kPath = "Safe/LifePanel/LifeCounter";
    void InstallBindings() override;
};

}  // namespace ui
