#pragma once
// The menu's plain corner buttons: the developer menu (shown only while
// developer mode is on) and the settings.

#include "platform/signals/SubscriptionToken.h"
#include "ui/menu/tabs/UIButton.h"

namespace devtools {
class DevModeManager;
}

namespace ui {

class UIDevMenuButton : public UIButton {
public:
    static constexpr std::string_view ClassName = "UIDevMenuButton";
    using InjectBase = UIButton;
    void Construct(devtools::DevModeManager* devModeManager);

protected:
    void OnButtonClick() override;
    void OnDestroyed() override;

private:
    platform::signals::SubscriptionToken _devModeChanged;
};

class UISettingsButton : public UIButton {
public:
    static constexpr std::string_view ClassName = "UISettingsButton";

protected:
    void OnButtonClick() override;
};

// Holds the bottom panel's buttons; its start and end do nothing.
class DownPanelTabController : public platform::engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "DownPanelTabController";
    void Construct(platform::signals::SignalBus& signalBus) { _signalBus = &signalBus; }
    const std::vector<platform::engine::ObjectRef<UIButton>>& Buttons() const { return _buttons; }
    void DescribeFields(platform::engine::FieldVisitor& fields) override;

private:
    std::vector<platform::engine::ObjectRef<UIButton>> _buttons;
    platform::signals::SignalBus* _signalBus = nullptr;
};

}  // namespace ui
