#pragma once
// The base of every home-screen button: the click, an optional badge with a
// count, the window signals and the landing shake of reward icons.
//
// Protocol: the menu scene's container injects it (Construct) before it
// starts; Start runs the creation hook (badge, click listener, window
// signals) and destruction runs the destruction hook, which tolerates a hook
// that never ran. A descendant replacing a hook runs the base's first. The
// badge is refreshed at creation, after each click and after each window
// that closes (unless a descendant's hook leaves the refresh out).

#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/CallbackList.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/signals/SubscriptionToken.h"
#include "ui/menu/IHomeScreenButton.h"

#include <string>
#include <string_view>

namespace analytics {
class IGameAnalyticsGroup;
}
namespace app {
class GameManager;
}
namespace core {
class LogSystem;
}
namespace platform::engine {
class SceneObject;
}
namespace platform::signals {
class SignalBus;
}
namespace platform::ui {
class Text;
}
namespace save {
class ISaveManager;
}

namespace ui {

class MenuWindowManager;
class UIButton2022;
class WindowManager;
struct WindowHideSignal;
struct WindowShowSignal;

class HomeScreenButton : public platform::engine::Behaviour, public IHomeScreenButton {
public:
    static constexpr std::string_view ClassName = "HomeScreenButton";

    void Construct(core::LogSystem* logSystem, platform::signals::SignalBus& signalBus, WindowManager& windowManager,
                   MenuWindowManager* menuWindowManager, app::GameManager* gameManager,
                   analytics::IGameAnalyticsGroup* gameAnalyticsGroup, save::ISaveManager* saveManager);

    bool Interactable() const override;
    void SetInteractable(bool value) override;

    virtual int CountNotifications() const { return 0; }
    virtual bool IsAvailable() const { return true; }
    bool Available() const { return IsAvailable(); }

    void UpdateNotification();
    void DoShake();

    // The click as the button raises it (tests and the drop-down list call it too).
    void Click() { OnButtonClick(); }
    UIButton2022* Button() const { return _button.Get(); }
    platform::engine::SceneObject* Notification() const { return _notification.Get(); }

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    virtual void OnCreated();
    virtual void OnDestroyed();
    virtual void OnButtonClick() { UpdateNotification(); }
    virtual void OnWindowShow(const WindowShowSignal&) {}
    virtual void OnWindowHide(const WindowHideSignal&) { UpdateNotification(); }

    void Start() override { OnCreated(); }
    void OnDestroy() override { OnDestroyed(); }

    platform::engine::ObjectRef<UIButton2022> _button;
    bool _canNotificate = false;
    platform::engine::ObjectRef<platform::engine::SceneObject> _notification;
    bool _canNotificateCount = false;
    platform::engine::ObjectRef<platform::ui::Text> _notificationText;

    core::LogSystem* _logSystem = nullptr;
    platform::signals::SignalBus* _signalBus = nullptr;
    WindowManager* _windowManager = nullptr;
    MenuWindowManager* _menuWindowManager = nullptr;
    app::GameManager* _gameManager = nullptr;
    analytics::IGameAnalyticsGroup* _gameAnalyticsGroup = nullptr;
    save::ISaveManager* _saveManager = nullptr;

private:
    platform::engine::CallbackToken _click;
    platform::signals::SubscriptionToken _windowShow;
    platform::signals::SubscriptionToken _windowHide;
};

}  // namespace ui
