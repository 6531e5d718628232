#pragma once
// A developer button that moves the player to the next level group and
// shows the current one ("{0}" of its caption: A to E).
//
// Protocol: injected by the menu scene's container; shown while developer
// mode is on (read at construction, then from DevModeChangedSignal); a press
// while it is off changes nothing. LevelGroupChangedSignal refreshes the
// caption.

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
namespace online {
class LevelGroupHandler;
}
namespace platform::signals {
class SignalBus;
}
namespace platform::ui {
class Button;
class Text;
}  // namespace platform::ui
namespace save {
class ISaveManager;
}

namespace ui {

class UIChangeLevelType : public platform::engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "UIChangeLevelType";
    UIChangeLevelType() = default;
    UIChangeLevelType(const UIChangeLevelType&) = delete;
    UIChangeLevelType& operator=(const UIChangeLevelType&) = delete;

    void Construct(platform::signals::SignalBus& signalBus, devtools::DevModeManager* devModeManager,
                   core::ILocalizationSystem* localizationSystem, online::LevelGroupHandler* groupHandler,
                   save::ISaveManager* saveManager);

    void OnLocalize();
    void Initialize();
    void OnDevModeChanged(bool flag);
    void OnButtonClick();

    platform::ui::Button* Button() const { return _button.Get(); }
    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void OnDestroy() override;

private:
    platform::engine::ObjectRef<platform::ui::Text> _text;
    platform::engine::ObjectRef<platform::ui::Button> _button;
    std::string _localkit = "ui.mainmenu.changeleveltype";
    bool _isDev = false;
    platform::signals::SignalBus* _signalBus = nullptr;
    core::ILocalizationSystem* _localizationSystem = nullptr;
    online::LevelGroupHandler* _groupHandler = nullptr;
    save::ISaveManager* _saveManager = nullptr;
    std::vector<platform::engine::CallbackToken> _clicks;
    std::vector<platform::signals::SubscriptionToken> _subscriptions;
};

}  // namespace ui
