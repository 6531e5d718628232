/*
 * Shows and hides the parts of a page that depends on the network. Two signals lead to
 * OnNetworkStatusChanged, which reads both managers afresh instead of trusting the signal's
 * contents, and ShowPage runs the same check before the page opens. WatchNetwork has to come
 * first, because until it stores the managers both count as unavailable and both notices show.
 */
#include "ui/menu/tabs/OnlineTabWindow.h"

#include "core/text/ILocalizationSystem.h"
#include "online/backend/BackendManager.h"
#include "online/backend/BackendSignals.h"
#include "online/backend/INetworkManager.h"
#include "online/network/NetworkSignals.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/graphics/Text.h"

#include <string>

namespace ui {

void OnlineTabWindow::WatchNetwork(online::INetworkManager* networkManager, online::BackendManager* backendManager) {
    _networkManager = networkManager;
    _backendManager = backendManager;
    // The signal bus must already be set here; without it the managers are still stored, but the
    // notices change only when the check is called directly. A second call would add a second pair
    // of subscriptions.
    if (_signalBus == nullptr) return;
    if (_signalBus->IsDeclared<online::NetworkStatusChangedSignal>()) {
        _networkSubscriptions.push_back(_signalBus->Subscribe<online::NetworkStatusChangedSignal>(
            [this](const online::NetworkStatusChangedSignal&) { OnNetworkStatusChanged(); }));
    }
    if (_signalBus->IsDeclared<online::ServerApiLoadedSignal>()) {
        _networkSubscriptions.push_back(_signalBus->Subscribe<online::ServerApiLoadedSignal>(
            [this](const online::ServerApiLoadedSignal&) { OnNetworkStatusChanged(); }));
    }
}

void OnlineTabWindow::LocalizeNotices(std::string_view keyPrefix, int unlockLevel) {
    if (_localizationSystem == nullptr) return;
    const std::string prefix(keyPrefix);
    if (platform::ui::Text* header = _headerText.Get()) {
        // The level goes in as the text's one argument: prefix "ui.tabs.page" and level 12 ask for
        // "ui.tabs.page.unlocked" with "12".
        const std::string level[] = {std::to_string(unlockLevel)};
        header->SetText(_localizationSystem->_(prefix + ".unlocked", level));
    }
    if (platform::ui::Text* text = _noInternetText.Get()) text->SetText(_localizationSystem->_(prefix + ".internet"));
    if (platform::ui::Text* text = _serverErrorText.Get()) text->SetText(_localizationSystem->_(prefix + ".server_error"));
}

void OnlineTabWindow::OnNetworkStatusChanged() {
    if (platform::engine::SceneObject* notice = _noInternet.Get()) {
        // The two notices are decided separately, so both can show at once. A missing manager
        // counts as a failure.
        notice->SetActive(_networkManager == nullptr || !_networkManager->IsNetworkAviability());
    }
    if (platform::engine::SceneObject* notice = _serverError.Get()) {
        notice->SetActive(_backendManager == nullptr || !_backendManager->IsAuthenticated);
    }
}

void OnlineTabWindow::ShowPage(bool locked) {
    OnNetworkStatusChanged();
    if (platform::engine::SceneObject* panel = _levelLocked.Get()) panel->SetActive(locked);
    // The content is shown even when the page is locked; the locked panel is switched separately.
    if (platform::engine::SceneObject* content = _content.Get()) content->SetActive(true);
    // Input on is also what makes IsShowing return true, provided there is a canvas group.
    SetTakesInput(true);
}

void OnlineTabWindow::OnDestroy() {
    // The handlers capture this, so they are dropped before the base class tears the page down.
    _networkSubscriptions.clear();
    TabWindow::OnDestroy();
}

void OnlineTabWindow::DescribeFields(platform::engine::FieldVisitor& fields) {
    TabWindow::DescribeFields(fields);
    fields.Field("_headerText", _headerText);
    fields.Field("_noInternetText", _noInternetText);
    fields.Field("_serverErrorText", _serverErrorText);
    fields.Field("_noInternet", _noInternet);
    fields.Field("_serverError", _serverError);
    fields.Field("_content", _content);
    fields.Field("_levelLocked", _levelLocked);
}

}  // namespace ui
