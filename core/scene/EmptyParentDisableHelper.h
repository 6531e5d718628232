#pragma once
// Placed on a container: each time it becomes enabled, it deactivates its own
// object when none of the object's direct children is active in the
// hierarchy. Later changes of the children are not watched. Scene documents
// name it "EmptyParentDisableHelper" once the game registers it.

#include "platform/engine/objects/Behaviour.h"

namespace core {

class EmptyParentDisableHelper : public platform::engine::Behaviour {
protected:
    void OnEnable() override;
};

}  // namespace core
