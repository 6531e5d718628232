#include "level/interactables/kinds/droppable/EventItemTap.h"

#include "fx/FXDropResourcesManager.h"

namespace level {

void EventItemTap::OnInteractionFinished(int multiplier) {
    // Where the item drops from: the object may be gone by the end of the frame.
    const auto position = transform().position();
    ResourceTap::OnInteractionFinished(multiplier);
    if (_callback) _callback();
    if (_dropResourcesManager != nullptr) _dropResourcesManager->DropEventItem(_itemType, position);
}

}  // namespace level
