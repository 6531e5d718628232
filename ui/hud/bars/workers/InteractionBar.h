#pragma once
// The bar of a task whose workers all work at once, over the task's target:
// at its straight-bar anchor when the target gives bar positions, else at
// the target's object; handed out empty.

#include "ui/hud/bars/common/BarPool.h"
#include "ui/hud/bars/common/GenericBar.h"

namespace level {
class ITaskTarget;
}

namespace ui {

class InteractionBar : public GenericBar {
public:
    class Pool : public BarPool<InteractionBar, level::ITaskTarget*> {};

    void Reinitialize(level::ITaskTarget* target);
};

}  // namespace ui
