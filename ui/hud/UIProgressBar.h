#pragma once
// A HUD progress bar, as the effects that follow its fill read it. Stand-in
// until the HUD is built: the end of the fill is a position its owner sets.

#include "platform/engine/transform/Vector3.h"

namespace ui {

class UIProgressBar {
public:
    // The world position of the end of the bar's current fill.
    platform::engine::Vector3 GetProgressPosition() const { return ProgressPosition; }

    platform::engine::Vector3 ProgressPosition;
};

}  // namespace ui
