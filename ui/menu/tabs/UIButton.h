#pragma once
// The base of the menu's older buttons (the bottom panel's and the corners'):
// when it starts it takes its button (its own field, else the button of its
// object) and hears its clicks: the virtual OnButtonClick, then the click
// sound. Destroyed, it lets go of the clicks. The scene's container injects
// it; every service may be missing (then the parts that need it do nothing).

#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/CallbackList.h"
#include "platform/engine/objects/ObjectRef.h"

#include <string_view>

namespace analytics {
class IGameAnalyticsGroup;
}
namespace platform::signals {
class SignalBus;
}

namespace ui {

class MenuWindowManager;
class TabsManager;
class UIButton2022;
class WindowManager;

class UIButton : public platform::engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "UIButton";

    void Construct(platform::signals::SignalBus& bus, MenuWindowManager* windowManager,
                   WindowManager* globalWindowManager, TabsManager* tabsManager,
                   analytics::IGameAnalyticsGroup* analyticsGroup);

    // The click as the button raises it.
    void Click();
    UIButton2022* Button() const { return _button.Get(); }

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    virtual void OnCreated();
    virtual void OnButtonClick() {}
    virtual void OnDestroyed();

    void Start() override { OnCreated(); }
    void OnDestroy() override { OnDestroyed(); }

    platform::engine::ObjectRef<UIButton2022> _button;
    platform::signals::SignalBus* _bus = nullptr;
    MenuWindowManager* _windowManager = nullptr;
    WindowManager* _globalWindowManager = nullptr;
    TabsManager* _tabsManager = nullptr;
    analytics::IGameAnalyticsGroup* _analyticsGroup = nullptr;

private:
    platform::engine::CallbackToken _click;
};

}  // namespace ui
