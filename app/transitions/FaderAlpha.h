#pragma once
// The opacity writes of the faders: every opacity set also sets the fader's
// input flags; at (about) 0 it neither takes input nor blocks pointer hits on
// what is behind it, otherwise it does both.

#include "platform/engine/transform/Mathf.h"
#include "platform/ui/canvas/CanvasGroup.h"

#include <cmath>

namespace app {

inline void SetFaderAlpha(platform::ui::CanvasGroup& fader, float alpha) {
    fader.SetAlpha(alpha);
    const bool visible = !platform::engine::Mathf::Approximately(alpha, 0.0f);
    fader.SetInteractable(visible);
    fader.SetBlocksRaycasts(visible);
}

// Steps `current` towards `target` by at most `step`, landing on it exactly.
inline float MoveTowards(float current, float target, float step) {
    if (std::fabs(target - current) <= step) return target;
    return current + (target > current ? step : -step);
}

}  // namespace app
