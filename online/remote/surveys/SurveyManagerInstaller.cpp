/*
 * Supplies SurveyManager with its settings record and registers it as a single eager binding, so
 * it exists even if no other class asks for it.
 */
#include "online/remote/surveys/SurveyManagerInstaller.h"

#include "analytics/core/IGameAnalytics.h"
#include "app/async/AsyncManager.h"
#include "app/flow/IGameStateSource.h"
#include "app/text/LocalizationSystem.h"
#include "online/backend/BackendManager.h"
#include "online/backend/INetworkManager.h"
#include "online/network/CacheableDownloadHandler.h"
#include "online/remote/IAvailableConfigsManager.h"
#include "platform/di/DiContainer.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/links/IUrlOpener.h"
#include "save/ISaveManager.h"
#include "ui/windows/managers/MenuWindowManagerMirror.h"
#include "ui/windows/managers/WindowManager.h"

namespace online {

void SurveyManagerInstaller::InstallBindings() {
    // The condition limits this record to SurveyManager; another class asking for the same type
    // gets nothing from this binding.
    Container().BindInstance(Settings()).WhenInjectedInto<SurveyManager>();
    Container().BindInterfacesAndSelfTo<SurveyManager>().AsSingle().NonLazy();
}

}  // namespace online
