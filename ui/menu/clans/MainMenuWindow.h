#pragma once
// The clan window of the menu (menu window manager): three main tabs —
// founding or chat, clan list or members, leaderboards (with two sub-tabs,
// clans and players) — whose first two show the variant of the player's
// clan state, and the count of clan mates online.
//
// Protocol: shown with no argument or a WindowParams (the main tab to
// select, which runs that tab's loading even when it is the current one).
// A main tab click sets the variants again and loads the chosen view; a
// sub-tab click reloads the board; TeamUpdatedSignal only switches the
// variants and the online count. After a hide the strip is back on its
// default tab and the lists are emptied; the chat keeps its entries.

#include "platform/engine/objects/CallbackList.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/signals/SubscriptionToken.h"
#include "ui/windows/base/BaseWindow.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace online {
class BackendManager;
class ClansManager;
class INetworkTimeManager;
struct TeamUpdatedSignal;
}  // namespace online
namespace platform::ui {
class Text;
}

namespace ui {

class MainMenuChatView;
class MainMenuCreateView;
class MainMenuJoinView;
class MainMenuLeaderView;
class MainMenuTeamView;
class WindowTabsController;

class MainMenuWindow : public BaseWindow {
public:
    static constexpr std::string_view ClassName = "MainMenuWindow";

    struct WindowParams {
        std::int32_t TabIndex = 0;
    };

    using InjectBase = BaseWindow;
    void Construct(MenuWindowManager& menuWindowManager, online::BackendManager* backendManager,
                   online::ClansManager* clansManager, online::INetworkTimeManager* networkTimeManager);

    void Initialize() override;
    void Dispose() override;

    void ToggleTeamsContent(bool isAtTeam);
    void ReloadLeaderBoards();
    void UpdateOnlineMembersCount();
    void OnMainTabClick();
    void OnSubTabClick();
    void OnTeamUpdated(const online::TeamUpdatedSignal& signal);

    bool IsPlayerAtTeam() const { return _isPlayerAtTeam; }
    WindowTabsController* MainTabs() const { return _windowTabsController.Get(); }
    WindowTabsController* SubTabs() const { return _windowSubTabsController.Get(); }

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void OnShowBegin(const std::vector<std::any>& args) override;
    void OnShowComplete() override;
    void OnHideComplete() override;

private:
    void ResetContents();

    online::BackendManager* _backendManager = nullptr;
    online::ClansManager* _clansManager = nullptr;
    online::INetworkTimeManager* _networkTimeManager = nullptr;

    platform::engine::ObjectRef<WindowTabsController> _windowTabsController;
    platform::engine::ObjectRef<WindowTabsController> _windowSubTabsController;
    platform::engine::ObjectRef<MainMenuCreateView> _createView;
    platform::engine::ObjectRef<MainMenuChatView> _chatView;
    platform::engine::ObjectRef<MainMenuJoinView> _joinView;
    platform::engine::ObjectRef<MainMenuTeamView> _teamView;
    platform::engine::ObjectRef<platform::ui::Text> _onlineMembersCount;
    platform::engine::ObjectRef<MainMenuLeaderView> _leaderView;
    std::string _leaderboardCountryLocalizationKey;

    bool _isPlayerAtTeam = false;
    std::vector<platform::engine::CallbackToken> _listeners;
    platform::signals::SubscriptionToken _teamUpdated;
};

}  // namespace ui
