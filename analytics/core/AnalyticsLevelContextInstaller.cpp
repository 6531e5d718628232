/*
 * Registers the level scene's analytics objects in the container, which builds them and supplies
 * their constructor dependencies.
 */
#include "analytics/core/AnalyticsLevelContextInstaller.h"

#include "analytics/core/AnalyticsGlobalContext.h"
#include "analytics/core/AnalyticsLevelContext.h"
#include "analytics/core/IGameAnalyticsGroup.h"
#include "analytics/reports/ApplicationLevelContextQuitHandler.h"
#include "analytics/reports/LevelQuitToMenuHandler.h"
#include "app/flow/IGameStateSource.h"
#include "level/tasks/difficulty/DifficultyManager.h"
#include "level/tasks/goals/GoalManager.h"
#include "level/tasks/levelsettings/LevelSettingsManager.h"
#include "level/tasks/timer/TimeManager.h"
#include "meta/economy/IBoosterManager.h"
#include "meta/rewards/IEventManager.h"
#include "online/remote/IRemoteSettingsManager.h"
#include "platform/di/DiContainer.h"
#include "save/ISaveManager.h"

namespace analytics {

void AnalyticsLevelContextInstaller::InstallBindings() {
    auto& c = Container();
    // Eager creation matters here: the context gathers its tallies from signals it subscribes to
    // in its constructor, so building it on first use would lose what was announced earlier.
    // Binding its interfaces as well lets the container find it as an IDisposable.
    c.BindInterfacesAndSelfTo<AnalyticsLevelContext>().AsSingle().NonLazy();
    c.BindInterfacesAndSelfTo<ApplicationLevelContextQuitHandler>().AsSingle().NonLazy();
    c.BindInterfacesAndSelfTo<LevelQuitToMenuHandler>().AsSingle().NonLazy();
}

}  // namespace analytics
