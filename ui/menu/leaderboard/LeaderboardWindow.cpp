/*
 * Drives the leaderboard page as it is shown and hidden. Construct stores its services before it
 * localizes, because Localize reads the unlock level from the manager. Show sets up the page and
 * schedules the signal that announces it; Hide closes the clan info button and stops input.
 */
#include "ui/menu/leaderboard/LeaderboardWindow.h"

#include "platform/engine/objects/SceneObject.h"
#include "platform/signals/SignalBus.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "ui/menu/leaderboard/ILeaderboardServices.h"
#include "ui/menu/leaderboard/LeaderboardBoards.h"
#include "ui/menu/leaderboard/LeaderboardTeamButton.h"
#include "ui/windows/tabs/TabWindowOpenedSignal.h"

namespace ui {

void LeaderboardWindow::Construct(online::INetworkManager* networkManager, ILeaderboardServices* leaderboardManager,
                                  LeaderboardTeamButton* leaderboardTeamButton, online::BackendManager* backendManager) {
    _leaderboardManager = leaderboardManager;
    _leaderboardTeamButton = leaderboardTeamButton;
    WatchNetwork(networkManager, backendManager);
    Localize();
}

void LeaderboardWindow::Localize() {
    LocalizeNotices("ui.tabs.leaderboard", _leaderboardManager != nullptr ? _leaderboardManager->GetUnlockLevel() : 0);
}

void LeaderboardWindow::Show(std::vector<std::any>) {
    ShowPage(leaderboard::IsLocked(_saveManager, _leaderboardManager));
    // Completes tweens still running on the canvas group, so an earlier animation does not go on
    // over the page being shown.
    if (_canvasGroup != nullptr) platform::tween::Complete(_canvasGroup);
    // Bound to the page: the announcement goes with it when the menu unloads.
    platform::signals::SignalBus* bus = _signalBus;
    // The callback holds only the bus pointer, not this, so it reads no member of the window when
    // it fires.
    platform::tween::Tween::DelayedCall(kAnnounceDelay, [bus] {
        if (bus != nullptr) bus->TryFire(TabWindowOpenedSignal{ETabType::Leaderboard});
    }).SetTarget(gameObject());
}

void LeaderboardWindow::Hide() {
    if (_leaderboardTeamButton != nullptr) _leaderboardTeamButton->Close();
    if (_canvasGroup != nullptr) platform::tween::Complete(_canvasGroup);
    SetTakesInput(false);
}

}  // namespace ui
