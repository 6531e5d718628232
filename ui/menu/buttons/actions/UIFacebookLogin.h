#pragma once
// The social log-in button of the menu. It keeps itself hidden (on every
// social log-in change and level refresh as well); a press, when the scene
// shows it, opens the log-in window on the menu manager.

#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/CallbackList.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/signals/SubscriptionToken.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace platform::signals {
class SignalBus;
}
namespace platform::ui {
class Button;
class Text;
}

namespace ui {

class MenuWindowManager;

class UIFacebookLogin : public platform::engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "UIFacebookLogin";
    enum class EType : std::int32_t { Always = 0, BeforeLastLevel = 1, LastLevel = 2 };

    UIFacebookLogin() = default;
    UIFacebookLogin(const UIFacebookLogin&) = delete;
    UIFacebookLogin& operator=(const UIFacebookLogin&) = delete;

    void Construct(platform::signals::SignalBus& signalBus, MenuWindowManager* menuWindowManager);
    void UpdateState();
    void OnLoginButton();

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void OnDestroy() override;

private:
    platform::engine::ObjectRef<platform::ui::Button> _loginButton;
    platform::engine::ObjectRef<platform::ui::Text> _loginText;  // scene data; the button never shows
    EType _type = EType::Always;  // scene data, not read
    platform::signals::SignalBus* _signalBus = nullptr;
    MenuWindowManager* _menuWindowManager = nullptr;
    std::vector<platform::engine::CallbackToken> _clicks;
    std::vector<platform::signals::SubscriptionToken> _subscriptions;
};

}  // namespace ui
