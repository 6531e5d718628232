#pragma once
// An interactable that may accept a dropped worker. A map object counts as a
// droppable target when one of its components implements this interface.

namespace level {

class IDroppableTarget {
public:
    virtual ~IDroppableTarget() = default;
    // Whether it accepts a dropped worker right now.
    virtual bool IsDroppableState() const = 0;
};

}  // namespace level
