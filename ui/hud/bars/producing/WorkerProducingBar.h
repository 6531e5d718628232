#pragma once
// The producing bar of a state that produces while a worker works in it; a
// kind of its own so that it has its own template and pool.

#include "ui/hud/bars/producing/ProducingBar.h"

namespace ui {

class WorkerProducingBar : public ProducingBar {
public:
    class SecondPool : public ProducingBar::Pool {};
};

}  // namespace ui
