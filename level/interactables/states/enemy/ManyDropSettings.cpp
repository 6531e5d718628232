/*
 * Stores where an end point's enemy stands; without an enemy, Position keeps its value.
 */
#include "level/interactables/states/enemy/ManyDropSettings.h"

#include "platform/engine/transform/Transform.h"

namespace level {

void EndObjectSettings::SetResourcePosition() {
    if (platform::engine::SceneObject* standing = Resource.Get()) Position = standing->transform().position();
}

}  // namespace level
