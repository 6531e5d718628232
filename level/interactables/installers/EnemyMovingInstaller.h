#pragma once
// A moving enemy: the base controller plus the root's IMovementProvider, the
// worker view among the children (taken when the bindings are made) and
// that view's parts.

#include "level/interactables/installers/InteractableInstaller.h"

namespace level {

class EnemyMovingInstaller : public InteractableInstaller {
protected:
    void BindController() override;
};

}  // namespace level
