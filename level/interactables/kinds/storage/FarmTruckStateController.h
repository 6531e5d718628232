#pragma once
// A farm truck: says it is not full when play starts; its last-truck state
// announces the full truck itself.

#include "level/interactables/kinds/storage/FillingStateController.h"
#include "level/tasks/registry/InteractableSignals.h"

namespace level {

class FarmTruckStateController
    : public FillingStateController<FarmTruckStateChangedSignal, CheckFreeTruckSignal, false> {};

}  // namespace level
