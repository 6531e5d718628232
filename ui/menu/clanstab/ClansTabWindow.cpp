/*
 * Runs the clans page as a window: it fades in on Show, switches between loading icon and content
 * as the clan state changes, and supplies the unlock level for the notices. Clan state arrives by
 * ClanUpdatedSignal, independently of Show and Hide, so it is handled while the page is hidden
 * too. The canvas group, signal bus and save manager are not set here and are checked for null
 * before use.
 */
#include "ui/menu/clanstab/ClansTabWindow.h"

#include "online/community/ClansManager.h"
#include "online/community/ClansSignals.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/signals/SignalBus.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/UiShortcuts.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "save/ISaveManager.h"
#include "save/ISaveStorage.h"
#include "ui/menu/clanstab/UserItemInfoBubble.h"
#include "ui/menu/tabs/LoadingIcon.h"
#include "ui/windows/tabs/TabWindowOpenedSignal.h"

namespace ui {

void ClansTabWindow::Construct(online::INetworkManager* networkManager, LoadingIcon* loadingIcon,
                               online::ClansManager* clansManager, online::BackendManager* backendManager,
                               UserItemInfoBubble* infoBubble) {
    _loadingIcon = loadingIcon;
    _clansManager = clansManager;
    _infoBubble = infoBubble;
    // Starts transparent, so the first Show has something to fade in from.
    if (_canvasGroup != nullptr) _canvasGroup->SetAlpha(0.0f);
    if (_signalBus != nullptr && _signalBus->IsDeclared<online::ClanUpdatedSignal>()) {
        _subscriptions.push_back(_signalBus->Subscribe<online::ClanUpdatedSignal>(
            [this](const online::ClanUpdatedSignal& s) { OnClanUpdated(s.ClansState); }));
    }
    WatchNetwork(networkManager, backendManager);
    // Has to follow the assignment of _clansManager, since Localize reads the unlock level from it
    // and would otherwise pass 0.
    Localize();
}

// Applies the network status once at the start, after the base class has initialized, instead of
// waiting for a change.
void ClansTabWindow::Initialize() {
    TabWindow::Initialize();
    OnNetworkStatusChanged();
}

void ClansTabWindow::Localize() {
    LocalizeNotices("ui.tabs.clans", _clansManager != nullptr ? _clansManager->GetUnlockLevel() : 0);
}

// OutClan and InClan are treated alike, because both mean that loading has ended. None leaves icon
// and content as the last state set them.
void ClansTabWindow::OnClanUpdated(online::EClansState state) {
    platform::engine::SceneObject* content = Content();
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
    save::ISaveStorage* profile = _saveManager != nullptr ? _saveManager->GetActiveStorage() : nullptr;
    const int level = profile != nullptr ? profile->GetCurrentLevel() : 0;
    // The comparison is strict: with an unlock level of 20, a player at 19 is below it and one at
    // 20 is not. A missing profile counts as level 0, and a missing clans manager as unlock level
    // 0, which no level from 0 up falls below.
    ShowPage(level < (_clansManager != nullptr ? _clansManager->GetUnlockLevel() : 0));
    if (_canvasGroup == nullptr) return;
    platform::tween::Complete(_canvasGroup);
    // The callback captures the bus pointer and not this, so a fade that ends late does not reach
    // into the window. The opened signal is fired when the fade completes; without a canvas group
    // the method has already returned and none is sent.
    platform::signals::SignalBus* bus = _signalBus;
    platform::tween::DOFade(*_canvasGroup, 1.0f, kFadeSeconds).OnComplete([bus] {
        if (bus != nullptr) bus->TryFire(TabWindowOpenedSignal{ETabType::Clans});
    });
}

void ClansTabWindow::Hide() {
    if (_infoBubble != nullptr) _infoBubble->Hide();
    // Finishes a fade still in progress before input is switched off.
    if (_canvasGroup != nullptr) platform::tween::Complete(_canvasGroup);
    SetTakesInput(false);
}

void ClansTabWindow::OnDestroy() {
    // Drops the clan subscription before the base class tears down, so no signal reaches a
    // half-destroyed window.
    _subscriptions.clear();
    OnlineTabWindow::OnDestroy();
}

}  // namespace ui
