#pragma once
// The hungry custom worker's view: the hungry dinosaur's, except that it
// shows itself once it has collected its targets (it is never made hungry).

#include "level/workers/kinds/dinosaur/DinosaurHungryView.h"

namespace level {

class CustomWorkerHungryView : public DinosaurHungryView {
protected:
    bool ShownOnStart() override { return !IsHungry(); }
};

}  // namespace level
