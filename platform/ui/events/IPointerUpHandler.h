#pragma once
// A component told of a pointer up on its object.

#include "platform/ui/events/PointerEventData.h"

namespace platform::ui {

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& eventData) = 0;
};

}  // namespace platform::ui
