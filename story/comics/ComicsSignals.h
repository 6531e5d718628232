#pragma once
// A comics bubble or a tutorial step has opened or closed (the HUD parts
// marked ComicsHiddenComponent vanish meanwhile), and the worker that an
// interaction last put in the comics context (the position bubble's speaker).
// Declared on the level's bus by ComicsBubbleWindowInstaller when nothing
// declared them before.

namespace level {
class IWorker;
}

namespace story {

struct ComicsOpenSignal {};
struct ComicsCloseSignal {};
struct WorkerComicsContextSignal {
    level::IWorker* Worker = nullptr;
};

}  // namespace story
