#pragma once
// The throw of an enemy spawner: the throw animation, the idle queued after
// it, and whether the enemy is released on the throw's events (true) or when
// the throw completes (false).

#include <string>

namespace level {

struct SpawnEnemyAnimation {
    std::string DropAnimationName = "throw";
    std::string IdleAnimationName = "idle";
    bool SpawnOnEvent = true;
};

}  // namespace level
