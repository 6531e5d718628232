#pragma once
// A container that fills up through its states; once at its last state every
// further finished interaction announces that it is full instead of stepping.

#include "level/interactables/forward/ForwardStateController.h"
#include "level/tasks/registry/InteractableSignals.h"

namespace level {

class TruckStateController : public ForwardStateController {
public:
    // Designer.
    ETruckType truckType = ETruckType::Corn;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;
    void OnInteractionFinished(int multiplier) override;
};

}  // namespace level
