#pragma once
// The leaderboard page of the menu's bottom tabs: three boards (players,
// clans, friends) chosen by its list tabs, the world/country switch, the
// floating clan info button, a locked panel below the unlock level and the
// no-network and no-sign-in markers.
//
// Protocol: shown and hidden by the tabs manager. Show refreshes the
// markers and the locked panel, takes input and, 0.2 s later in real time,
// announces the page (TabWindowOpenedSignal Leaderboard), which activates
// the current board; the announcement dies with the page's object. Hide
// closes the info button and stops taking input; the current board stays
// active off-screen. The markers follow NetworkStatusChangedSignal and
// ServerApiLoadedSignal while the page exists.

#include "platform/engine/objects/ObjectRef.h"
#include "platform/signals/SubscriptionToken.h"
#include "ui/menu/tabs/TabWindow.h"

#include <string_view>
#include <vector>

namespace online {
class BackendManager;
class INetworkManager;
}  // namespace online
namespace platform::ui {
class Text;
}

namespace ui {

class ILeaderboardServices;
class LeaderboardTeamButton;

class LeaderboardWindow : public TabWindow {
public:
    static constexpr std::string_view ClassName = "LeaderboardWindow";
    static constexpr float kAnnounceDelay = 0.2f;

    using InjectBase = TabWindow;
    void Construct(online::INetworkManager* networkManager, ILeaderboardServices* leaderboardManager,
                   LeaderboardTeamButton* leaderboardTeamButton, online::BackendManager* backendManager);

    void Show(std::vector<std::any> args) override;
    void Hide() override;

    void OnNetworkStatusChanged();

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void Localize() override;
    void OnDestroy() override;

private:
    platform::engine::ObjectRef<platform::ui::Text> _headerText;
    platform::engine::ObjectRef<platform::ui::Text> _noInternetText;
    platform::engine::ObjectRef<platform::ui::Text> _serverErrorText;
    platform::engine::ObjectRef<platform::engine::SceneObject> _noInternet;
    platform::engine::ObjectRef<platform::engine::SceneObject> _serverError;
    platform::engine::ObjectRef<platform::engine::SceneObject> _content;
    platform::engine::ObjectRef<platform::engine::SceneObject> _levelLocked;

    online::INetworkManager* _networkManager = nullptr;
    ILeaderboardServices* _leaderboardManager = nullptr;
    LeaderboardTeamButton* _leaderboardTeamButton = nullptr;
    online::BackendManager* _backendManager = nullptr;
    std::vector<platform::signals::SubscriptionToken> _subscriptions;
};

}  // namespace ui
