#pragma once
// The window that reports the end of a social log-in or log-out, as far as
// its callers open it until it is built: a menu window shown with one
// WindowParams; OK runs OkCallback when there is one. Until then the menu
// manager's stand-in records it as showing, with its params.

#include "online/backend/records/AuthenticationType.h"

#include <functional>
#include <string_view>

namespace ui {

struct LoginResultWindow {
    static constexpr std::string_view ClassName = "LoginResultWindow";

    enum class ELoginResult : int { Success = 0, Error = 1 };

    struct WindowParams {
        bool IsLogin = false;
        ELoginResult LoginResult = ELoginResult::Success;
        online::AuthenticationType AuthType = online::AuthenticationType::Anonymous;
        std::function<void()> OkCallback;
    };
};

}  // namespace ui
