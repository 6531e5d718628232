#pragma once
// The window that reports the end of a social log-in or log-out, in least
// form until it is built: a menu window shown with one WindowParams; its
// close (the OK of the built window) runs OkCallback when there is one,
// once per showing, then hides. Where the program installs no window of
// it, the menu manager's stand-in records it as showing, with its params.

#include "online/backend/records/AuthenticationType.h"
#include "ui/windows/managers/MenuWindowManager.h"
#include "ui/windows/standins/BoundStandInWindow.h"

#include <any>
#include <functional>
#include <string_view>
#include <vector>

namespace ui {

class LoginResultWindow : public BoundStandInWindow<MenuWindowManager> {
public:
    static constexpr std::string_view ClassName = "LoginResultWindow";

    enum class ELoginResult : int { Success = 0, Error = 1 };

    struct WindowParams {
        bool IsLogin = false;
        ELoginResult LoginResult = ELoginResult::Success;
        online::AuthenticationType AuthType = online::AuthenticationType::Anonymous;
        std::function<void()> OkCallback;
    };

    void OnCloseClick() override {
        std::function<void()> ok = std::move(_okCallback);
        _okCallback = nullptr;
        if (ok) ok();
        BoundStandInWindow::OnCloseClick();
    }

protected:
    // Throws std::bad_any_cast before anything shows when the first argument
    // is not a WindowParams.
    void OnShowBegin(const std::vector<std::any>& args) override {
        std::function<void()> ok;
        if (!args.empty()) ok = std::any_cast<const WindowParams&>(args.front()).OkCallback;
        BoundStandInWindow::OnShowBegin(args);
        _okCallback = std::move(ok);
    }

private:
    std::function<void()> _okCallback;
};

}  // namespace ui
