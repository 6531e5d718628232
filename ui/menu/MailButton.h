#pragma once
// The menu's mail button: OpenButton shows while the server inbox holds an
// unread mail; a press opens the unread mail of the highest priority (the
// later of equals) in the inbox window and plays the click.
//
// Protocol: the container builds it (Construct hooks the button, subscribes
// and refreshes); it refreshes again on InboxChangedSignal, on entering
// Empty or Menu and when the home tab opens. Initialize, called by the home
// page when it first shows, fetches the inbox and refreshes. Destroyed, it
// drops its button's listeners and its subscriptions.

#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/CallbackList.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/signals/SubscriptionToken.h"

#include <string_view>

namespace online {
class MailManager;
}
namespace platform::signals {
class SignalBus;
}
namespace platform::ui {
class Button;
}

namespace ui {

class MenuWindowManager;

class MailButton : public platform::engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "MailButton";

    void Construct(platform::signals::SignalBus& signalBus, MenuWindowManager* menuWindowManager,
                   online::MailManager* mailManager);

    void Initialize();
    void UpdateState();
    void OnButtonClick();

    platform::ui::Button* GetOpenButton() const { return OpenButton.Get(); }
    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void OnDestroy() override;

private:
    platform::engine::ObjectRef<platform::ui::Button> OpenButton;

    platform::signals::SignalBus* _signalBus = nullptr;
    MenuWindowManager* _menuWindowManager = nullptr;
    online::MailManager* _mailManager = nullptr;
    platform::engine::CallbackToken _click;
    platform::engine::CallbackToken _clickSound;
    platform::signals::SubscriptionToken _inboxChanged;
    platform::signals::SubscriptionToken _tabOpened;
    platform::signals::SubscriptionToken _gameStateChanged;
};

}  // namespace ui
