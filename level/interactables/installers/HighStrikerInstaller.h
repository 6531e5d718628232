#pragma once
// The ticket interactable's sub-container: the custom-pipeline bindings plus
// the walk-to-ticket step, and no bonus handler (no bonus reaches it).

#include "level/interactables/installers/CustomPipelineInstaller.h"

namespace level {

class HighStrikerInstaller : public CustomPipelineInstaller {
protected:
    void BindBonusHandler() override {}
    void SetupTaskFactories() override;
};

}  // namespace level
