#pragma once
// The sub-container of an interactable whose states build their own worker
// pipelines: every base binding in the base order, then SetupTaskFactories,
// the creation factories of the worker-step kinds those states inject.

#include "level/interactables/installers/InteractableInstaller.h"

namespace level {

class CustomPipelineInstaller : public InteractableInstaller {
public:
    void InstallBindings() override;

protected:
    virtual void SetupTaskFactories();
};

}  // namespace level
