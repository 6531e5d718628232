/*
 * Chooses green, red or no outline for objects whose current state index is in a configured list,
 * and leaves other states to the multi-click base. The base's signal handlers call the virtual
 * CheckOutline, so the choice is made afresh on each of those calls from the flags the base has
 * cached.
 */
#include "level/interactables/handlers/outline/CustomReturnOutlineHandler.h"

#include "level/interactables/controller/StateController.h"
#include "level/tasks/resources/ResourceManager.h"

#include <algorithm>

namespace level {

void CustomReturnOutlineHandler::CheckOutline() {
    const int index = Controller().GetCurrentStateIndex();
    if (std::find(_customReturnOutlineStates.begin(), _customReturnOutlineStates.end(), index) ==
        _customReturnOutlineStates.end()) {
        MulticlickOutlineHandler::CheckOutline();
        return;
    }
    // The shared hide reasons come first, so an open own task or a drag hides the outline whatever
    // the stock.
    if (IsHidden()) {
        HideOutline();
    } else if (_isResourcesAvailable && _isWorkerAvailable) {
        ShowOutline(true);
    } else if (CheckNotEnoughResources()) {
        ShowOutline(false);
    } else {
        HideOutline();
    }
}

bool CustomReturnOutlineHandler::CheckNotEnoughResources() {
    // Without a resource manager no shortage can be worked out, so the caller hides instead of
    // showing red.
    if (_resourceManager == nullptr) return false;
    const ResourceStacks& cost = Controller().ReadCostResources();
    const ResourceStacks shortStacks = _resourceManager->GetNotEnoughResources(cost);
    // A stack missing in full (stock zero) equals its short entry and does not count.
    for (const ResourceStack& stack : cost) {
        // With a cost of 5 and a stock of 2 the short entry is 3, which differs from the cost
        // stack, so the answer is true. An empty cost skips the loop and gives false.
        if (std::find(shortStacks.begin(), shortStacks.end(), stack) == shortStacks.end()) return true;
    }
    return false;
}

}  // namespace level
