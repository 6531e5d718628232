/*
 * Collects from the scene hierarchy what StorageCounter::Construct takes and registers it in the
 * container, with a missing storage left unbound.
 */
#include "level/interactables/components/counters/StorageCounterInstaller.h"

#include "level/interactables/InjectionDeps.h"
#include "level/interactables/components/counters/StorageCounter.h"
#include "level/interactables/kinds/storage/StorageStateController.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/render/SpriteRenderer.h"

namespace level {

void StorageCounterInstaller::InstallBindings() {
    auto& c = Container();
    // The true argument takes in inactive objects, which matters because StorageCounter
    // deactivates the pictures that do not apply.
    for (auto* renderer : gameObject().GetComponentsInChildren<platform::engine::SpriteRenderer>(true)) {
        // The pictures are indexed by Count, so a background bound among them would take an index
        // and shift the ones after it.
        if (renderer->gameObject().name() == "background") continue;
        c.Bind<platform::engine::SpriteRenderer>().FromInstance(*renderer).WhenInjectedInto<StorageCounter>();
    }
    // Only a found storage can be dereferenced for binding; StorageCounter logs an error when it
    // gets none.
    if (auto* storage = gameObject().GetComponentInParent<StorageStateController>(true)) {
        c.Bind<StorageStateController>().FromInstance(*storage).WhenInjectedInto<StorageCounter>();
    }
    c.Bind<StorageCounter>().FromComponentInChildren(true).AsSingle();
}

}  // namespace level
