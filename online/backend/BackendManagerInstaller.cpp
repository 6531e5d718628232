/*
 * Sets up the backend's part of the dependency container. A settings record names a template,
 * InstallBindings makes the sign-in object from it when the scenes hold none, then declares the
 * signals and binds the managers. The template name is checked only on the path that needs it, and
 * a failed check stops the installer before it has declared or bound anything here.
 */
#include "online/backend/BackendManagerInstaller.h"

#include "app/access/SDKAvailabilityManager.h"
#include "app/text/LocalizationSystem.h"
#include "core/runtime/GameVersion.h"
#include "level/tasks/levelsettings/LevelSettingsSignals.h"
#include "online/backend/BackendManager.h"
#include "online/backend/BackendSignals.h"
#include "online/backend/BrainCloudInitializer.h"
#include "online/community/MailManager.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/objects/Object.h"
#include "platform/engine/scene/Template.h"
#include "platform/json/Json.h"
#include "save/NeighbourSignals.h"
#include "ui/windows/managers/MenuWindowManagerMirror.h"

namespace online {

void BackendManagerInstaller::InstallBindings() {
    auto& container = Container();
    // An existing BrainCloudInitializer is kept, so no second sign-in object is made; the
    // BrainCloud setting is not read then and may be empty. Without one the name is required.
    if (platform::engine::Object::FindObjectOfType<BrainCloudInitializer>(true) == nullptr) {
        if (Settings().BrainCloud.empty()) {
            throw platform::di::DiException("installer \"" + AssetName() + "\": BrainCloud must name a template");
        }
        container.InstantiatePrefab(platform::engine::Template::Load(Settings().BrainCloud));
    }
    container.DeclareSignal<ChatMessageUpdatedSignal>();
    container.DeclareSignal<ChatMessageDeleteSignal>();
    container.DeclareSignal<ChatUpdatedSignalPtr>();
    container.DeclareSignal<PrivateMessageUpdatedSignal>();
    container.DeclareSignal<InboxChangedSignal>();
    container.DeclareSignal<level::LevelProgressSignalPtr>();
    // The save manager's report of an accepted cloud save's level.
    container.DeclareSignal<save::LevelProgressSignal>();
    container.DeclareSignal<UserRegisteredOnBackendSignal>();
    container.DeclareSignal<ServerApiLoadedSignal>();
    container.DeclareSignal<LocationInfoUpdatedSignal>();
    container.BindInterfacesAndSelfTo<BackendManager>().AsSingle().NonLazy();
    container.Bind<app::SDKAvailabilityManager>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<MailManager>().AsSingle().NonLazy();
}

}  // namespace online
