#pragma once
// An interactable with a worker view among its children (looked up when
// first needed) and that view's parts.

#include "level/interactables/installers/InteractableInstaller.h"

namespace level {

class InteractableWithViewInstaller : public InteractableInstaller {
protected:
    void BindController() override;
};

}  // namespace level
