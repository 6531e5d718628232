#pragma once
// A component told of each frame its dragging pointer moved. A press is
// dragged by the nearest object at or above the topmost hit that has one
// (StandaloneInputModule.h): a drag that starts on a row scrolls its list.

#include "platform/ui/events/PointerEventData.h"

namespace platform::ui {

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& eventData) = 0;
};

}  // namespace platform::ui
