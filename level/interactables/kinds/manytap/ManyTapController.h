#pragma once
// A forward controller whose many-tap states count one tap per finished
// interaction and step the object on only once their taps are complete.

#include "level/interactables/forward/ForwardStateController.h"

namespace level {

class ManyTapController : public ForwardStateController {
public:
    void OnInteractionFinished(int multiplier) override;
};

}  // namespace level
