#pragma once
// The bar of a several-worker interaction: a droppable bar whose button
// cancels the handler's worker's task while the interaction can still be
// given up (two or more workers, or a lone worker below half of it).

#include "ui/hud/bars/workers/DroppableBar.h"

namespace ui {

class SeveralWorkerBar : public DroppableBar {
public:
    class Pool : public BarPool<SeveralWorkerBar, level::BaseState*> {};

    void Cancel(level::BaseState* state) override;
};

}  // namespace ui
