#pragma once
// A target several workers serve one after another: its own controller and outline.

#include "level/interactables/handlers/outline/SeveralWorkerOutlineHandler.h"
#include "level/interactables/installers/CustomPipelineInstaller.h"
#include "level/interactables/kinds/droppable/SeveralWorkerStateController.h"

namespace level {

class SeveralWorkerInstaller : public CustomPipelineInstaller {
protected:
    void BindController() override { BindControllerAs<SeveralWorkerStateController, IWorkerHandlerProvider>(); }
    void BindOutlineHandler(ETaskManagerMode) override { BindHandler<SeveralWorkerOutlineHandler>(); }
};

}  // namespace level
