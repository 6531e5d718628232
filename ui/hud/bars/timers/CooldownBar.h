#pragma once
// The cooldown bar of a state or controller, at the state's round-bar
// anchor, empty until the next tick. Show and Hide switch its object (the
// game-state and script switch); its canvas group is its sub-level switch.

#include "ui/hud/bars/common/BarPool.h"
#include "ui/hud/bars/common/GenericBar.h"

namespace level {
class BaseState;
}

namespace ui {

class CooldownBar : public GenericBar {
public:
    class Pool : public BarPool<CooldownBar, level::BaseState*> {};

    void Reinitialize(level::BaseState* state);
    void Show() { gameObject().SetActive(true); }
    void Hide() { gameObject().SetActive(false); }
};

}  // namespace ui
