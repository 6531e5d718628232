#pragma once
// The menu window that invites the player to connect the game to the
// social network. Its connect button covers the screen with the busy window
// and runs the Facebook log-in; the button takes no clicks while that flow
// runs. When the log-in ends logged in and attached: analytics, the
// connection time in the profile, the result window (Success) and the
// Facebook, leaderboard and profile signals; otherwise the result window
// with Error. A log-in refused because one already runs (the start-up
// log-in, say) leaves that log-in alone; any other refusal logs the player
// out again. Either way this window then hides and the busy window goes.

#include "ui/windows/base/BaseWindow.h"

#include <string>
#include <string_view>

namespace online {
class FacebookSDK;
class INetworkTimeManager;
}  // namespace online

namespace ui {

class FacebookLoginWindow : public BaseWindow {
public:
    static constexpr std::string_view ClassName = "FacebookLoginWindow";

    using InjectBase = BaseWindow;
    void Construct(MenuWindowManager& menuWindowManager, online::FacebookSDK* facebookSdk,
                   online::INetworkTimeManager* networkTimeManager);

    void Initialize() override;
    void Dispose() override;
    void OnConnectClick();
    bool IsFlowRunning() const { return _flowRunning; }

    // The connection time as the profile keeps it: "MM/dd/yyyy HH:mm:ss".
    static std::string ConnectionTimeText(std::chrono::system_clock::time_point time);

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void OnShowBegin(const std::vector<std::any>& args) override;
    void OnHideComplete() override;

private:
    void ShowResult(bool success);
    void EndFlow();

    MenuWindowManager* _menu = nullptr;
    online::FacebookSDK* _facebookSdk = nullptr;
    online::INetworkTimeManager* _networkTimeManager = nullptr;
    platform::engine::ObjectRef<UIButton2022> _connectButton;
    float _spentTime = 0;
    bool _flowRunning = false;
    platform::engine::CallbackToken _connectClick;
};

}  // namespace ui
