#pragma once
// A target onto which the player may drop a worker. A map object counts as a
// drop target when one of its components implements it.

namespace level {

class IDroppableTarget {
public:
    virtual ~IDroppableTarget() = default;
    // Whether it accepts a dropped worker right now.
    virtual bool IsDroppableState() const = 0;
};

}  // namespace level
