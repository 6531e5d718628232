#pragma once
// A gate that stays open (state 1) only while a clamped button is held: a
// press opens it, the clamped button's release closes it again (state 0). A
// plain button opens it without closing it again.

#include "level/interactables/kinds/buttons/SteeringStateController.h"

namespace level {

class ReturnSteeringStateController : public SteeringStateController {
public:
    void Initialize() override;
    void Click(IButton& button) override;
    void Cancel(IButton& button);
};

}  // namespace level
