#pragma once
// A component told of a pointer click on its object.

#include "platform/ui/events/PointerEventData.h"

namespace platform::ui {

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& eventData) = 0;
};

}  // namespace platform::ui
