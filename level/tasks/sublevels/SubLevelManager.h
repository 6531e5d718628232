#pragma once
// Which floor of the map a position belongs to. The floor switching and the
// registry of interactables per floor come with the sub-level work; map
// entities, workers and buildings only need the position rule.

#include "level/tasks/sublevels/ESubLevelType.h"
#include "platform/engine/Vector3.h"

namespace level {

class SubLevelManager {
public:
    // By the height alone: Main from y -9 up, then one floor per 18 units
    // down, everything below y -99 on SubDown5.
    static ESubLevelType SubLevelTypeForHeight(float y);

    ESubLevelType GetSubLevelTypeForObject(const platform::engine::Vector3& position) const {
        return SubLevelTypeForHeight(position.y);
    }
};

}  // namespace level
