#pragma once
// The clans page of the menu's bottom tabs: five sub-tab lists (the clans
// to join, founding, the clan chat, the own clan and the search) switched
// by ClansTabsController, a loading icon that stands in for the content
// while the clan state loads, the no-network and server-error notices, a
// locked overlay below the unlock level and the member info bubble.
//
// Protocol: made by ClansTabWindowInstaller, it registers with the tabs
// manager and is shown and hidden by it. Show refreshes the notices and
// the overlay, takes input and fades in over 0.2 s; at the end of the fade
// it announces itself (TabWindowOpenedSignal Clans). Hide closes the bubble
// and stops taking input (the alpha stays). The notices follow
// NetworkStatusChangedSignal and ServerApiLoadedSignal, the content and the
// icon ClanUpdatedSignal, while the page exists.

#include "platform/signals/SubscriptionToken.h"
#include "ui/menu/tabs/OnlineTabWindow.h"

#include <string_view>
#include <vector>

namespace online {
class BackendManager;
class ClansManager;
class INetworkManager;
enum class EClansState : std::int32_t;
}  // namespace online

namespace ui {

class LoadingIcon;
class UserItemInfoBubble;

class ClansTabWindow : public OnlineTabWindow {
public:
    static constexpr std::string_view ClassName = "ClansTabWindow";
    static constexpr float kFadeSeconds = 0.2f;

    // The page's lists whose names other pages use too.
    struct Lists;

    using InjectBase = TabWindow;
    void Construct(online::INetworkManager* networkManager, LoadingIcon* loadingIcon,
                   online::ClansManager* clansManager, online::BackendManager* backendManager,
                   UserItemInfoBubble* infoBubble);

    void Initialize() override;
    void Show(std::vector<std::any> args) override;
    void Hide() override;

    void OnClanUpdated(online::EClansState state);
    UserItemInfoBubble* GetInfoBubble() const { return _infoBubble; }

protected:
    void Localize() override;
    void OnDestroy() override;

private:
    LoadingIcon* _loadingIcon = nullptr;
    online::ClansManager* _clansManager = nullptr;
    UserItemInfoBubble* _infoBubble = nullptr;
    std::vector<platform::signals::SubscriptionToken> _subscriptions;
};

}  // namespace ui
