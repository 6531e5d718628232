#pragma once
// A coin counter of the menu and the screens: the wallet's count as a plain
// decimal number, with an optional buy button to the coin store.
//
// Protocol: the container injects it (Construct), which subscribes to the
// coin changes, shows the count and hooks the buy button (a click sound,
// then the coin store through the common window manager). Destruction
// releases the subscription and the button's listeners, so the project-wide
// bus never reaches a counter of an unloaded scene. An effect target
// (IUIDisplayEffectProvider) whose arrival hook does nothing.

#include "platform/di/Installer.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/CallbackList.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/signals/SubscriptionToken.h"
#include "ui/menu/tabs/UITabButtons.h"

#include <string_view>

namespace meta {
class ICoinManager;
}
namespace platform::signals {
class SignalBus;
}
namespace platform::ui {
class Button;
class Text;
}  // namespace platform::ui

namespace ui {

class TabsManager;
class WindowManager;

class UICoinDisplay : public platform::engine::Behaviour, public IUIDisplayEffectProvider {
public:
    static constexpr std::string_view ClassName = "UICoinDisplay";
    using Interfaces = platform::di::Interfaces<IUIDisplayEffectProvider>;

    void Construct(meta::ICoinManager& coinManager, platform::signals::SignalBus& signalBus,
                   WindowManager* windowManager, TabsManager* tabsManager);

    platform::engine::Vector3 GetPosition() override;
    void DropEffect() override {}

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void OnDestroy() override;

private:
    void Show(int count);
    void OnBuyClick();

    platform::engine::ObjectRef<platform::ui::Text> _coinsTextField;
    platform::engine::ObjectRef<platform::ui::Button> _coinsBuyButton;
    meta::ICoinManager* _coinManager = nullptr;
    platform::signals::SignalBus* _signalBus = nullptr;
    WindowManager* _windowManager = nullptr;
    TabsManager* _tabsManager = nullptr;  // held, not used
    platform::signals::SubscriptionToken _coinsUpdated;
    platform::engine::CallbackToken _buyClick;
    platform::engine::CallbackToken _buySound;
};

// UICoinDisplay at "Safe/CoinPanel/CoinDisplay" of the menu's sub-canvas.
class UICoinDisplayInstaller : public platform::di::Installer {
public:
    static constexpr const char* kPath = "Safe/CoinPanel/CoinDisplay";
    void InstallBindings() override;
};

}  // namespace ui
