#pragma once
// An object steered by all of its buttons: it finishes one interaction and
// steps on once each button has been pressed; drawn one layer lower at its
// last state while LastStateOnDownLayer is set.

#include "level/interactables/kinds/buttons/ButtonController.h"
#include "level/interactables/kinds/buttons/ButtonListenerController.h"

namespace level {

class SteeringStateController : public ButtonListenerController<ButtonController> {
public:
    // Designer.
    bool LastStateOnDownLayer = true;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    bool LowersOnLastState() override { return LastStateOnDownLayer; }
};

}  // namespace level
