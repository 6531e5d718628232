#pragma once
// A portable object: its own controller.

#include "level/interactables/installers/CustomPipelineInstaller.h"
#include "level/interactables/kinds/movers/PortableStateController.h"

namespace level {

class PortableInstaller : public CustomPipelineInstaller {
protected:
    void BindController() override { BindControllerAs<PortableStateController>(); }
};

}  // namespace level
