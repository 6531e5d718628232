#pragma once
// The bar over a producing state, placed at the state's straight-bar anchor
// with an empty fill when handed out.

#include "ui/hud/bars/common/BarPool.h"
#include "ui/hud/bars/common/GenericBar.h"

namespace level {
class BaseState;
}

namespace ui {

class ProducingBar : public GenericBar {
public:
    class Pool : public BarPool<ProducingBar, level::BaseState*> {};

    void Reinitialize(level::BaseState* state);
};

}  // namespace ui
