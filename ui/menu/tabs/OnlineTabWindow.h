#pragma once
// A bottom tab page that lives on the network: a header naming its unlock
// level, a locked panel below that level, and the no-network and
// no-sign-in notices with their texts. The notices follow
// NetworkStatusChangedSignal and ServerApiLoadedSignal while the page
// exists; the page's own Show opens with ShowPage.
//
// Protocol: a page's Construct calls WatchNetwork once; its Localize calls
// LocalizeNotices with its text keys' prefix ("ui.tabs.<page>").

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

class OnlineTabWindow : public TabWindow {
public:
    // The no-network notice while the network is down, the no-sign-in one
    // while the backend has not signed in.
    void OnNetworkStatusChanged();

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void WatchNetwork(online::INetworkManager* networkManager, online::BackendManager* backendManager);
    // "<prefix>.unlocked" with the level, "<prefix>.internet", "<prefix>.server_error".
    void LocalizeNotices(std::string_view keyPrefix, int unlockLevel);
    // The notices refreshed, the locked panel as given, the content shown, input on.
    void ShowPage(bool locked);
    platform::engine::SceneObject* Content() const { return _content.Get(); }
    void OnDestroy() override;

    online::INetworkManager* _networkManager = nullptr;
    online::BackendManager* _backendManager = nullptr;

private:
    platform::engine::ObjectRef<platform::ui::Text> _headerText;
    platform::engine::ObjectRef<platform::ui::Text> _noInternetText;
    platform::engine::ObjectRef<platform::ui::Text> _serverErrorText;
    platform::engine::ObjectRef<platform::engine::SceneObject> _noInternet;
    platform::engine::ObjectRef<platform::engine::SceneObject> _serverError;
    platform::engine::ObjectRef<platform::engine::SceneObject> _content;
    platform::engine::ObjectRef<platform::engine::SceneObject> _levelLocked;
    std::vector<platform::signals::SubscriptionToken> _networkSubscriptions;
};

}  // namespace ui
