#pragma once
// A toggling button: its taps start and cancel its task.

#include "level/interactables/handlers/input/ClampedButtonInputHandler.h"
#include "level/interactables/installers/CustomPipelineInstaller.h"

namespace level {

class ClampedButtonInstaller : public CustomPipelineInstaller {
protected:
    void BindInputHandler() override { BindInputHandlerAs<ClampedButtonInputHandler>(); }
};

}  // namespace level
