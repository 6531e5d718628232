/*
 * Binds the ComicsController found on the installer's own object as a single instance, reachable
 * by its own type and by the initialise and dispose interfaces through which the container drives
 * its lifetime.
 */
#include "story/comics/ComicsControllerInstaller.h"

#include "analytics/core/IGameAnalyticsGroup.h"
#include "app/async/AsyncManager.h"
#include "app/flow/GameManager.h"
#include "core/logging/LogSystem.h"
#include "fx/audio/AudioManager.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/objects/SceneObject.h"
#include "save/ISaveManager.h"
#include "story/ComicsController.h"

namespace story {

void ComicsControllerInstaller::InstallBindings() {
    Container()
        .Bind<ComicsController, platform::di::IInitializable, platform::di::IDisposable>()
        .FromComponentOn(gameObject())
        .AsSingle();
}

}  // namespace story
