#pragma once
// The common shape of the menu's developer buttons: shown exactly while
// developer mode is on (read at construction, then from every
// DevModeChangedSignal), a caption from its text key, and a press that acts
// only while developer mode is on (a press delivered to a hidden button
// changes nothing), followed by the click sound.
//
// Protocol: the menu scene's container injects it (Construct: the click,
// the subscriptions, the caption, then the visibility); a descendant's own
// Construct runs after this one. Destroyed, it lets go of all of it.

#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/CallbackList.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/signals/SubscriptionToken.h"

#include <string>
#include <string_view>
#include <vector>

namespace core {
class ILocalizationSystem;
}
namespace devtools {
class DevModeManager;
}
namespace platform::signals {
class SignalBus;
}
namespace platform::ui {
class Button;
class Text;
}  // namespace platform::ui

namespace ui {

class UIDevButton : public platform::engine::Behaviour {
public:
    void Construct(platform::signals::SignalBus& signalBus, devtools::DevModeManager* devModeManager,
                   core::ILocalizationSystem* localizationSystem);

    virtual void OnLocalize();
    virtual void Initialize();
    void OnDevModeChanged(bool flag);
    // The press as the button's click runs it.
    void Press();

    bool IsDev() const { return _isDev; }
    platform::ui::Button* Button() const { return _button.Get(); }
    platform::ui::Text* Caption() const { return _text.Get(); }

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    explicit UIDevButton(std::string localkit = {}) : _localkit(std::move(localkit)) {}
    UIDevButton(const UIDevButton&) = delete;
    UIDevButton& operator=(const UIDevButton&) = delete;
    virtual void OnButtonClick() = 0;
    void OnDestroy() override;

    platform::engine::ObjectRef<platform::ui::Button> _button;
    platform::engine::ObjectRef<platform::ui::Text> _text;
    std::string _localkit;
    bool _isDev = false;
    platform::signals::SignalBus* _signalBus = nullptr;
    core::ILocalizationSystem* _localizationSystem = nullptr;

private:
    std::vector<platform::engine::CallbackToken> _clicks;
    std::vector<platform::signals::SubscriptionToken> _subscriptions;
};

}  // namespace ui
