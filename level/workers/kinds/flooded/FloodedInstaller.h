#pragma once
// The flooded worker's template installer: the citizen's installation
// (Citizen type, comics view, out of a spawning interactable's children)
// with FloodedController and FloodedPlayingHandler as its only handler (no
// start, game-over, plain playing or input handler).
//
// Document fields: those of "CitizenInstaller".

#include "level/workers/kinds/citizen/CitizenInstaller.h"

namespace level {

class FloodedInstaller : public CitizenInstaller {
protected:
    void BindWorkerController() override;
    void BindHandlers() override;
};

}  // namespace level
