#pragma once
// The menu's profile badge: the player's backend name as plain text and his
// avatar when he has one (otherwise the image keeps the sprite it has); a
// press opens the profile window and plays the click.
//
// Protocol: the container builds it (Construct hooks the button, subscribes
// and refreshes); it refreshes again on ProfileChangedSignal and
// UserRegisteredOnBackendSignal. Destroyed, it drops its button's listeners
// and its subscriptions.

#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/CallbackList.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/signals/SubscriptionToken.h"

#include <string_view>

namespace online {
class IProfileManager;
}
namespace platform::signals {
class SignalBus;
}
namespace platform::ui {
class Button;
class Image;
class Text;
}  // namespace platform::ui

namespace ui {

class MenuWindowManager;

class UIFacebookUserProfile : public platform::engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "UIFacebookUserProfile";

    void Construct(platform::signals::SignalBus& signalBus, online::IProfileManager* profileManager,
                   MenuWindowManager* windowManager);

    void UpdateState();
    void OnButtonClick();

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void OnDestroy() override;

private:
    platform::engine::ObjectRef<platform::ui::Button> _button;
    platform::engine::ObjectRef<platform::ui::Text> _nickname;
    platform::engine::ObjectRef<platform::ui::Image> _avatar;

    platform::signals::SignalBus* _signalBus = nullptr;
    online::IProfileManager* _profileManager = nullptr;
    MenuWindowManager* _windowManager = nullptr;
    platform::engine::CallbackToken _click;
    platform::engine::CallbackToken _clickSound;
    platform::signals::SubscriptionToken _profileChanged;
    platform::signals::SubscriptionToken _userRegistered;
};

}  // namespace ui
