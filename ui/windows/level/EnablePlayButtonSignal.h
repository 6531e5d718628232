#pragma once
// The menu's play buttons are usable (Flag true) or not: off while the
// briefing shows. Fired where the bus declares it (by the menu's context).

namespace ui {

struct EnablePlayButtonSignal {
    bool Flag = false;
};

}  // namespace ui
