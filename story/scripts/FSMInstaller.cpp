/*
 * Binds the map script on the installer's own object, preferring the derived type when it is
 * present.
 */
#include "story/scripts/FSMInstaller.h"

#include "platform/di/DiContainer.h"
#include "platform/engine/objects/SceneObject.h"
#include "story/scripts/InjectAllFSMMap.h"

namespace story {

void FSMInstaller::InstallBindings() {
    auto& c = Container();
    if (gameObject().GetComponent<InjectAllFSMMap>() != nullptr) {
        // FSMMap stays among the bound types, so a request for the base reaches the derived
        // script.
        c.Bind<InjectAllFSMMap, FSMMap, level::MapEntity, platform::di::IInitializable>()
            .FromComponentOn(gameObject())
            .AsSingle();
    } else {
        c.Bind<FSMMap, level::MapEntity, platform::di::IInitializable>().FromComponentOn(gameObject()).AsSingle();
    }
}

}  // namespace story
