#pragma once
// A woodpile: says it is not full when play starts and full once it reaches
// its last state.

#include "level/interactables/kinds/storage/FillingStateController.h"
#include "level/tasks/registry/InteractableSignals.h"

namespace level {

class WoodpileStateController
    : public FillingStateController<WoodpileStateChangedSignal, CheckFreeWoodpileSignal, true> {};

}  // namespace level
