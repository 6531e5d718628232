#pragma once
// An interactable on the map. A map object counts as an interactable target
// when one of its components implements this interface; a press on it is not
// a press on empty ground.

namespace level {

class IInteractableTarget {
public:
    virtual ~IInteractableTarget() = default;
};

}  // namespace level
