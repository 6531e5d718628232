#pragma once
// A selectable object: its own tap handler.

#include "level/interactables/handlers/input/SelectInputHandler.h"
#include "level/interactables/installers/InteractableInstaller.h"

namespace level {

class SelectInstaller : public InteractableInstaller {
protected:
    void BindInputHandler() override { BindInputHandlerAs<SelectInputHandler>(); }
};

}  // namespace level
