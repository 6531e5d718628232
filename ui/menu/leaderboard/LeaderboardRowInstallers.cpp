/*
 * Binds each row context to the row component that already sits on its root object, instead of
 * creating one, so resolving the row type or its disposal interface within that context gives the
 * same instance.
 */
#include "ui/menu/leaderboard/LeaderboardRowInstallers.h"

#include "core/text/ILocalizationSystem.h"
#include "online/backend/BackendManager.h"
#include "platform/di/DiContainer.h"
#include "platform/signals/SignalBus.h"
#include "ui/menu/leaderboard/LeaderboardTeamButton.h"
#include "platform/di/IDisposable.h"
#include "ui/menu/leaderboard/LeaderboardItem.h"
#include "ui/menu/leaderboard/LeaderboardTeamItem.h"

namespace ui {

void LeaderboardItemInstaller::InstallBindings() {
    Container().BindInterfacesAndSelfTo<LeaderboardItem>().FromComponentOnRoot().AsSingle();
}

void LeaderboardTeamItemInstaller::InstallBindings() {
    Container().BindInterfacesAndSelfTo<LeaderboardTeamItem>().FromComponentOnRoot().AsSingle();
}

}  // namespace ui
