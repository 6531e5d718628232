#pragma once
// A component told of a press that may become its drag (sent at the press
// to the object that would drag it): a moving list stops under a finger.

#include "platform/ui/events/PointerEventData.h"

namespace platform::ui {

class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(const PointerEventData& eventData) = 0;
};

}  // namespace platform::ui
