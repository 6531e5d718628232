#pragma once
// The container a spawner makes its enemies through: the level's, above the
// spawner's own sub-container. An enemy is an interactable of its own, and
// one made in the spawner's sub-container would collect the spawner's states
// (lists are looked up through the parents) and hide them as its own.

#include "platform/di/DiContainer.h"

namespace level {

inline platform::di::DiContainer& EnemyContainer(platform::di::DiContainer& spawnerContainer) {
    platform::di::DiContainer* level = spawnerContainer.Parent();
    return level != nullptr ? *level : spawnerContainer;
}

}  // namespace level
