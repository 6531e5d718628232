#include "ui/menu/leaderboard/LeaderboardWindow.h"

#include "core/text/ILocalizationSystem.h"
#include "online/backend/BackendManager.h"
#include "online/backend/BackendSignals.h"
#include "online/backend/INetworkManager.h"
#include "online/network/NetworkSignals.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/signals/SignalBus.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/graphics/Text.h"
#include "ui/menu/leaderboard/ILeaderboardServices.h"
#include "ui/menu/leaderboard/LeaderboardBoards.h"
#include "ui/menu/leaderboard/LeaderboardTeamButton.h"
#include "ui/windows/tabs/TabWindowOpenedSignal.h"

#include <string>

namespace ui {

void LeaderboardWindow::Construct(online::INetworkManager* networkManager, ILeaderboardServices* leaderboardManager,
                                  LeaderboardTeamButton* leaderboardTeamButton, online::BackendManager* backendManager) {
    _networkManager = networkManager;
    _leaderboardManager = leaderboardManager;
    _leaderboardTeamButton = leaderboardTeamButton;
    _backendManager = backendManager;
    if (_signalBus != nullptr) {
        leaderboard::SubscribeIfDeclared<online::NetworkStatusChangedSignal>(*_signalBus, _subscriptions,
                                                                              [this] { OnNetworkStatusChanged(); });
        leaderboard::SubscribeIfDeclared<online::ServerApiLoadedSignal>(*_signalBus, _subscriptions,
                                                                         [this] { OnNetworkStatusChanged(); });
    }
    Localize();
}

void LeaderboardWindow::Localize() {
    if (_localizationSystem == nullptr) return;
    if (platform::ui::Text* header = _headerText.Get()) {
        const std::string level[] = {std::to_string(_leaderboardManager != nullptr ? _leaderboardManager->GetUnlockLevel() : 0)};
        header->SetText(_localizationSystem->_("ui.tabs.leaderboard.unlocked", level));
    }
    if (platform::ui::Text* text = _noInternetText.Get()) text->SetText(_localizationSystem->_("ui.tabs.leaderboard.internet"));
    if (platform::ui::Text* text = _serverErrorText.Get()) {
        text->SetText(_localizationSystem->_("ui.tabs.leaderboard.server_error"));
    }
}

void LeaderboardWindow::OnNetworkStatusChanged() {
    if (platform::engine::SceneObject* marker = _noInternet.Get()) {
        marker->SetActive(_networkManager == nullptr || !_networkManager->IsNetworkAviability());
    }
    if (platform::engine::SceneObject* marker = _serverError.Get()) {
        marker->SetActive(_backendManager == nullptr || !_backendManager->IsAuthenticated);
    }
}

void LeaderboardWindow::Show(std::vector<std::any>) {
    OnNetworkStatusChanged();
    if (platform::engine::SceneObject* locked = _levelLocked.Get()) {
        locked->SetActive(leaderboard::IsLocked(_saveManager, _leaderboardManager));
    }
    if (platform::engine::SceneObject* content = _content.Get()) content->SetActive(true);
    SetTakesInput(true);
    if (_canvasGroup != nullptr) platform::tween::Complete(_canvasGroup);
    // Bound to the page: the announcement goes with it when the menu unloads.
    platform::signals::SignalBus* bus = _signalBus;
    platform::tween::Tween::DelayedCall(kAnnounceDelay, [bus] {
        if (bus != nullptr) bus->TryFire(TabWindowOpenedSignal{ETabType::Leaderboard});
    }).SetTarget(gameObject());
}

void LeaderboardWindow::Hide() {
    if (_leaderboardTeamButton != nullptr) _leaderboardTeamButton->Close();
    if (_canvasGroup != nullptr) platform::tween::Complete(_canvasGroup);
    SetTakesInput(false);
}

void LeaderboardWindow::OnDestroy() {
    _subscriptions.clear();
    TabWindow::OnDestroy();
}

void LeaderboardWindow::DescribeFields(platform::engine::FieldVisitor& fields) {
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
