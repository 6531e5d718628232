/*
 * Asks the controller for its own worker count when it is a StaircaseEntity, and otherwise falls
 * back to the multi-click count.
 */
#include "level/interactables/handlers/outline/StaircaseOutlineHandler.h"

#include "level/interactables/controller/StateController.h"
#include "level/workers/teleports/StaircaseEntity.h"

namespace level {

int StaircaseOutlineHandler::GetWorkerCount() {
    auto* entity = dynamic_cast<StaircaseEntity*>(static_cast<ITaskTarget*>(&Controller()));
    return entity != nullptr ? entity->GetWorkerCount() : MulticlickOutlineHandler::GetWorkerCount();
}

}  // namespace level
