/*
 * Registers the undo stack and its command factory as singles; the signal is declared ahead of
 * CancelManager because that class subscribes to it in its constructor, and NonLazy creates both
 * without waiting for a request.
 */
#include "level/tasks/cancel/CancelManagerInstaller.h"

#include "analytics/core/AnalyticsGlobalContext.h"
#include "analytics/core/IGameAnalyticsGroup.h"
#include "level/tasks/cancel/CancelCommandFactory.h"
#include "level/tasks/cancel/CancelManager.h"
#include "level/tasks/cancel/CancelSignals.h"
#include "level/tasks/manager/ITaskCancelControl.h"
#include "platform/di/DiContainer.h"

namespace level {

void CancelManagerInstaller::InstallBindings() {
    Container().DeclareSignal<CancelCommandCreatedSignal>();
    Container().BindInterfacesAndSelfTo<CancelManager>().AsSingle().NonLazy();
    Container().Bind<CancelCommandFactory>().AsSingle().NonLazy();
}

}  // namespace level
