#pragma once
// The staircase's sub-container: the custom-pipeline interactable's, with
// StaircaseEntity as its controller and the staircase's outline handler.

#include "level/interactables/installers/CustomPipelineInstaller.h"

namespace level {

class StaircaseInstaller : public CustomPipelineInstaller {
protected:
    void BindController() override;
    void BindOutlineHandler(ETaskManagerMode mode) override;
};

}  // namespace level
