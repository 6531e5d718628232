/*
 * Recognises a worker home by the IWorkerProviderBuilding component on its object; a null object
 * is simply no home.
 */
#include "level/workers/paths/WorkerHomeCheck.h"

#include "level/workers/buildings/IWorkerProviderBuilding.h"
#include "platform/engine/objects/SceneObject.h"

namespace level {

bool IsWorkerHome(const platform::engine::SceneObject* object) {
    return object != nullptr && object->GetComponent<IWorkerProviderBuilding>() != nullptr;
}

}  // namespace level
