#pragma once
// Draws a map entity some virtual layers lower (never below the lowest) and
// sorts it again at once, so the remains of a finished object sit behind
// the objects around it.

#include "level/tasks/entities/MapEntity.h"

#include <algorithm>

namespace level {

inline void LowerLayer(MapEntity& entity, int steps) {
    const int layer = std::max(static_cast<int>(EVirtualLayer::Layer0), static_cast<int>(entity.Layer) - steps);
    entity.Layer = static_cast<EVirtualLayer>(layer);
    entity.Realign();
}

}  // namespace level
