#pragma once
// A comics bubble or a tutorial step has opened or closed (the HUD parts
// marked ComicsHiddenComponent and the outlines vanish meanwhile), and the
// worker that an interaction last put in the comics context (the position
// bubble's speaker). Declared on the level's bus by ComicsBubbleWindowInstaller
// when nothing declared them before.
//
// Open and close are the window framework's own types: the outlines (fx)
// come before the story and listen to those, so the story fires them too.

#include "ui/windows/installers/ComicsSignals.h"

namespace level {
class IWorker;
}

namespace story {

using ComicsOpenSignal = ui::ComicsOpenSignal;
using ComicsCloseSignal = ui::ComicsCloseSignal;
struct WorkerComicsContextSignal {
    level::IWorker* Worker = nullptr;
};

}  // namespace story
