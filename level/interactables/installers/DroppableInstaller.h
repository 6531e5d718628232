/*
 * Fills three hooks of the base installer and leaves the rest of its sequence alone.
 * DroppableHiddenInstaller replaces the input and outline hooks again but keeps this controller.
 */
#pragma once
// A drop target that also takes taps: its controller, input and outline.

#include "level/interactables/handlers/input/DroppableInputHandler.h"
#include "level/interactables/handlers/outline/DroppableProducingOutlineHandler.h"
#include "level/interactables/installers/CustomPipelineInstaller.h"
#include "level/interactables/kinds/droppable/DroppableStateController.h"

namespace level {

class DroppableInstaller : public CustomPipelineInstaller {
protected:
    void BindController() override {
        // The two interfaces let other classes depend on the drop or worker side without naming
        // the controller type.
        BindControllerAs<DroppableStateController, IDroppableTarget, IWorkerHandlerProvider>();
    }
    void BindInputHandler() override { BindInputHandlerAs<DroppableInputHandler>(); }
    void BindOutlineHandler(ETaskManagerMode) override { BindHandler<DroppableProducingOutlineHandler>(); }
};

}  // namespace level
