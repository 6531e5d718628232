#pragma once
// The outline of a hidden drop target: in its drop state it lights up only
// while a worker of its own type is in the player's finger, green when a
// place is free and the resources are there, else red; outside the drop
// state it is the ordinary outline.

#include "level/interactables/handlers/outline/OutlineHandler.h"

namespace level {

class DroppableOutlineHandler : public OutlineHandler {
public:
    using OutlineHandler::OutlineHandler;

protected:
    void OnWorkerDraged(const app::WorkerDragedSignal& signal) override;
    void OnWorkerDroped() override;
    void CheckOutline() override;

    bool _isDragedAvailableWorker = false;
};

}  // namespace level
