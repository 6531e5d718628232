/*
 * Adds to the multi-click outline a rule for objects whose current state is a GoAndGetItState:
 * having resources and workers is not enough for green, there must also be a building to fetch
 * from.
 */
#include "level/interactables/handlers/outline/GoAndGetItOutlineHandler.h"

#include "level/interactables/controller/StateController.h"

#if __has_include("level/interactables/states/gogetit/GoAndGetItState.h")
#include "level/interactables/states/gogetit/GoAndGetItState.h"
// Set when the state's header can be included; without it CheckOutline compiles to the plain
// multi-click check.
#define LEVEL_HAS_GO_AND_GET_IT 1
#endif

namespace level {

void GoAndGetItOutlineHandler::CheckOutline() {
#ifdef LEVEL_HAS_GO_AND_GET_IT
    if (auto* state = dynamic_cast<GoAndGetItState*>(Controller().GetCurrentState())) {
        if (IsHidden()) {
            HideOutline();
            return;
        }
        // An empty target list gives red even with resources and workers at hand.
        ShowOutline(!state->GetAviabilityTargetBuildings().empty() && _isResourcesAvailable && _isWorkerAvailable);
        return;
    }
#endif
    MulticlickOutlineHandler::CheckOutline();
}

}  // namespace level
