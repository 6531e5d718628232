#pragma once
// A tap drop that carries a live-event item: collecting it runs the tap
// drop's handling, then the callback the live-event handler set, then the
// item's drop effect at the object's position.

#include "level/interactables/kinds/droppable/ResourceTap.h"
#include "meta/events/EventEnums.h"

#include <functional>

namespace fx {
class FXDropResourcesManager;
}

namespace level {

class EventItemTap : public ResourceTap {
public:
    using InjectBase = StateController;

    void Construct(fx::FXDropResourcesManager* dropResourcesManager) { _dropResourcesManager = dropResourcesManager; }
    void SetEvent(meta::EItemType itemType, std::function<void()> callback) {
        _itemType = itemType;
        _callback = std::move(callback);
    }
    void OnInteractionFinished(int multiplier) override;

private:
    fx::FXDropResourcesManager* _dropResourcesManager = nullptr;
    meta::EItemType _itemType = meta::EItemType::Key;
    std::function<void()> _callback;
};

}  // namespace level
