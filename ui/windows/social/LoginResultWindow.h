#pragma once
// The menu window that reports the end of a social log-in or log-out, with
// the social network's picture. Shown through the menu window manager with
// one WindowParams (another first argument, or none, throws
// std::bad_any_cast before anything shows); drawn above its siblings. Each
// state description's content shows exactly when its state is the
// reported one; a Success content shows its Login object for a log-in and
// its Logout object for a log-out. The OK button runs OkCallback, when one
// is set, then hides the window.

#include "core/text/EnumInfo.h"
#include "online/backend/records/AuthenticationType.h"
#include "ui/windows/base/BaseWindow.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::ui {
class Image;
}

namespace ui {

class LoginResultWindow : public BaseWindow {
public:
    static constexpr std::string_view ClassName = "LoginResultWindow";

    enum class ELoginResult : int { Success = 0, Error = 1 };
    using LoginResult = ELoginResult;

    struct WindowParams {
        bool IsLogin = false;
        ELoginResult LoginResult = ELoginResult::Success;
        online::AuthenticationType AuthType = online::AuthenticationType::Anonymous;
        std::function<void()> OkCallback;
    };

    struct WindowStateDescription {
        ELoginResult State = ELoginResult::Success;
        platform::engine::ObjectRef<platform::engine::SceneObject> Content;
        platform::engine::ObjectRef<platform::engine::SceneObject> Login;
        platform::engine::ObjectRef<platform::engine::SceneObject> Logout;
        bool IsValid() const;
    };

    struct SocialIconDescription {
        online::AuthenticationType AuthType = online::AuthenticationType::Anonymous;
        std::string Sprite;
        bool IsValid() const { return !Sprite.empty(); }
    };

    using InjectBase = BaseWindow;
    void Construct(MenuWindowManager& menuWindowManager);

    void Initialize() override;
    void Dispose() override;
    void SetWindowState(const WindowParams& params);
    void OnOkClick();

    static bool IsWindowStateDescriptionsValid(const std::vector<WindowStateDescription>* descriptions);
    static bool IsSocialIconDescriptionsValid(const std::vector<SocialIconDescription>* descriptions);

    ELoginResult CurrentState() const { return _currentState; }
    const WindowParams& Params() const { return _windowParams; }
    const std::vector<WindowStateDescription>& StateDescriptions() const { return _windowStateDescription; }
    const std::vector<SocialIconDescription>& SocialIconDescriptions() const { return _socialIconDescriptions; }

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void OnShowBegin(const std::vector<std::any>& args) override;

private:
    MenuWindowManager* _menu = nullptr;
    platform::engine::ObjectRef<UIButton2022> _okButton;
    platform::engine::ObjectRef<platform::ui::Image> _socialIcon;
    std::vector<WindowStateDescription> _windowStateDescription;
    std::vector<SocialIconDescription> _socialIconDescriptions;
    ELoginResult _currentState = ELoginResult::Success;
    WindowParams _windowParams;
    platform::engine::CallbackToken _okClick;
};

}  // namespace ui

CORE_ENUM_MEMBERS(ui::LoginResultWindow::ELoginResult, Success, Error)
