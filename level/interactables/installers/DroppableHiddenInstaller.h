#pragma once
// A hidden drop target, served only by dropping a dragged worker on it: its
// own input handler, the droppable outline and the need-water hint.

#include "level/interactables/handlers/input/DroppableCustomInputHandler.h"
#include "level/interactables/handlers/hints/NeedWaterHintHandler.h"
#include "level/interactables/handlers/outline/DroppableOutlineHandler.h"
#include "level/interactables/installers/DroppableInstaller.h"

namespace level {

class DroppableHiddenInstaller : public DroppableInstaller {
protected:
    void BindInputHandler() override { BindInputHandlerAs<DroppableCustomInputHandler>(); }
    void BindOutlineHandler(ETaskManagerMode) override {
        BindHandler<DroppableOutlineHandler>();
        BindHandler<NeedWaterHintHandler>();
    }
};

}  // namespace level
