#pragma once
// Sends one developer command, named in the scene data, with the button
// itself as its argument. Its button is a UIButton2022 (whose own click
// sound plays). Shown while developer mode is on; a press while it is off
// sends nothing. A developer-mode change that finds its object gone lets go
// of its click and subscription instead.

#include "devtools/DevModeCommandSignal.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/CallbackList.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/signals/SubscriptionToken.h"

#include <string_view>

namespace devtools {
class DevModeManager;
}
namespace platform::signals {
class SignalBus;
}
namespace save {
class ISaveManager;
}

namespace ui {

class UIButton2022;

class UIDevCommandButton : public platform::engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "UIDevCommandButton";

    void Construct(platform::signals::SignalBus& signalBus, save::ISaveManager* saveManager,
                   devtools::DevModeManager* devModeManager);

    virtual void OnButtonClick();
    virtual void OnDevModeChanged(bool flag);

    devtools::DevModeCommandSignal::ECommand Command = devtools::DevModeCommandSignal::ECommand::Win;
    UIButton2022* ButtonOf() const { return Button.Get(); }

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    virtual void CleanUp();
    void OnDestroy() override { CleanUp(); }

    platform::engine::ObjectRef<UIButton2022> Button;

private:
    bool _isDev = false;
    platform::signals::SignalBus* _signalBus = nullptr;
    platform::engine::CallbackToken _click;
    platform::signals::SubscriptionToken _devModeChanged;
};

}  // namespace ui
