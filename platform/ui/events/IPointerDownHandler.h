#pragma once
// A component told of a pointer down on its object.

#include "platform/ui/events/PointerEventData.h"

namespace platform::ui {

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& eventData) = 0;
};

}  // namespace platform::ui
