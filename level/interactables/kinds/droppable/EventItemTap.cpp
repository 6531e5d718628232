#include "level/interactables/kinds/droppable/EventItemTap.h"

#include "fx/effects/resources/FXDropResourcesManager.h"

namespace level {

void EventItemTap::OnInteractionFinished(int multiplier) {
    // Where the item drops from: the object may be gone by the end of the frame.
    const auto position = transform().position();
    ResourceTap::OnInteractionFinished(multiplier);
    if (_callback) _callback();
    if (_dropResourcesManager != nullptr) _dropResourcesManager->DropEventItem(position, _itemType);
}

}  // namespace level
