#pragma once
// A component told that the mouse wheel turned over its object (the nearest
// one at or above the topmost hit under the mouse); scrollDelta holds the steps.

#include "platform/ui/events/PointerEventData.h"

namespace platform::ui {

class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(const PointerEventData& eventData) = 0;
};

}  // namespace platform::ui
