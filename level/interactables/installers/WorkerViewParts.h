#pragma once
// The parts a worker view inside an interactable is injected with, bound for
// that view only: its skeletal animations (on its object and below) and the
// enabled renderers under its children "up_right", "down_right" and "down"
// ("TopRightRenderers", "BottomRightRenderers", "BottomRenderers"). A missing
// child is an error in the level data: it is logged with the view's scene
// path and its array stays empty.

namespace platform::di {
class DiContainer;
}

namespace level {

class WorkerView;

void BindWorkerViewParts(platform::di::DiContainer& container, WorkerView& view);

}  // namespace level
