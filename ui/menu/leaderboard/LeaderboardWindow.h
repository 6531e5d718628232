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

#include "ui/menu/tabs/OnlineTabWindow.h"

#include <string_view>

namespace online {
class BackendManager;
class INetworkManager;
}  // namespace online

namespace ui {

class ILeaderboardServices;
class LeaderboardTeamButton;

class LeaderboardWindow : public OnlineTabWindow {
public:
    static constexpr std::string_view ClassName = "LeaderboardWindow";
    static constexpr float kAnnounceDelay = 0.2f;

    using InjectBase = TabWindow;
    void Construct(online::INetworkManager* networkManager, ILeaderboardServices* leaderboardManager,
                   LeaderboardTeamButton* leaderboardTeamButton, online::BackendManager* backendManager);

    void Show(std::vector<std::any> args) override;
    void Hide() override;

protected:
    void Localize() override;

private:
    ILeaderboardServices* _leaderboardManager = nullptr;
    LeaderboardTeamButton* _leaderboardTeamButton = nullptr;
};

}  // namespace ui
