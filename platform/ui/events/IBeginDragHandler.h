#pragma once
// A component told that a press on or below its object became a drag (the
// pointer moved the event system's drag threshold from where it was pressed).

#include "platform/ui/events/PointerEventData.h"

namespace platform::ui {

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& eventData) = 0;
};

}  // namespace platform::ui
