#pragma once
// One open resource chooser bubble over a switchable building. Reinitialize
// (stacks, choice, cancel) spawns a button per stack, shows them in
// ascending resource type, gives the cancel area the cancel action and
// blocks interface input with itself as the element; OnDespawned returns
// the buttons, drops the cancel action, hides the bubble and lifts the
// block. The cancel area is the first toolkit button of the template.

#include "level/tasks/records/ResourceStack.h"
#include "platform/di/ComponentMemoryPool.h"
#include "platform/di/Inject.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/CallbackList.h"
#include "platform/engine/objects/ObjectRef.h"
#include "ui/hud/chooser/IUIElement.h"
#include "ui/hud/chooser/UISelectableResourcesButton.h"

#include <functional>
#include <vector>

namespace platform::signals {
class SignalBus;
}
namespace platform::ui {
class Button;
}

namespace ui {

class UISelectableResources : public platform::engine::Behaviour, public IUIElement {
public:
    using Cancel = std::function<void()>;

    class Pool : public platform::di::ComponentMemoryPool<UISelectableResources, level::ResourceStacks,
                                                          UISelectableResourcesButton::Choice, Cancel> {
    protected:
        void OnDespawned(UISelectableResources* bubble) override {
            ComponentMemoryPool::OnDespawned(bubble);
            bubble->OnDespawned();
        }
    };

    static constexpr const char* kButtonsPath = "Buttons";

    void Construct(UISelectableResourcesButton::Pool& buttonPool, platform::signals::SignalBus& signalBus);
    void Reinitialize(level::ResourceStacks stacks, UISelectableResourcesButton::Choice choice, Cancel cancel);
    void OnDespawned();
    bool IsShowing() override;

    const std::vector<UISelectableResourcesButton*>& Buttons() const { return _uiSelectableResourcesButtons; }
    platform::ui::Button* CancelArea() const { return _button.Get(); }

private:
    UISelectableResourcesButton::Pool* _buttonPool = nullptr;
    platform::signals::SignalBus* _signalBus = nullptr;
    platform::engine::ObjectRef<platform::ui::Button> _button;
    std::vector<UISelectableResourcesButton*> _uiSelectableResourcesButtons;
    platform::engine::CallbackToken _cancel;
    bool _blocked = false;
};

}  // namespace ui
