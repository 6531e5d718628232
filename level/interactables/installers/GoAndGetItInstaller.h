#pragma once
// An object whose workers fetch from storage first: its own outline.

#include "level/interactables/handlers/outline/GoAndGetItOutlineHandler.h"
#include "level/interactables/installers/CustomPipelineInstaller.h"

namespace level {

class GoAndGetItInstaller : public CustomPipelineInstaller {
protected:
    void BindOutlineHandler(ETaskManagerMode) override { BindHandler<GoAndGetItOutlineHandler>(); }
};

}  // namespace level
