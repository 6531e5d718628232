#include "ui/menu/clanstab/ClansTabWindow.h"

#include "core/text/ILocalizationSystem.h"
#include "online/backend/BackendManager.h"
#include "online/backend/BackendSignals.h"
#include "online/backend/INetworkManager.h"
#include "online/community/ClansManager.h"
#include "online/community/ClansSignals.h"
#include "online/network/NetworkSignals.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/signals/SignalBus.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/UiShortcuts.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/graphics/Text.h"
#include "save/ISaveManager.h"
#include "save/ISaveStorage.h"
#include "ui/menu/clanstab/UserItemInfoBubble.h"
#include "ui/menu/tabs/LoadingIcon.h"
#include "ui/windows/tabs/TabWindowOpenedSignal.h"

#include <string>

namespace ui {

namespace {

template <class TSignal, class F>
void ClansTabWindowSubscribe(platform::signals::SignalBus& bus, std::vector<platform::signals::SubscriptionToken>& tokens,
                             F handler) {
    if (bus.IsDeclared<TSignal>()) tokens.push_back(bus.Subscribe<TSignal>(std::move(handler)));
}

}  // namespace

void ClansTabWindow::Construct(online::INetworkManager* networkManager, LoadingIcon* loadingIcon,
                               online::ClansManager* clansManager, online::BackendManager* backendManager,
                               UserItemInfoBubble* infoBubble) {
    _networkManager = networkManager;
    _loadingIcon = loadingIcon;
    _clansManager = clansManager;
    _backendManager = backendManager;
    _infoBubble = infoBubble;
    if (_canvasGroup != nullptr) _canvasGroup->SetAlpha(0.0f);
    if (_signalBus != nullptr) {
        ClansTabWindowSubscribe<online::ClanUpdatedSignal>(
            *_signalBus, _subscriptions, [this](const online::ClanUpdatedSignal& s) { OnClanUpdated(s.ClansState); });
        ClansTabWindowSubscribe<online::NetworkStatusChangedSignal>(
            *_signalBus, _subscriptions, [this](const online::NetworkStatusChangedSignal&) { OnNetworkStatusChanged(); });
        ClansTabWindowSubscribe<online::ServerApiLoadedSignal>(
            *_signalBus, _subscriptions, [this](const online::ServerApiLoadedSignal&) { OnNetworkStatusChanged(); });
    }
    Localize();
}

void ClansTabWindow::Initialize() {
    TabWindow::Initialize();
    OnNetworkStatusChanged();
}

void ClansTabWindow::Localize() {
    if (_localizationSystem == nullptr) return;
    if (platform::ui::Text* header = _headerText.Get()) {
        const std::string level[] = {std::to_string(_clansManager != nullptr ? _clansManager->GetUnlockLevel() : 0)};
        header->SetText(_localizationSystem->_("ui.tabs.clans.unlocked", level));
    }
    if (platform::ui::Text* text = _noInternetText.Get()) text->SetText(_localizationSystem->_("ui.tabs.clans.internet"));
    if (platform::ui::Text* text = _serverErrorText.Get()) {
        text->SetText(_localizationSystem->_("ui.tabs.clans.server_error"));
    }
}

void ClansTabWindow::OnNetworkStatusChanged() {
    if (platform::engine::SceneObject* notice = _noInternet.Get()) {
        notice->SetActive(_networkManager == nullptr || !_networkManager->IsNetworkAviability());
    }
    if (platform::engine::SceneObject* notice = _serverError.Get()) {
        notice->SetActive(_backendManager == nullptr || !_backendManager->IsAuthenticated);
    }
}

void ClansTabWindow::OnClanUpdated(online::EClansState state) {
    platform::engine::SceneObject* content = _content.Get();
    switch (state) {
        case online::EClansState::Loading:
            if (_loadingIcon != nullptr) _loadingIcon->Activate();
            if (content != nullptr) content->SetActive(false);
            break;
        case online::EClansState::OutClan:
        case online::EClansState::InClan:
            if (_loadingIcon != nullptr) _loadingIcon->Deactivate();
            if (content != nullptr) content->SetActive(true);
            break;
        case online::EClansState::None:
            break;
    }
}

void ClansTabWindow::Show(std::vector<std::any>) {
    OnNetworkStatusChanged();
    if (platform::engine::SceneObject* locked = _levelLocked.Get()) {
        save::ISaveStorage* profile = _saveManager != nullptr ? _saveManager->GetActiveStorage() : nullptr;
        const int level = profile != nullptr ? profile->GetCurrentLevel() : 0;
        const int unlock = _clansManager != nullptr ? _clansManager->GetUnlockLevel() : 0;
        locked->SetActive(level < unlock);
    }
    if (platform::engine::SceneObject* content = _content.Get()) content->SetActive(true);
    SetTakesInput(true);
    if (_canvasGroup == nullptr) return;
    platform::tween::Complete(_canvasGroup);
    platform::signals::SignalBus* bus = _signalBus;
    platform::tween::DOFade(*_canvasGroup, 1.0f, kFadeSeconds).OnComplete([bus] {
        if (bus != nullptr) bus->TryFire(TabWindowOpenedSignal{ETabType::Clans});
    });
}

void ClansTabWindow::Hide() {
    if (_infoBubble != nullptr) _infoBubble->Hide();
    if (_canvasGroup != nullptr) platform::tween::Complete(_canvasGroup);
    SetTakesInput(false);
}

void ClansTabWindow::OnDestroy() {
    _subscriptions.clear();
    TabWindow::OnDestroy();
}

void ClansTabWindow::DescribeFields(platform::engine::FieldVisitor& fields) {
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
