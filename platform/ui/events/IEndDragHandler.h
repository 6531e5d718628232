#pragma once
// A component told that its drag ended: the pointer was released, or the
// input module stopped.

#include "platform/ui/events/PointerEventData.h"

namespace platform::ui {

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& eventData) = 0;
};

}  // namespace platform::ui
