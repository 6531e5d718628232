#pragma once
// A forward controller whose many-interact states need several works: a
// completed state steps the object on, a failed one starts over in place.
// The state controller's own finishing (events, finished signals) does not
// run for this kind.

#include "level/interactables/forward/ForwardStateController.h"

namespace level {

class ManyInteractController : public ForwardStateController {
public:
    void OnInteractionFinished(int multiplier) override;
};

}  // namespace level
