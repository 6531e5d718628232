#pragma once
// A pointer click with default event data on an interface element, as the
// toolkit delivers a tap: to the first click handler on the object or below it.

#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/events/IPointerClickHandler.h"
#include "platform/ui/events/PointerEventData.h"

namespace devtools {

inline bool BotPointerClick(platform::engine::SceneObject& object) {
    auto* handler = object.GetComponent<platform::ui::IPointerClickHandler>();
    if (handler == nullptr) handler = object.GetComponentInChildren<platform::ui::IPointerClickHandler>();
    if (handler == nullptr) return false;
    handler->OnPointerClick(platform::ui::PointerEventData{});
    return true;
}

}  // namespace devtools
