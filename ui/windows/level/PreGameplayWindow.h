#pragma once
// The level's full-screen layer between the load and the first tap, a window
// of the level's GameWindowManager that is not a BaseWindow: no animation,
// no close button, no blur, the HUD stays, and neither the back key nor the
// close rules close it. Made with the level scene invisible and inert
// (alpha 0, no input); Show and Hide switch visibility and input at once;
// IsShowing follows the group's interactable flag. Nothing opens it yet.

#include "platform/engine/objects/Behaviour.h"
#include "platform/signals/SubscriptionToken.h"
#include "platform/tween/Sequence.h"
#include "ui/windows/base/IWindow.h"

#include <string_view>

namespace core {
class ILocalizationSystem;
}
namespace platform::signals {
class SignalBus;
}
namespace platform::ui {
class CanvasGroup;
}

namespace ui {

class GameWindowManager;
class IUIIconLocator;

class PreGameplayWindow : public platform::engine::Behaviour, public IWindow {
public:
    static constexpr std::string_view ClassName = "PreGameplayWindow";

    void Construct(GameWindowManager& windowManager, core::ILocalizationSystem* localizationSystem,
                   IUIIconLocator* iconLocator, platform::signals::SignalBus& signalBus);

    void Show(std::vector<std::any> args) override;
    void Hide() override;
    bool IsShowing() const override;
    bool CanBeClosed() const override { return false; }
    bool OnBackButton() override { return false; }
    bool IsBlurOnShow() const override { return false; }
    bool IsHideMenuUIOnShow() const override { return false; }
    bool IsHideGamePlayUIOnShow() const override { return false; }
    void Localize() {}

protected:
    void OnDestroy() override { _localizationChanged = {}; }

private:
    platform::ui::CanvasGroup* _canvasGroup = nullptr;
    platform::signals::SignalBus* _signalBus = nullptr;
    core::ILocalizationSystem* _localizationSystem = nullptr;
    GameWindowManager* _windowManager = nullptr;
    IUIIconLocator* _iconLocator = nullptr;
    // Nothing assigns it; the window only completes it.
    platform::tween::Sequence _sequence;
    platform::signals::SubscriptionToken _localizationChanged;
};

}  // namespace ui
